#pragma once
#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

class AccountStore;

// Makes the store's commits durable in groups, on a writer thread of its own. The server's thread
// commits each change without waiting for the disk and, once a turn's changes are in, asks for
// them to be made durable as the next group; one sync then covers every commit made before it,
// however many connections made them. An answer that tells of a change waits for its group.
//
// The sync is a checkpoint on a second connection to the store's file: it syncs the write-ahead
// log before copying it into the database, and the database once the log is copied whole.
class GroupCommit {
  public:
    // Takes over the store's syncs; `durable` runs on the writer thread each time a group has
    // become durable, `log` with a sync that failed. Null, with `error` set, when the store's file
    // cannot be opened again.
    static std::unique_ptr<GroupCommit> Start(AccountStore& store, std::function<void()> durable,
                                              std::function<void(std::string_view)> log, std::string& error);
    // Makes what was asked durable, then stops the thread and gives the store its own syncs back.
    ~GroupCommit();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Every commit made so far becomes durable as `group`; groups are asked in rising order.
    void Request(std::uint64_t group);
    // The last group that is durable (0 before the first).
    std::uint64_t durable() const { return durable_.load(std::memory_order_acquire); }
    // How many syncs ran, for tests.
    int syncs() const { return syncs_.load(std::memory_order_relaxed); }

  private:
    GroupCommit(AccountStore& store, int storeSync, sqlite3* db, std::function<void()> durable,
                std::function<void(std::string_view)> log);
    void Run(const std::stop_token& stop);
    // One checkpoint; false when it failed (and was not only held off a moment).
    bool Sync(bool& busy);

    AccountStore& store;
    int storeSync;  // the store's own synchronous setting, given back at the end
    sqlite3* db;
    std::function<void()> onDurable;
    std::function<void(std::string_view)> log;
    std::mutex mutex;
    std::condition_variable_any asked;
    std::uint64_t requested = 0;
    std::atomic<std::uint64_t> durable_{0};
    std::atomic<int> syncs_{0};
    std::jthread thread;
};
