/*
 * Keeps league points per account and one result row per side of each finished match in two SQLite
 * tables beside the accounts. The constructor copies the point and gold rules out of the game
 * tables, so later calls read only these copies and the database. Storing a match reads each
 * side's points, derives the change and the gold from them, and commits both sides together. Store
 * and Points use the database directly on the calling thread, while Matches and PointsOf go
 * through the server's Call.
 */
#include "server/LeagueResultStore.h"

#include <algorithm>
#include <string>

#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "tables/LeagueConfigTBL.h"
#include "tables/LeagueTBL.h"

namespace {

using Statement = AccountStore::Statement;
using Config = LeagueConfigTBL::LeagueConfigType;

// The key over match and account allows one row per side. An account given as both away and home
// would fail on its second row, and the result would not be stored.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS league_points (user_key INTEGER PRIMARY KEY REFERENCES accounts(user_key),"
    " points INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS league_results (match_uid INTEGER NOT NULL,"
    " user_key INTEGER NOT NULL REFERENCES accounts(user_key), opponent_key INTEGER NOT NULL,"
    " result INTEGER NOT NULL, points INTEGER NOT NULL, gold INTEGER NOT NULL, score INTEGER NOT NULL,"
    " opponent_score INTEGER NOT NULL, PRIMARY KEY (match_uid, user_key));";

}  // namespace

LeagueResultStore::LeagueResultStore(GameServer& server) : server(server) {
    // True only when the league table was empty and this constructor loaded it, so the Destroy
    // below never unloads a table that was already in use. The rows must be copied before that
    // point.
    const bool loadLeagues = LeagueTBL::Inst().count() == 0 && LeagueTBL::Inst().Initialize();
    LeagueConfigTBL::Inst().Initialize();
    defaultPoints = LeagueConfigTBL::GetData(Config::DefPoint);
    winPoints = std::max(LeagueConfigTBL::GetData(Config::DefMatchPoint),
                         LeagueConfigTBL::GetData(Config::WinMinPoint));
    // Added to the points as it stands, so a loss lowers them only when the configured value is
    // negative.
    losePoints = LeagueConfigTBL::GetData(Config::LoseMinPoint);
    for (const LeagueData& row : LeagueTBL::GetDataList())
        leagues.push_back(
            {row.minPoint, row.maxPoint, row.winGoldReward, row.loseGoldReward, row.drawGoldReward});
    if (loadLeagues) LeagueTBL::Inst().Destroy();
}

// Success is remembered, but a failure is not: the next call tries again and logs again.
bool LeagueResultStore::EnsureSchema() {
    if (schemaReady) return true;
    std::string error;
    schemaReady = server.accounts().Exec(kSchema, error);
    if (!schemaReady) server.Log("the league results cannot be stored: " + error);
    return schemaReady;
}

// Both bounds are inclusive and the first matching league decides; points outside every league pay
// 0.
int LeagueResultStore::Gold(int points, Result result) const {
    for (const LeagueGold& league : leagues)
        if (league.minPoint <= points && points <= league.maxPoint)
            return result == Result::win ? league.win : result == Result::lose ? league.lose : league.draw;
    return 0;
}

// An account without a row has the default points, and reading them writes nothing: the row first
// appears when a match is stored.
int LeagueResultStore::Points(int userKey) {
    if (!EnsureSchema()) return defaultPoints;
    Statement find(server.accounts().database(), "SELECT points FROM league_points WHERE user_key = ?1");
    return find.Bind(1, userKey).Step() == SQLITE_ROW ? find.Int(0) : defaultPoints;
}

