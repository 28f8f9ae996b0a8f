/*
 * Keeps accounts, sessions, clubs, owned emblems and name changes in one SQLite database, reached
 * through a single connection that each method shares. Open prepares the files and tables and is
 * where a store comes from; the destructor releases the statements and the connection. Queries
 * either prepare a statement for one use or borrow a long-lived one from Kept. Changes that span
 * several statements run in a Transaction and take effect only at Commit, so a return before it
 * reports failure. Many writes also check sqlite3_changes, because an update that matches no row
 * still finishes with SQLITE_DONE.
 */
#include "server/AccountStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>

AccountStore::~AccountStore() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones. A null entry, left by a failed prepare, is harmless to sqlite3_finalize.
    for (auto [sql, statement] : kept) sqlite3_finalize(statement);
    sqlite3_close(db);
}

AccountStore::Statement AccountStore::Kept(const char* sql) {
    // The reference points into the map, so preparing through it stores the statement for the next
    // call. If preparing fails the entry stays null and the next call tries again. The destructor
    // finalizes these, so the returned wrapper must not. Two live wrappers for the same SQL would
    // share one cursor.
    sqlite3_stmt*& statement = kept[sql];
    if (!statement) sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

std::unique_ptr<AccountStore> AccountStore::Open(const std::filesystem::path& file, std::string& error) {
    // The store holds what logs accounts in: its files are the owner's only, a new one from its
    // first byte (SQLite gives its journal files the database's mode), one of an older server's
    // making from now on.
    if (int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    // The empty suffix stands for the database file itself; the others are the files SQLite may
    // keep beside it.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ec;
        const std::filesystem::path part = file.string() + suffix;
        if (std::filesystem::exists(part, ec))
            std::filesystem::permissions(
                part, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                std::filesystem::perm_options::replace, ec);
    }
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not
    // use this store at the same time.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        error =
            "cannot open the account store " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "no memory");
        // A failed open can still return a handle that has to be closed; closing a null one does
        // nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // Another connection holding the lock is waited for up to two seconds before a statement gives
    // up as busy.
    sqlite3_busy_timeout(db, 2000);
    // IF NOT EXISTS lets this run at every start, but it does not alter a table that is already
    // there, so a new column needs a step of its own. AUTOINCREMENT keeps the key of a deleted
    // account from being given out again. The UNIQUE device_id is what makes a second account for
    // the same device fail.
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS accounts (user_key INTEGER PRIMARY KEY AUTOINCREMENT,"
        " device_id TEXT NOT NULL UNIQUE, name TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS sessions (user_key INTEGER PRIMARY KEY REFERENCES accounts(user_key),"
        " login_token INTEGER NOT NULL, game_token INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS clubs (user_key INTEGER PRIMARY KEY REFERENCES accounts(user_key),"
        " game_data BLOB NOT NULL, card_data BLOB NOT NULL, blocked INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS account_emblems (user_key INTEGER NOT NULL REFERENCES accounts(user_key),"
        " emblem_id INTEGER NOT NULL, is_new INTEGER NOT NULL, PRIMARY KEY (user_key, emblem_id));"
        "CREATE TABLE IF NOT EXISTS account_names (user_key INTEGER PRIMARY KEY"
        " REFERENCES accounts(user_key), change_count INTEGER NOT NULL);";
    char* message = nullptr;
    if (sqlite3_exec(db, schema, nullptr, nullptr, &message) != SQLITE_OK) {
        error =
            "cannot set up the account store " + file.string() + ": " + (message ? message : "unknown error");
        sqlite3_free(message);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<AccountStore>(new AccountStore(db));
}

int AccountStore::NewToken() {
    int token = 0;
    while (token == 0) {
        unsigned char bytes[4];
        RAND_bytes(bytes, sizeof bytes);
        // The bytes are joined lowest first, and the mask drops the top bit so the int is not
        // negative: 01 02 00 80 gives 513. The loop draws again on 0, which leaves the range 1 to
        // 2147483647.
        token = static_cast<int>(
            (static_cast<unsigned>(bytes[0]) | bytes[1] << 8 | bytes[2] << 16 | (bytes[3] & 0x7Fu) << 24));
    }
    return token;
}

// Makes the account row alone. Until a club row exists, FindClub returns none for this key.
std::optional<int> AccountStore::CreateAccount(const std::string& deviceId, const std::string& name) {
    Transaction change(db);
    if (!change.ok()) return std::nullopt;
    Statement insert(db, "INSERT INTO accounts (device_id, name) VALUES (?1, ?2)");
    if (insert.Bind(1, deviceId).Bind(2, name).Step() != SQLITE_DONE) {
        lastError_ = sqlite3_errmsg(db);
        return std::nullopt;
    }
    auto key = static_cast<int>(sqlite3_last_insert_rowid(db));
    if (!change.Commit()) return std::nullopt;
    return key;
}

std::optional<int> AccountStore::CreateAccount(const std::string& deviceId, const std::string& name,
                                               const std::function<Club(int userKey)>& build) {
    Transaction change(db);
    if (!change.ok()) return std::nullopt;
    Statement insert(db, "INSERT INTO accounts (device_id, name) VALUES (?1, ?2)");
    if (insert.Bind(1, deviceId).Bind(2, name).Step() != SQLITE_DONE) {
        lastError_ = sqlite3_errmsg(db);
        return std::nullopt;
    }
    // The row id is the new user_key. It is read right after the insert, since another insert on
    // this connection would replace it, and build needs it for the club's contents.
    auto key = static_cast<int>(sqlite3_last_insert_rowid(db));
    Club club = build(key);
    Statement club_insert(
        db, "INSERT INTO clubs (user_key, game_data, card_data, blocked) VALUES (?1, ?2, ?3, ?4)");
    // If the club cannot be stored, the return skips Commit, so no account is left without its
    // club.
    if (club_insert.Bind(1, key)
            .Bind(2, club.gameData)
            .Bind(3, club.cardData)
            .Bind(4, club.blocked ? 1 : 0)
            .Step() != SQLITE_DONE) {
        lastError_ = sqlite3_errmsg(db);
        return std::nullopt;
    }
    if (!change.Commit()) return std::nullopt;
    return key;
}

std::optional<AccountStore::Club> AccountStore::FindClub(int userKey) {
    Statement find = Kept("SELECT game_data, card_data, blocked FROM clubs WHERE user_key = ?1");
    if (find.Bind(1, userKey).Step() != SQLITE_ROW) return std::nullopt;
    // The blobs are handed over as stored; this class does not look inside them.
    return Club{find.Blob(0), find.Blob(1), find.Int(2) != 0};
}

// Reads, changes and writes the club in one transaction. The callback can return false to abandon
// the change, so a false result means a refusal, a missing club or a failed write. The blocked
// flag is not written back: setting it in the callback has no effect, and SetBlocked is the way to
// change it.
bool AccountStore::UpdateClub(int userKey, const std::function<bool(Club& club)>& change) {
    Transaction update(db);
    if (!update.ok()) return false;
    std::optional<Club> club = FindClub(userKey);
    if (!club || !change(*club)) return false;
    Statement store(db, "UPDATE clubs SET game_data = ?2, card_data = ?3 WHERE user_key = ?1");
    if (store.Bind(1, userKey).Bind(2, club->gameData).Bind(3, club->cardData).Step() != SQLITE_DONE) {
        lastError_ = sqlite3_errmsg(db);
        return false;
    }
    return update.Commit();
}

bool AccountStore::SetBlocked(int userKey, bool blocked) {
    Statement update(db, "UPDATE clubs SET blocked = ?2 WHERE user_key = ?1");
    // SQLite counts matched rows even when the value stays the same, so blocking an already
    // blocked club still returns true.
    return update.Bind(1, userKey).Bind(2, blocked ? 1 : 0).Step() == SQLITE_DONE && sqlite3_changes(db) == 1;
}

std::optional<int> AccountStore::FindAccount(const std::string& deviceId) {
    Statement find = Kept("SELECT user_key FROM accounts WHERE device_id = ?1");
    if (find.Bind(1, deviceId).Step() != SQLITE_ROW) return std::nullopt;
    return find.Int(0);
}

std::optional<int> AccountStore::OpenSession(int userKey, int gameToken) {
    Transaction change(db);
    if (!change.ok()) return std::nullopt;
    int token = NewToken();
    // Selecting from accounts makes an unknown key insert nothing, which the change count below
    // turns into "no such account". On a later login the conflict branch overwrites the row, so an
    // account has one session and its former tokens stop matching. SQLite also needs the WHERE
    // here to tell ON CONFLICT from a join's ON.
    Statement upsert = Kept(
        "INSERT INTO sessions (user_key, login_token, game_token) SELECT user_key, ?2, ?3 FROM accounts"
        " WHERE user_key = ?1 ON CONFLICT(user_key) DO UPDATE SET login_token = ?2, game_token = ?3");
    if (upsert.Bind(1, userKey).Bind(2, token).Bind(3, gameToken).Step() != SQLITE_DONE ||
        sqlite3_changes(db) != 1) {
        lastError_ = sqlite3_changes(db) == 0 ? "no such account" : sqlite3_errmsg(db);
        return std::nullopt;
    }
    if (!change.Commit()) return std::nullopt;
    return token;
}

std::optional<AccountStore::Session> AccountStore::FindSession(int userKey) {
    Statement find = Kept("SELECT login_token, game_token FROM sessions WHERE user_key = ?1");
    if (find.Bind(1, userKey).Step() != SQLITE_ROW) return std::nullopt;
    return Session{userKey, find.Int(0), find.Int(1)};
}

std::optional<int> AccountStore::Reconnect(int tokenKey, int loginToken, int oldGameToken, int newGameToken) {
    Transaction change(db);
    if (!change.ok()) return std::nullopt;
    int token = NewToken();
    // Checking the old tokens and replacing them happens in one statement. With session 7, 111,
    // 50, a reconnect to game token 60 stores a new login token and 60; repeating the call with
    // 111 and 50 then matches no row and returns none.
    Statement move(db,
                   "UPDATE sessions SET login_token = ?4, game_token = ?5"
                   " WHERE user_key = ?1 AND login_token = ?2 AND game_token = ?3");
    if (move.Bind(1, tokenKey)
                .Bind(2, loginToken)
                .Bind(3, oldGameToken)
                .Bind(4, token)
                .Bind(5, newGameToken)
                .Step() != SQLITE_DONE ||
        sqlite3_changes(db) != 1)
        return std::nullopt;
    if (!change.Commit()) return std::nullopt;
    return token;
}

std::optional<std::string> AccountStore::FindDeviceId(int userKey) {
    Statement find(db, "SELECT device_id FROM accounts WHERE user_key = ?1");
    if (find.Bind(1, userKey).Step() != SQLITE_ROW) return std::nullopt;
    return find.Text(0);
}

// FindAccount looks accounts up by the device id, so this gives out a digest of it instead.
// Nothing random goes in, so the same account gets the same public id each time.
std::optional<std::string> AccountStore::FindPublicId(int userKey) {
    std::optional<std::string> deviceId = FindDeviceId(userKey);
    if (!deviceId) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(deviceId->data(), deviceId->size(), digest, &size, EVP_sha256(), nullptr))
        return std::nullopt;
    // Half the digest, in the shape of a guest id.
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string id;
    // SHA-256 gives 32 bytes; the first 16 become 32 uppercase hex digits, high half first, so the
    // byte 0xA7 is written as "A7".
    for (unsigned int i = 0; i < size / 2; ++i) {
        id += digits[digest[i] >> 4];
        id += digits[digest[i] & 15];
    }
    return id;
}

std::vector<AccountStore::OwnedEmblem> AccountStore::FindEmblems(int userKey) {
    std::vector<OwnedEmblem> owned;
    Statement find(db,
                   "SELECT emblem_id, is_new FROM account_emblems WHERE user_key = ?1 ORDER BY emblem_id");
    find.Bind(1, userKey);
    while (find.Step() == SQLITE_ROW) owned.push_back({find.Int(0), find.Int(1) != 0});
    return owned;
}

bool AccountStore::AddEmblem(int userKey, int emblemID) {
    // Selecting from clubs adds nothing for an account without a club, and OR IGNORE adds nothing
    // for an emblem already owned; both return false. An owned emblem also keeps its is_new value
    // instead of turning new again.
    Statement insert(db,
                     "INSERT OR IGNORE INTO account_emblems (user_key, emblem_id, is_new)"
                     " SELECT user_key, ?2, 1 FROM clubs WHERE user_key = ?1");
    return insert.Bind(1, userKey).Bind(2, emblemID).Step() == SQLITE_DONE && sqlite3_changes(db) == 1;
}

bool AccountStore::ClearNewEmblem(int userKey, int emblemID) {
    Statement update(db, "UPDATE account_emblems SET is_new = 0 WHERE user_key = ?1 AND emblem_id = ?2");
    // True for an owned emblem even if its mark was already cleared; false only when no row
    // matches or the update fails.
    return update.Bind(1, userKey).Bind(2, emblemID).Step() == SQLITE_DONE && sqlite3_changes(db) == 1;
}

// The row is first written by ChangeName, so a club that was never renamed has none and counts as
// 0.
int AccountStore::NameChangeCount(int userKey) {
    Statement find(db, "SELECT change_count FROM account_names WHERE user_key = ?1");
    return find.Bind(1, userKey).Step() == SQLITE_ROW ? find.Int(0) : 0;
}

// The account's own row is left out, so a club does not collide with its current name. The
// comparison is exact: names that differ in letter case count as different.
bool AccountStore::IsNameTaken(const std::string& name, int userKey) {
    Statement find(db, "SELECT 1 FROM accounts WHERE name = ?1 AND user_key <> ?2");
    return find.Bind(1, name).Bind(2, userKey).Step() == SQLITE_ROW;
}

// Opens no transaction of its own, so ChangeName can call it within the one it holds; called
// alone, the single update commits by itself.
bool AccountStore::SetGameData(int userKey, const std::vector<std::uint8_t>& gameData) {
    Statement update(db, "UPDATE clubs SET game_data = ?2 WHERE user_key = ?1");
    return update.Bind(1, userKey).Bind(2, gameData).Step() == SQLITE_DONE && sqlite3_changes(db) == 1;
}

// The name lives in the accounts row and inside the encoded game data, so the caller passes data
// that already carries the new name. Both are written together with the counter, or not at all.
// Whether the name is taken is not checked here; IsNameTaken answers that beforehand.
bool AccountStore::ChangeName(int userKey, const std::string& name,
                              const std::vector<std::uint8_t>& gameData) {
    Transaction change(db);
    if (!change.ok()) return false;
    Statement rename(db, "UPDATE accounts SET name = ?2 WHERE user_key = ?1");
    if (rename.Bind(1, userKey).Bind(2, name).Step() != SQLITE_DONE || sqlite3_changes(db) != 1) return false;
    if (!SetGameData(userKey, gameData)) return false;
    // The first rename inserts a count of 1, the second raises it to 2.
    Statement count(db,
                    "INSERT INTO account_names (user_key, change_count) VALUES (?1, 1)"
                    " ON CONFLICT(user_key) DO UPDATE SET change_count = change_count + 1");
    if (count.Bind(1, userKey).Step() != SQLITE_DONE) return false;
    return change.Commit();
}

bool AccountStore::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    // The text may hold several statements; sqlite3_exec stops at the first that fails. On success
    // error is left untouched.
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : "unknown error";
    sqlite3_free(message);
    return false;
}

// Overwrites both blobs without reading the old ones or opening a transaction, so the caller must
// hold the club's current state. The blocked flag stays as stored.
bool AccountStore::WriteClub(int userKey, const Club& club) {
    Statement update(db, "UPDATE clubs SET game_data = ?2, card_data = ?3 WHERE user_key = ?1");
    if (update.Bind(1, userKey).Bind(2, club.gameData).Bind(3, club.cardData).Step() == SQLITE_DONE &&
        sqlite3_changes(db) == 1)
        return true;
    lastError_ = sqlite3_errmsg(db);
    return false;
}
