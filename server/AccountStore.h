#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The local server's accounts and login sessions, in one SQLite file. Every change is one
// transaction, so a crash leaves each account as it was before or after the change, never
// between; every value reaches SQL as a bound parameter. Used from one thread at a time.
class AccountStore {
  public:
    struct Session {
        int userKey = 0;
        int loginToken = 0;
        int gameToken = 0;  // the connection the session is bound to
    };

    // An account's club: its two data messages' bodies as the lobby sends them, and whether the
    // account is blocked.
    struct Club {
        std::vector<std::uint8_t> gameData;
        std::vector<std::uint8_t> cardData;
        bool blocked = false;
    };

    ~AccountStore();
    // Opens (creating) the store; null, with `error` set, when the file cannot be used.
    static std::unique_ptr<AccountStore> Open(const std::filesystem::path& file, std::string& error);

    // A new account for the device; its user key, or nothing when the device has one already.
    std::optional<int> CreateAccount(const std::string& deviceId, const std::string& name);
    std::optional<int> FindAccount(const std::string& deviceId);
    // A new account for the device with the club `build` makes for its user key, in one
    // transaction; nothing (and no change) when the device has one already.
    std::optional<int> CreateAccount(const std::string& deviceId, const std::string& name,
                                     const std::function<Club(int userKey)>& build);
    std::optional<Club> FindClub(int userKey);
    // Reads the account's club, lets `change` edit its data messages, and stores them, in one
    // transaction; false, and nothing stored, without a club or when `change` answers false.
    bool UpdateClub(int userKey, const std::function<bool(Club& club)>& change);
    bool SetBlocked(int userKey, bool blocked);
    // Starts (or restarts) the user's session on the connection with `gameToken`: a fresh login
    // token, which is returned.
    std::optional<int> OpenSession(int userKey, int gameToken);
    std::optional<Session> FindSession(int userKey);
    // Moves a session to a new connection when the ticket matches it: a fresh login token on
    // `newGameToken`, returned; nothing (and no change) when the ticket is not the session's.
    std::optional<int> Reconnect(int tokenKey, int loginToken, int oldGameToken, int newGameToken);

    // The account's profile beside its club: owned emblems (with their new marks) and the count
    // of team name changes.
    struct OwnedEmblem {
        int emblemID = 0;
        bool isNew = false;
    };
    std::optional<std::string> FindDeviceId(int userKey);
    // The id an account is shown by, to its owner and to others: a one-way digest of the device
    // id, which alone logs in and so never leaves the server.
    std::optional<std::string> FindPublicId(int userKey);
    std::vector<OwnedEmblem> FindEmblems(int userKey);
    // Adds an emblem marked new; false when the account owns it already or has no club.
    bool AddEmblem(int userKey, int emblemID);
    bool ClearNewEmblem(int userKey, int emblemID);
    int NameChangeCount(int userKey);
    // Another account has this team name.
    bool IsNameTaken(const std::string& name, int userKey);
    bool SetGameData(int userKey, const std::vector<std::uint8_t>& gameData);
    // The new name, the club's game data that carries it and one more change, in one transaction.
    bool ChangeName(int userKey, const std::string& name, const std::vector<std::uint8_t>& gameData);

    const std::string& lastError() const { return lastError_; }

    // For the areas that keep tables of their own in the store (created with Exec at start):
    // their statements and transactions run on the store's database, so a change of their rows
    // and of a club (WriteClub) is one transaction.
    sqlite3* database() { return db; }
    bool Exec(const char* sql, std::string& error);
    // Replaces the club's two bodies; inside the caller's transaction when one is open.
    bool WriteClub(int userKey, const Club& club);

    // One prepared statement with bound parameters, finalised with the object; or one the store
    // keeps (Kept), made ready for its next use instead.
    class Statement {
      public:
        Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
        explicit Statement(sqlite3_stmt* kept) : stmt(kept), kept(true) {}
        ~Statement() {
            if (!kept) {
                sqlite3_finalize(stmt);
            } else if (stmt) {
                sqlite3_reset(stmt);
                sqlite3_clear_bindings(stmt);
            }
        }
        Statement& Bind(int index, int value) {
            sqlite3_bind_int(stmt, index, value);
            return *this;
        }
        Statement& Bind(int index, std::int64_t value) {
            sqlite3_bind_int64(stmt, index, value);
            return *this;
        }
        Statement& Bind(int index, const std::string& value) {
            sqlite3_bind_text(stmt, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            return *this;
        }
        Statement& Bind(int index, const std::vector<std::uint8_t>& value) {
            sqlite3_bind_blob(stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            return *this;
        }
        std::string Text(int column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            return text ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
        }
        std::vector<std::uint8_t> Blob(int column) {
            const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, column));
            return data ? std::vector<std::uint8_t>(data, data + sqlite3_column_bytes(stmt, column))
                        : std::vector<std::uint8_t>();
        }
        // SQLITE_ROW, SQLITE_DONE or an error code.
        int Step() { return stmt ? sqlite3_step(stmt) : SQLITE_ERROR; }
        int Int(int column) { return sqlite3_column_int(stmt, column); }
        std::int64_t Int64(int column) { return sqlite3_column_int64(stmt, column); }

      private:
        sqlite3_stmt* stmt = nullptr;
        bool kept = false;
    };

    // BEGIN IMMEDIATE on construction; rolled back unless Commit succeeds.
    class Transaction {
      public:
        explicit Transaction(sqlite3* db) : db(db) {
            begun = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        ~Transaction() {
            if (begun && !done) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        bool ok() const { return begun; }
        bool Commit() {
            done = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
            return done;
        }

      private:
        sqlite3* db;
        bool begun = false;
        bool done = false;
    };

  private:
    explicit AccountStore(sqlite3* db) : db(db) {}
    static int NewToken();
    // The statement of `sql`, prepared once for the store's life: a login runs these, and their
    // parse cost more than their run. One use of each at a time.
    Statement Kept(const char* sql);

    sqlite3* db;
    std::map<const char*, sqlite3_stmt*> kept;
    std::string lastError_;
};