std::optional<std::array<LeagueResultStore::Entry, 2>> LeagueResultStore::Store(int matchUID, int awayKey,
                                                                                int homeKey, int awayScore,
                                                                                int homeScore) {
    if (!EnsureSchema()) return std::nullopt;
    sqlite3* db = server.accounts().database();
    AccountStore::Transaction transaction(db);
    Statement stored(db, "SELECT 1 FROM league_results WHERE match_uid = ?1");
    // One row of either side is enough to refuse the match, so a repeated report cannot move
    // points or gold twice.
    if (stored.Bind(1, matchUID).Step() == SQLITE_ROW) {
        server.Log("a league result is stored once: the second is dropped");
        return std::nullopt;
    }
    std::array<Entry, 2> entries;
    const int keys[2] = {awayKey, homeKey};
    const int scores[2] = {awayScore, homeScore};
    // Side 0 is away and side 1 home, so 1 - side picks the opponent. At 2:1 the first entry is a
    // win and the second a loss.
    for (int side = 0; side < 2; ++side) {
        Entry& e = entries[static_cast<std::size_t>(side)];
        e.matchUID = matchUID;
        e.userKey = keys[side];
        e.opponentKey = keys[1 - side];
        e.score = scores[side];
        e.opponentScore = scores[1 - side];
        e.result = e.score > e.opponentScore   ? Result::win
                   : e.score < e.opponentScore ? Result::lose
                                               : Result::draw;
        const int before = Points(e.userKey);
        // A loss stops at zero: with 3 points and a loss value of -5 the account ends at 0.
        const int after = e.result == Result::win    ? before + winPoints
                          : e.result == Result::lose ? std::max(0, before + losePoints)
                                                     : before;
        // The change really applied, after the floor at zero: -3 in that case, not -5. The gold
        // follows the league held before the match, even if this result crosses into another.
        e.points = after - before;
        e.gold = Gold(before, e.result);
        Statement points(db,
                         "INSERT INTO league_points (user_key, points) VALUES (?1, ?2)"
                         " ON CONFLICT(user_key) DO UPDATE SET points = excluded.points");
        Statement row(
            db,
            "INSERT INTO league_results (match_uid, user_key, opponent_key, result, points, gold, score,"
            " opponent_score) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        // Returning here skips the commit, which comes only after both sides are written.
        if (points.Bind(1, e.userKey).Bind(2, after).Step() != SQLITE_DONE ||
            row.Bind(1, matchUID)
                    .Bind(2, e.userKey)
                    .Bind(3, e.opponentKey)
                    .Bind(4, static_cast<int>(e.result))
                    .Bind(5, e.points)
                    .Bind(6, e.gold)
                    .Bind(7, e.score)
                    .Bind(8, e.opponentScore)
                    .Step() != SQLITE_DONE) {
            server.Log("the league result could not be stored");
            return std::nullopt;
        }
    }
    if (!transaction.Commit()) {
        server.Log("the league result could not be stored");
        return std::nullopt;
    }
    return entries;
}

std::vector<LeagueResultStore::Entry> LeagueResultStore::Matches(int userKey) {
    std::vector<Entry> entries;
    server.Call([&] {
        if (!EnsureSchema()) return;
        // Rows come in the order they were inserted, oldest first.
        Statement find(server.accounts().database(),
                       "SELECT match_uid, opponent_key, result, points, gold, score, opponent_score"
                       " FROM league_results WHERE user_key = ?1 ORDER BY rowid");
        find.Bind(1, userKey);
        while (find.Step() == SQLITE_ROW) {
            Entry e;
            e.matchUID = find.Int(0);
            e.userKey = userKey;
            e.opponentKey = find.Int(1);
            // The enum's numbers are stored in the table, so renumbering Result would change the
            // meaning of existing rows.
            e.result = static_cast<Result>(find.Int(2));
            e.points = find.Int(3);
            e.gold = find.Int(4);
            e.score = find.Int(5);
            e.opponentScore = find.Int(6);
            entries.push_back(e);
        }
    });
    return entries;
}

int LeagueResultStore::PointsOf(int userKey) {
    int points = 0;
    // The lambda fills a local by reference, so this relies on Call having run it before it
    // returns.
    server.Call([&] { points = Points(userKey); });
    return points;
}
