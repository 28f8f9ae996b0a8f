#include "server/GroupCommit.h"

#include <fmt/format.h>

#include <chrono>

#include "server/AccountStore.h"

namespace {

constexpr int kStoreCheckpointPages = 1000;  // SQLite's own

}  // namespace

std::unique_ptr<GroupCommit> GroupCommit::Start(AccountStore& store, std::function<void()> durable,
                                                std::function<void(std::string_view)> log,
                                                std::string& error) {
    sqlite3* own = nullptr;
    const char* file = sqlite3_db_filename(store.database(), "main");
    if (!file ||
        sqlite3_open_v2(file, &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        error = std::string("cannot open the account store for its syncs: ") +
                (own ? sqlite3_errmsg(own) : "no file");
        sqlite3_close(own);
        return nullptr;
    }
    sqlite3_busy_timeout(own, 2000);
    // A connection that has read nothing has not opened the log, and its checkpoints do nothing.
    if (sqlite3_exec(own, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = std::string("cannot read the account store for its syncs: ") + sqlite3_errmsg(own);
        sqlite3_close(own);
        return nullptr;
    }
    AccountStore::Statement current(store.database(), "PRAGMA synchronous");
    const int storeSync = current.Step() == SQLITE_ROW ? current.Int(0) : 2;
    // The store's own commits reach the log without a sync, and it checkpoints no more: both
    // are the writer thread's.
    if (!store.Exec("PRAGMA synchronous=NORMAL", error)) {
        sqlite3_close(own);
        return nullptr;
    }
    sqlite3_wal_autocheckpoint(store.database(), 0);
    return std::unique_ptr<GroupCommit>(
        new GroupCommit(store, storeSync, own, std::move(durable), std::move(log)));
}

GroupCommit::GroupCommit(AccountStore& store, int storeSync, sqlite3* db, std::function<void()> durable,
                         std::function<void(std::string_view)> log)
    : store(store),
      storeSync(storeSync),
      db(db),
      onDurable(std::move(durable)),
      log(std::move(log)),
      thread([this](std::stop_token stop) { Run(stop); }) {}

GroupCommit::~GroupCommit() {
    thread.request_stop();
    thread.join();
    sqlite3_close(db);
    std::string error;
    store.Exec(fmt::format("PRAGMA synchronous={0}", storeSync).c_str(), error);
    sqlite3_wal_autocheckpoint(store.database(), kStoreCheckpointPages);
}

void GroupCommit::Request(std::uint64_t group) {
    {
        std::lock_guard lock(mutex);
        requested = group;
    }
    asked.notify_one();
}

void GroupCommit::Run(const std::stop_token& stop) {
    bool failing = false;
    for (;;) {
        std::uint64_t target = 0;
        {
            std::unique_lock lock(mutex);
            // What was asked before a stop is still made durable.
            if (!asked.wait(lock, stop, [&] { return requested > durable(); })) return;
            target = requested;
        }
        bool busy = false;
        if (!Sync(busy)) {
            // The answers wait until the disk takes the changes they tell of; at a stop the
            // store's close makes its last attempt.
            if (stop.stop_requested() && !busy) return;
            if (!busy && !failing)
                log(fmt::format("the account store's sync failed: {0}", sqlite3_errmsg(db)));
            failing = !busy;
            std::this_thread::sleep_for(std::chrono::milliseconds(busy ? 1 : 100));
            continue;
        }
        failing = false;
        durable_.store(target, std::memory_order_release);
        onDurable();
    }
}

bool GroupCommit::Sync(bool& busy) {
    // Passive: the server's thread goes on writing meanwhile. What it committed before the
    // request lies within the frames this checkpoint syncs or those an earlier one synced.
    int logFrames = -1;
    const int result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, nullptr);
    busy = result == SQLITE_BUSY || result == SQLITE_LOCKED;
    // No log open is no sync either.
    const bool synced = result == SQLITE_OK && logFrames >= 0;
    if (synced) syncs_.fetch_add(1, std::memory_order_relaxed);
    return synced;
}
