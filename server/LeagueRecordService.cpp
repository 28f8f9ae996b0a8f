/*
 * Keeps the league's books: records finished matches, pays them out, and runs seasons, win
 * rewards, rankings and match history for clubs. RecordMatch only writes a match with one
 * unsettled result row per club; points and gold reach the club later, when OnMatchOver settles
 * its open rows. StateOf derives what a club must do next from those rows, its stored season and
 * its started flag, and OnStart and OnEnd refuse a request that does not fit that state. The
 * season has no timer: CurrentSeason rolls it over when somebody asks after its end. Handlers work
 * on the database directly, while the queries and RecordMatch wrap their work in server.Call.
 */
#include "server/LeagueRecordService.h"

#include <algorithm>
#include <cmath>

#include "net/AccountMessages.h"
#include "net/LeagueInfo.h"
#include "net/MessageBody.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ItemService.h"
#include "server/ServerConnection.h"
#include "tables/LeagueConfigTBL.h"
#include "tables/LeagueTBL.h"
#include "tables/LeagueWinRewardTBL.h"

namespace {

using Net::Body;
using namespace Net::LeagueMessages;
using Net::AccountMessages::GameData;
using Statement = AccountStore::Statement;
using Config = LeagueConfigTBL::LeagueConfigType;

// The first byte of most answers. kNoAccount covers both a connection with no user key and a
// schema that could not be made; the ranking and history answers carry no such byte and go out
// empty instead.
enum : std::uint8_t { kOk = 0, kRefused = 1, kNoAccount = 100 };
// These numbers are stored in league_results.result and sent in the match history, so renumbering
// them would change the meaning of rows already written.
enum MatchSide : std::uint8_t { kWin = 0, kLose = 1, kDraw = 2 };

// IF NOT EXISTS makes the script repeatable, but it also means that a column added here does not
// reach a table that already exists. The CHECK holds league_season to a single row, and the key of
// league_results allows a club one result per match.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS league_season (id INTEGER PRIMARY KEY CHECK (id = 1),"
    " season INTEGER NOT NULL, ends_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS league_accounts (user_key INTEGER PRIMARY KEY REFERENCES accounts(user_key),"
    " season INTEGER NOT NULL, started INTEGER NOT NULL, points INTEGER NOT NULL, tier INTEGER NOT NULL,"
    " prev_points INTEGER NOT NULL, gauge INTEGER NOT NULL, win_step INTEGER NOT NULL,"
    " win_has INTEGER NOT NULL, win_ready_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS league_matches (match_index INTEGER PRIMARY KEY AUTOINCREMENT,"
    " ended_at INTEGER NOT NULL, away_key INTEGER NOT NULL, home_key INTEGER NOT NULL,"
    " away_score INTEGER NOT NULL, home_score INTEGER NOT NULL, good_play INTEGER NOT NULL,"
    " away_user BLOB NOT NULL, home_user BLOB NOT NULL, away_lineup BLOB NOT NULL,"
    " home_lineup BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS league_results (match_index INTEGER NOT NULL REFERENCES"
    " league_matches(match_index), user_key INTEGER NOT NULL, result INTEGER NOT NULL,"
    " points INTEGER NOT NULL, gold INTEGER NOT NULL, settled INTEGER NOT NULL,"
    " PRIMARY KEY (match_index, user_key));"
    "CREATE TABLE IF NOT EXISTS league_gold (user_key INTEGER PRIMARY KEY REFERENCES accounts(user_key),"
    " period_start INTEGER NOT NULL, gold INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS league_tutorial_wins (user_key INTEGER PRIMARY KEY"
    " REFERENCES accounts(user_key));";

// The stored form of a team is a history lineup message with player1 alone filled in; ReadLineup
// takes the same field back out. A change to that message's layout therefore also affects lineups
// already in the database.
std::vector<std::uint8_t> Lineup(const MatchTeam& team) {
    PacketWriter w;
    LeagueMatchHistoryLineup lineup;
    for (const MatchPlayer& p : team.listPlayer)
        lineup.player1.push_back({p.playerID, p.costumeID, static_cast<std::uint8_t>(p.playerLv),
                                  static_cast<std::uint8_t>(p.position), static_cast<std::uint8_t>(p.index)});
    lineup.Write(w);
    return w.Bytes();
}

std::vector<LeaguePlayer> ReadLineup(const std::vector<std::uint8_t>& blob) {
    PacketRead r(blob);
    return LeagueMatchHistoryLineup::Read(r).player1;
}

// The false given to Write has to match the one ReadUser gives to Read, or the blob would be read
// with another layout than it was written with.
std::vector<std::uint8_t> UserBlob(const LeagueUser& user) {
    PacketWriter w;
    user.Write(w, false);
    return w.Bytes();
}

LeagueUser ReadUser(const std::vector<std::uint8_t>& blob) {
    PacketRead r(blob);
    return LeagueUser::Read(r, false);
}

}  // namespace

// The registered handlers keep a pointer to this service, so it has to live as long as the server
// may dispatch messages to it.
LeagueRecordService::LeagueRecordService(GameServer& server, ItemService* items)
    : server(server), items(items) {
    // The tables are read here, once: the server's thread never reads the process's tables.
    const bool loadLeagues = LeagueTBL::Inst().count() == 0 && LeagueTBL::Inst().Initialize();
    const bool loadRewards =
        LeagueWinRewardTBL::Inst().count() == 0 && LeagueWinRewardTBL::Inst().Initialize();
    // LeagueOf hands out pointers into this copy, so the vector must not change once the service
    // is running.
    leagues = LeagueTBL::Inst().lstData;
    winRewards = LeagueWinRewardTBL::Inst().lstData;
    // A table is destroyed here only if this constructor loaded it; one that was already filled
    // belongs to somebody else and stays.
    if (loadLeagues) LeagueTBL::Inst().Destroy();
    if (loadRewards) LeagueWinRewardTBL::Inst().Destroy();
    LeagueConfigTBL& config = LeagueConfigTBL::Inst();
    // If the config cannot be read, the members keep the values they had before. matchScale is
    // held to at least 1 because MatchPoint divides by it, and recordCount because it becomes an
    // SQL LIMIT, where a negative number would mean no limit at all.
    if (config.Initialize()) {
        defPoint = LeagueConfigTBL::GetData(Config::DefPoint);
        resetPoint = LeagueConfigTBL::GetData(Config::DefPointReset);
        recordCount = std::max(1, LeagueConfigTBL::GetData(Config::DefMatchRecordCount));
        matchScale = std::max(1, LeagueConfigTBL::GetData(Config::DefMatchPoint));
        winMin = LeagueConfigTBL::GetData(Config::WinMinPoint);
        loseMin = LeagueConfigTBL::GetData(Config::LoseMinPoint);
    }
    // Wraps the handlers that need no message body. The inner lambda copies plain and this, so it
    // stays valid after the constructor and this helper are gone.
    auto handle = [&](PROTOCOL_TYPE type, void (LeagueRecordService::*plain)(ServerConnection&)) {
        server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(type),
                      [this, plain](ServerConnection& c, const Frame&, PacketRead&) { (this->*plain)(c); });
    };
    handle(PROTOCOL_TYPE::R_LEAGUE, &LeagueRecordService::OnLeague);
    handle(PROTOCOL_TYPE::R_LEAGUE_START, &LeagueRecordService::OnStart);
    handle(PROTOCOL_TYPE::R_LEAGUE_END, &LeagueRecordService::OnEnd);
    handle(PROTOCOL_TYPE::R_LEAGUE_MATCHOVER, &LeagueRecordService::OnMatchOver);
    handle(PROTOCOL_TYPE::R_LEAGUE_WINREWARD, &LeagueRecordService::OnWinReward);
    handle(PROTOCOL_TYPE::R_LEAGUE_WINGAUGE, &LeagueRecordService::OnWinGauge);
    handle(PROTOCOL_TYPE::R_LEAGUE_MATCHHISTORY, &LeagueRecordService::OnHistory);
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_LEAGUE_RANKER),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnRanker(c, body); });
    server.Handle(SERVER_TYPE::GSERVER,
                  static_cast<std::uint16_t>(PROTOCOL_TYPE::R_LEAGUE_MATCHHISTORY_LINEUP),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnHistoryLineup(c, body); });
}

// An Elo rating step with a stake of 30. With scale 400 and equal points, expected is 0.5, so a
// win gives 15 and a loss -15. Against an opponent 400 points higher, expected is 1/11: a win
// gives 27 and a loss -3. The win is then raised to winMinPoint if smaller, and the loss lowered
// to loseMinPoint if milder. A draw moves nothing, whatever the difference.
int LeagueRecordService::MatchPoint(int own, int opponent, int result, int winMinPoint, int loseMinPoint,
                                    int scale) {
    constexpr double kStake = 30.0;
    // The cast comes before the division on purpose: in whole numbers a difference of 200 over a
    // scale of 400 would become 0 and count as an even match.
    const double expected = 1.0 / (1.0 + std::pow(10.0, static_cast<double>(opponent - own) / scale));
    if (result == kWin)
        return std::max(winMinPoint, static_cast<int>(std::lround(kStake * (1.0 - expected))));
    if (result == kLose) return std::min(loseMinPoint, -static_cast<int>(std::lround(kStake * expected)));
    return 0;
}

// Success is remembered and failure is not, so after a failed attempt the next request tries the
// script again. Everything that touches the league tables has to pass through here first.
bool LeagueRecordService::EnsureSchema() {
    if (schemaReady) return true;
    std::string error;
    schemaReady = server.accounts().Exec(kSchema, error);
    if (!schemaReady) server.Log("league records: " + error);
    return schemaReady;
}

// Reading the season can also write: the first call creates season 1, and a call at or after the
// end moves on to the next season. Account rows are left alone; they fall behind by number, which
// StateOf then reports as NeedEnd.
int LeagueRecordService::CurrentSeason() {
    sqlite3* db = server.accounts().database();
    int season = 0;
    std::int64_t endsAt = 0;
    {
        // The block ends the SELECT statement's life before the same row is updated below.
        Statement find(db, "SELECT season, ends_at FROM league_season WHERE id = 1");
        if (find.Step() != SQLITE_ROW) {
            Statement first(db, "INSERT INTO league_season (id, season, ends_at) VALUES (1, 1, ?)");
            first.Bind(1, static_cast<int>(clock() + seasonSeconds)).Step();
            return 1;
        }
        season = find.Int(0);
        endsAt = find.Int(1);
    }
    const std::int64_t now = clock();
    if (now < endsAt) return season;
    // Skips whole season lengths until the end lies after now, keeping the original rhythm. With
    // an end at 1000, a length of 100 and now at 1250, it is 1000 + (2 + 1) * 100 = 1300; at
    // exactly 1000 it is 1100. The season number still rises by one, however many lengths went by.
    const std::int64_t next = endsAt + ((now - endsAt) / seasonSeconds + 1) * seasonSeconds;
    Statement roll(db, "UPDATE league_season SET season = ?, ends_at = ? WHERE id = 1");
    roll.Bind(1, season + 1).Bind(2, static_cast<int>(next)).Step();
    return season + 1;
}

// CurrentSeason runs first for its side effects: it creates a missing row and rolls an expired
// one, so the end read afterwards belongs to the running season. 0 means that the row could not be
// read.
std::int64_t LeagueRecordService::SeasonEndsAt() {
    CurrentSeason();
    Statement find(server.accounts().database(), "SELECT ends_at FROM league_season WHERE id = 1");
    return find.Step() == SQLITE_ROW ? find.Int(0) : 0;
}

// Moves to the next season at once and counts its full length from now, not from the old end.
// Clubs are not closed here; each one does that itself through OnEnd.
void LeagueRecordService::EndSeason() {
    server.Call([this] {
        if (!EnsureSchema()) return;
        const int next = CurrentSeason() + 1;
        Statement update(server.accounts().database(),
                         "UPDATE league_season SET season = ?, ends_at = ? WHERE id = 1");
        update.Bind(1, next).Bind(2, static_cast<int>(clock() + seasonSeconds)).Step();
    });
}

// The length is at least 1 because CurrentSeason divides by it. A running season is only ever
// shortened: with ten hours left, 3600 cuts it to one hour, while a longer length waits for the
// next season.
void LeagueRecordService::SetSeasonSeconds(int seconds) {
    server.Call([this, seconds] {
        seasonSeconds = std::max(seconds, 1);
        if (!EnsureSchema() || SeasonEndsAt() <= clock() + seasonSeconds) return;
        Statement shorten(server.accounts().database(), "UPDATE league_season SET ends_at = ? WHERE id = 1");
        shorten.Bind(1, static_cast<int>(clock() + seasonSeconds)).Step();
    });
}

// Gives the club a win to redeem through OnWinReward. It does not go through server.Call as Tier
// and Points do, so it has to be called where the database may be used directly. True means that
// the win is new and committed.
bool LeagueRecordService::GrantTutorialWin(int userKey) {
    if (userKey == 0 || !EnsureSchema()) return false;
    sqlite3* db = server.accounts().database();
    AccountStore::Transaction transaction(db);
    if (!transaction.ok()) return false;
    // The mark is what keeps it once per club: the tutorial's progress can be saved again.
    Statement mark(db, "INSERT OR IGNORE INTO league_tutorial_wins (user_key) VALUES (?)");
    mark.Bind(1, userKey);
    // An ignored duplicate also ends in SQLITE_DONE; only the change count tells it from a new
    // mark. The count belongs to the connection's latest write, so it must be read before any
    // other statement writes.
    if (mark.Step() != SQLITE_DONE || sqlite3_changes(db) == 0) return false;
    std::optional<Account> account = Find(userKey);
    if (!account) {
        // Its season is still to start: the league's start screen comes first.
        const LeagueData* league = LeagueOf(defPoint);
        account = Account{userKey, CurrentSeason(), false, defPoint, league ? league->leagueID : 0};
    }
    // The last step of the reward group. If the table has no row of the group it stays 0, and no
    // win is granted.
    int maxStep = 0;
    for (const LeagueWinRewardData& d : winRewards)
        if (d.winRewardGroupID == kWinRewardGroup) maxStep = std::max(maxStep, d.winRewardStep);
    // A club that already holds a win or has finished the steps gets nothing, yet the mark is
    // still committed below, so a later call does not grant it either.
    const bool grant = !account->winHas && account->winStep < maxStep;
    if (grant) {
        account->winHas = true;
        if (!Store(*account)) return false;
    }
    return transaction.Commit() && grant;
}

// Nothing for a club without league records, which differs from a tier of 0.
std::optional<int> LeagueRecordService::Tier(int userKey) {
    std::optional<int> tier;
    // The lambda writes into a local by reference, so this pattern, used by the other queries too,
    // relies on Call returning only after the lambda has run.
    server.Call([&] {
        if (!EnsureSchema()) return;
        if (const std::optional<Account> account = Find(userKey)) tier = account->tier;
    });
    return tier;
}

// Only the result, points and total gold are stored per match. The good play's share and the limit
// figures are worked out again here, from the league of the club's points at the time of the call
// and from its current gold period.
std::optional<LeagueRecordService::Outcome> LeagueRecordService::OutcomeOf(int matchIndex, int userKey) {
    std::optional<Outcome> outcome;
    server.Call([&] {
        if (!EnsureSchema()) return;
        Statement find(
            server.accounts().database(),
            "SELECT result, points, gold FROM league_results WHERE match_index = ? AND user_key = ?");
        find.Bind(1, matchIndex).Bind(2, userKey);
        if (find.Step() != SQLITE_ROW) return;
        outcome = Outcome{static_cast<std::uint8_t>(find.Int(0)), find.Int(1), find.Int(2)};
        const std::optional<Account> account = Find(userKey);
        const LeagueData* league = LeagueOf(account ? account->points : defPoint);
        if (!league) return;
        // The result's gold is paid first, the good play's from what the limit leaves.
        const int resultGold = outcome->result == kWin    ? league->winGoldReward
                               : outcome->result == kLose ? league->loseGoldReward
                                                          : league->drawGoldReward;
        // If a win pays 100 and good play 50 but the limit left 120, the stored gold is 120 and
        // the good play's part is 20. With 80 left even the win was cut, and the difference of -20
        // becomes 0.
        outcome->goodPlayGold = std::max(0, outcome->gold - resultGold);
        outcome->goldLimit = league->maxGold;
        if (const std::optional<GoldPeriod> period = GoldPeriodOf(userKey, *league)) {
            // The period's total already contains this match's gold, so it is taken off to leave
            // what was earned before it.
            outcome->earlierGold = std::max(0, period->gold - outcome->gold);
            outcome->limitSeconds =
                static_cast<int>(std::max<std::int64_t>(0, period->start + league->getGoldTime - clock()));
        }
    });
    return outcome;
}

// Settled points only; what unsettled matches will add or take is not in them. A club without
// records stands at defPoint.
int LeagueRecordService::Points(int userKey) {
    int points = defPoint;
    server.Call([&] {
        if (!EnsureSchema()) return;
        if (const std::optional<Account> account = Find(userKey)) points = account->points;
    });
    return points;
}

// Counts result rows rather than the account's gauge or step, so wins count as soon as the match
// is recorded, settled or not, and across seasons.
int LeagueRecordService::Wins(int userKey) {
    int wins = 0;
    server.Call([&] {
        if (!EnsureSchema()) return;
        Statement count(server.accounts().database(),
                        "SELECT COUNT(*) FROM league_results WHERE user_key = ? AND result = ?");
        count.Bind(1, userKey).Bind(2, static_cast<int>(kWin));
        if (count.Step() == SQLITE_ROW) wins = count.Int(0);
    });
    return wins;
}

int LeagueRecordService::SeasonSecondsLeft() {
    int seconds = 0;
    server.Call([&] {
        if (EnsureSchema()) seconds = static_cast<int>(std::max<std::int64_t>(0, SeasonEndsAt() - clock()));
    });
    return seconds;
}

// The values fill Account by position. The order of the SELECT, the struct's fields and the binds
// in Store belong together and have to be changed together.
std::optional<LeagueRecordService::Account> LeagueRecordService::Find(int userKey) {
    Statement find(server.accounts().database(),
                   "SELECT season, started, points, tier, prev_points, gauge, win_step, win_has, win_ready_at"
                   " FROM league_accounts WHERE user_key = ?");
    find.Bind(1, userKey);
    if (find.Step() != SQLITE_ROW) return std::nullopt;
    return Account{userKey,     find.Int(0), find.Int(1) != 0, find.Int(2),      find.Int(3),
                   find.Int(4), find.Int(5), find.Int(6),      find.Int(7) != 0, find.Int(8)};
}

// Replaces the whole row, so callers load the account with Find, change that copy and store it
// complete. A field left at its default would overwrite the stored value.
bool LeagueRecordService::Store(const Account& a) {
    Statement store(
        server.accounts().database(),
        "INSERT OR REPLACE INTO league_accounts (user_key, season, started, points, tier, prev_points,"
        " gauge, win_step, win_has, win_ready_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    store.Bind(1, a.userKey).Bind(2, a.season).Bind(3, a.started ? 1 : 0).Bind(4, a.points).Bind(5, a.tier);
    store.Bind(6, a.prevPoints).Bind(7, a.gauge).Bind(8, a.winStep).Bind(9, a.winHas ? 1 : 0);
    store.Bind(10, static_cast<int>(a.winReadyAt));
    return store.Step() == SQLITE_DONE;
}

// SUM over no rows is NULL in SQL; COALESCE turns that into 0 for a club with nothing open.
int LeagueRecordService::PendingPoints(int userKey) {
    Statement sum(server.accounts().database(),
                  "SELECT COALESCE(SUM(points), 0) FROM league_results WHERE user_key = ? AND settled = 0");
    sum.Bind(1, userKey);
    return sum.Step() == SQLITE_ROW ? sum.Int(0) : 0;
}

// Anything above 0 puts the club in NeedMatchOver and is also what OnMatchOver requires before it
// settles.
int LeagueRecordService::Pending(int userKey) {
    Statement count(server.accounts().database(),
                    "SELECT COUNT(*) FROM league_results WHERE user_key = ? AND settled = 0");
    count.Bind(1, userKey);
    return count.Step() == SQLITE_ROW ? count.Int(0) : 0;
}

// Nothing means both no period yet and one that has run out, so callers treat the two alike. The
// length comes from the league passed in: a start at 1000 with a getGoldTime of 3600 counts
// through 4599 and is over at 4600.
std::optional<LeagueRecordService::GoldPeriod> LeagueRecordService::GoldPeriodOf(int userKey,
                                                                                 const LeagueData& league) {
    Statement find(server.accounts().database(),
                   "SELECT period_start, gold FROM league_gold WHERE user_key = ?");
    find.Bind(1, userKey);
    if (find.Step() != SQLITE_ROW) return std::nullopt;
    const GoldPeriod period{find.Int64(0), find.Int(1)};
    // A period that has run out counts nothing any more.
    if (clock() >= period.start + league.getGoldTime) return std::nullopt;
    return period;
}

// Returns what may really be paid and books it. With a limit of 1000 and 900 already earned, 150
// becomes 100, and the next match pays 0 until the period is over. The first result after that
// opens a new period at the current time. RecordMatch calls it inside its transaction, so a match
// that is not stored uses up none of the limit.
int LeagueRecordService::CountAgainstLimit(int userKey, const LeagueData& league, int gold) {
    GoldPeriod period = GoldPeriodOf(userKey, league).value_or(GoldPeriod{clock(), 0});
    // A league without a limit pays in full.
    if (league.maxGold <= 0) return gold;
    // The inner max matters when the club is now in a league whose limit lies below what it has
    // already earned: std::clamp is undefined if its upper bound is under its lower one.
    gold = std::clamp(gold, 0, std::max(0, league.maxGold - period.gold));
    period.gold += gold;
    Statement store(server.accounts().database(),
                    "INSERT OR REPLACE INTO league_gold (user_key, period_start, gold) VALUES (?, ?, ?)");
    store.Bind(1, userKey).Bind(2, period.start).Bind(3, period.gold);
    store.Step();
    return gold;
}

// Both ends of a league's range count as inside, and the first fitting row wins. Points that fall
// in no range give nullptr, which callers have to handle.
const LeagueData* LeagueRecordService::LeagueOf(int point) const {
    auto found = std::find_if(leagues.begin(), leagues.end(), [&](const LeagueData& d) {
        return d.minPoint <= point && point <= d.maxPoint;
    });
    return found != leagues.end() ? &*found : nullptr;
}

// The order of the checks is the rule. Open results come before the season's end so that their
// points are in the account before OnEnd closes it. A record from an older season needs its end
// first even if it was never started, as one made by GrantTutorialWin can be.
LeagueState LeagueRecordService::StateOf(const std::optional<Account>& account, int userKey) {
    if (isPlaying && isPlaying(userKey)) return LeagueState::NeedPlaying;
    if (Pending(userKey) > 0) return LeagueState::NeedMatchOver;
    if (!account) return LeagueState::NeedStart;
    if (account->season < CurrentSeason()) return LeagueState::NeedEnd;
    return account->started ? LeagueState::Normal : LeagueState::NeedStart;
}

LeagueInfo LeagueRecordService::InfoOf(int userKey) {
    const std::optional<Account> account = Find(userKey);
    LeagueInfo info;
    info.leageuState = StateOf(account, userKey);
    info.leaugePoint = account ? account->points : defPoint;
    info.winGaugeCurrent = account ? account->gauge : 0;
    info.winGaugeMax = kGaugeMax;
    info.winGaugeRewardID = kGaugeRewardItem;
    info.winRewardHas = account && account->winHas ? 1 : 0;
    info.winRewardGroupID = kWinRewardGroup;
    info.winRewardCurrentStepCount = account ? account->winStep : 0;
    const std::time_t now = clock();
    info.leagueRemainSecond = static_cast<int>(std::max<std::int64_t>(0, SeasonEndsAt() - now));
    info.winRewardRemainSecond =
        account ? static_cast<int>(std::max<std::int64_t>(0, account->winReadyAt - now)) : 0;
    return info;
}

// The points are the caller's, not looked up, because the history shows a projected total and the
// ranking may show last season's. The rank is left for OnRanker to fill in.
std::optional<LeagueUser> LeagueRecordService::UserOf(int userKey, int points) {
    std::optional<AccountStore::Club> club = server.accounts().FindClub(userKey);
    if (!club) return std::nullopt;
    PacketRead r(club->gameData);
    const GameData game = GameData::Read(r);
    LeagueUser user;
    user.userKey = userKey;
    user.leaguePoint = points;
    user.userName = game.teamName;
    user.userNation = game.nation;
    user.userExp = game.exp;
    user.emblemBack = game.emblems[0];
    user.emblemIcon = game.emblems[1];
    user.emblemDeco = game.emblems[2];
    return user;
}

// 0 stands for no box: no item service, an item id of 0 or less, or a grant that was refused.
// Callers do not treat it as a failure and still commit their own change.
int LeagueRecordService::GrantBox(int userKey, int itemID) {
    if (!items || itemID <= 0) return 0;
    return items->GrantBox(userKey, itemID).value_or(0);
}

void LeagueRecordService::OnLeague(ServerConnection& connection) {
    // The comma with void() makes the whole expression void, so that sending and leaving fit in
    // one return statement whatever Send returns.
    if (connection.userKey == 0 || !EnsureSchema())
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE, Body(kNoAccount, LeagueInfo{})), void();
    connection.Send(PROTOCOL_TYPE::A_LEAGUE, Body(kOk, InfoOf(connection.userKey)));
}

void LeagueRecordService::OnStart(ServerConnection& connection) {
    auto reply = [&](std::uint8_t result) {
        connection.Send(PROTOCOL_TYPE::A_LEAGUE_START, std::vector<std::uint8_t>{result});
    };
    if (connection.userKey == 0 || !EnsureSchema()) return reply(kNoAccount);
    std::optional<Account> account = Find(connection.userKey);
    if (StateOf(account, connection.userKey) != LeagueState::NeedStart) return reply(kRefused);
    // A record may already exist unstarted, with a tutorial win in it; that one is kept and only
    // its season and started flag are set. A new one gets its season just below, so the 0 here is
    // never stored.
    if (!account) {
        const LeagueData* league = LeagueOf(defPoint);
        account = Account{connection.userKey, 0, false, defPoint, league ? league->leagueID : 0};
    }
    account->season = CurrentSeason();
    account->started = true;
    reply(Store(*account) ? kOk : kRefused);
}

// Closes the club's old season and puts it straight into the current one, started, so no separate
// start request follows.
void LeagueRecordService::OnEnd(ServerConnection& connection) {
    auto reply = [&](std::uint8_t result, int boxKey) {
        PacketWriter w;
        w.Serialize(result);
        w.Serialize(static_cast<std::int32_t>(boxKey));
        connection.Send(PROTOCOL_TYPE::A_LEAGUE_END, w.Bytes());
    };
    if (connection.userKey == 0 || !EnsureSchema()) return reply(kNoAccount, 0);
    std::optional<Account> account = Find(connection.userKey);
    if (StateOf(account, connection.userKey) != LeagueState::NeedEnd) return reply(kRefused, 0);
    // Taken before the points are reset: the tier, the season's box and prevPoints, which the
    // previous season's ranking reads, all depend on the points the club finished with.
    const LeagueData* reached = LeagueOf(account->points);
    // The tier is the highest leagueID reached at a season's end and never sinks after a weaker
    // season.
    if (reached) account->tier = std::max(account->tier, reached->leagueID);
    account->prevPoints = account->points;
    account->points = LeagueConfigTBL::SeasonEndPoint(account->points, resetPoint);
    account->season = CurrentSeason();
    account->started = true;
    account->gauge = account->winStep = 0;
    account->winHas = false;
    // The season's close and its box are one change: a crash between them would lose the box.
    AccountStore::Transaction transaction(server.accounts().database());
    if (!transaction.ok() || !Store(*account)) return reply(kRefused, 0);
    const int boxKey = GrantBox(connection.userKey, reached ? reached->seasonReward : 0);
    if (!transaction.Commit()) return reply(kRefused, 0);
    reply(kOk, boxKey);
}

// Settles all of the club's open results together, so two unreported matches give one answer with
// their sums. It asks for open results directly instead of using StateOf, so a club that is
// playing again can still settle.
void LeagueRecordService::OnMatchOver(ServerConnection& connection) {
    LeagueMatchOver over;
    if (connection.userKey == 0 || !EnsureSchema())
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE_MATCHOVER, Body(kNoAccount, over)), void();
    const int userKey = connection.userKey;
    std::optional<Account> account = Find(userKey);
    std::optional<AccountStore::Club> club = server.accounts().FindClub(userKey);
    if (!club || Pending(userKey) == 0)
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE_MATCHOVER, Body(kRefused, over)), void();
    // The club has played without a start request, so its new record counts as started in the
    // current season.
    if (!account) {
        const LeagueData* league = LeagueOf(defPoint);
        account = Account{userKey, CurrentSeason(), true, defPoint, league ? league->leagueID : 0};
    }
    sqlite3* db = server.accounts().database();
    int wins = 0;
    {
        Statement pending(
            db, "SELECT result, points, gold FROM league_results WHERE user_key = ? AND settled = 0");
        pending.Bind(1, userKey);
        while (pending.Step() == SQLITE_ROW) {
            wins += pending.Int(0) == kWin ? 1 : 0;
            over.getLeaguePoint += pending.Int(1);
            over.getGold += pending.Int(2);
        }
    }
    const int before = account->points;
    // Points stop at 0, and the answer reports the real change: a club with 10 points and a sum of
    // -25 ends at 0 and is told -10.
    account->points = std::max(0, account->points + over.getLeaguePoint);
    over.getLeaguePoint = account->points - before;
    account->gauge = std::min(kGaugeMax, account->gauge + wins);
    int maxStep = 0;
    for (const LeagueWinRewardData& d : winRewards)
        if (d.winRewardGroupID == kWinRewardGroup) maxStep = std::max(maxStep, d.winRewardStep);
    // However many wins are settled, at most one reward becomes available. It also needs the
    // previous one redeemed, a step left to reach, and the waiting time set by OnWinReward to be
    // over.
    if (wins > 0 && !account->winHas && account->winStep < maxStep && account->winReadyAt <= clock()) {
        account->winHas = true;
        over.getWinReward = 1;
    }
    PacketRead r(club->gameData);
    GameData game = GameData::Read(r);
    game.gold += over.getGold;
    over.goldTotal = game.gold;
    over.cashTotal = game.cash;
    PacketWriter gw;
    game.Write(gw);
    // The settled mark, the account and the club's gold go in together. Gold written without the
    // mark would be paid again at the next request, and a mark without the gold would lose it.
    AccountStore::Transaction transaction(db);
    Statement settle(db, "UPDATE league_results SET settled = 1 WHERE user_key = ? AND settled = 0");
    settle.Bind(1, userKey);
    const bool stored = transaction.ok() && settle.Step() == SQLITE_DONE && Store(*account) &&
                        server.accounts().WriteClub(userKey, {gw.Bytes(), club->cardData, club->blocked});
    // One box for the whole settlement, not one per win, granted before the commit so that it
    // belongs to the same change.
    if (stored && wins > 0) over.getItemBoxKey = GrantBox(userKey, kWinBoxItem);
    if (!stored || !transaction.Commit()) {
        // The sums were already filled in, so they are cleared: a refusal must not show points or
        // gold that were not stored.
        over = {};
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE_MATCHOVER, Body(kRefused, over)), void();
    }
    connection.Send(PROTOCOL_TYPE::A_LEAGUE_MATCHOVER, Body(kOk, over));
    // Called after the commit and after the answer, so the callback finds the settled state and
    // whatever it sends follows that answer.
    if (onSettled) onSettled(connection, wins);
}

// Redeems the held win for the boxes of the next step. A club with winStep 2 gets the row of step
// 3; after the last step there is no such row and the request is refused.
void LeagueRecordService::OnWinReward(ServerConnection& connection) {
    LeagueWinReward reward;
    if (connection.userKey == 0 || !EnsureSchema())
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE_WINREWARD, Body(kNoAccount, reward)), void();
    std::optional<Account> account = Find(connection.userKey);
    // The account is tested inside the lambda because the search runs before the check for a
    // missing one.
    auto row = std::find_if(winRewards.begin(), winRewards.end(), [&](const LeagueWinRewardData& d) {
        return account && d.winRewardGroupID == kWinRewardGroup && d.winRewardStep == account->winStep + 1;
    });
    if (!account || !account->winHas || row == winRewards.end())
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE_WINREWARD, Body(kRefused, reward)), void();
    account->winHas = false;
    account->winStep += 1;
    // Starts the wait that OnMatchOver checks before it makes another win available.
    account->winReadyAt = clock() + kWinRewardWaitSeconds;
    AccountStore::Transaction transaction(server.accounts().database());
    if (!transaction.ok() || !Store(*account))
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE_WINREWARD, Body(kRefused, reward)), void();
    // A step can hold several items; those that yield no box add no key to the answer.
    for (int item : row->winRewardItemID)
        if (const int key = GrantBox(connection.userKey, item); key > 0) reward.itemBoxKeys.push_back(key);
    // The answer uses an empty reward here because the filled one already lists keys of boxes
    // whose grant was not committed.
    if (!transaction.Commit())
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE_WINREWARD, Body(kRefused, LeagueWinReward{})), void();
    reward.winGaugeCurrentCount = account->gauge;
    reward.winRewardGroupID = kWinRewardGroup;
    reward.winRewardCurrentStep = account->winStep;
    reward.winRewardRemainSecond = kWinRewardWaitSeconds;
    connection.Send(PROTOCOL_TYPE::A_LEAGUE_WINREWARD, Body(kOk, reward));
}

// Trades a full gauge for one box. Settled wins fill the gauge only up to kGaugeMax, so wins
// beyond it are not carried over, and it starts again from 0.
void LeagueRecordService::OnWinGauge(ServerConnection& connection) {
    LeagueWinGauge gauge;
    if (connection.userKey == 0 || !EnsureSchema())
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE_WINGAUGE, Body(kNoAccount, gauge)), void();
    std::optional<Account> account = Find(connection.userKey);
    if (!account || account->gauge < kGaugeMax)
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE_WINGAUGE, Body(kRefused, gauge)), void();
    account->gauge = 0;
    AccountStore::Transaction transaction(server.accounts().database());
    if (!transaction.ok() || !Store(*account))
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE_WINGAUGE, Body(kRefused, gauge)), void();
    const int boxKey = GrantBox(connection.userKey, kGaugeRewardItem);
    if (!transaction.Commit())
        return connection.Send(PROTOCOL_TYPE::A_LEAGUE_WINGAUGE, Body(kRefused, gauge)), void();
    gauge.winGaugeMax = kGaugeMax;
    gauge.winGaugeRewardID = kGaugeRewardItem;
    gauge.itemBoxKeys.push_back(boxKey);
    connection.Send(PROTOCOL_TYPE::A_LEAGUE_WINGAUGE, Body(kOk, gauge));
}

// Answers with an empty list, rather than an error, when there is no account or no schema. The
// order by points and then user key is total, so clubs with equal points keep their places from
// page to page.
void LeagueRecordService::OnRanker(ServerConnection& connection, PacketRead& body) {
    const std::uint8_t bPrev = body.ReadByte() != 0 ? 1 : 0;
    // Far pages are empty anyway; the clamp keeps the offset in range.
    const int page = std::clamp(static_cast<int>(body.ReadInt32()), 1, 1 << 20);
    LeagueRanker ranker;
    ranker.bPrev = bPrev;
    if (connection.userKey != 0 && EnsureSchema()) {
        // Every club counts this season, one without league records at the starting points.
        Statement list(
            server.accounts().database(),
            bPrev ? "SELECT user_key, prev_points AS p FROM league_accounts WHERE prev_points >= 0"
                    " ORDER BY p DESC, user_key LIMIT ? OFFSET ?"
                  : "SELECT c.user_key, COALESCE(l.points, ?) AS p FROM clubs c LEFT JOIN league_accounts l"
                    " ON l.user_key = c.user_key ORDER BY p DESC, c.user_key LIMIT ? OFFSET ?");
        // This season's query has one placeholder more at the front, the points given to clubs
        // without records, which moves the limit and offset from 1 and 2 to 2 and 3.
        const int first = bPrev ? 1 : 2;
        if (!bPrev) list.Bind(1, defPoint);
        list.Bind(first, kRankerPage).Bind(first + 1, (page - 1) * kRankerPage);
        // The page is read out completely before UserOf runs a club lookup for each row.
        std::vector<std::pair<int, int>> rows;
        while (list.Step() == SQLITE_ROW) rows.emplace_back(list.Int(0), list.Int(1));
        for (const auto& [key, points] : rows) {
            std::optional<LeagueUser> user = UserOf(key, points);
            if (!user) continue;
            // With a page size of 20, the first club of page 3 has rank 2 * 20 + 0 + 1 = 41. Equal
            // points still get different ranks, and a row without a club is left out without using
            // up a number on its page.
            user->leagueRank = (page - 1) * kRankerPage + static_cast<int>(ranker.users.size()) + 1;
            ranker.users.push_back(*user);
        }
    }
    PacketWriter w;
    ranker.Write(w);
    connection.Send(PROTOCOL_TYPE::A_LEAGUE_RANKER, w.Bytes());
}

// The join takes the asking club's own result row, so matches it did not play drop out, and the
// result and points are seen from its side. Scores and users stay in the order away, home.
void LeagueRecordService::OnHistory(ServerConnection& connection) {
    LeagueMatchHistoryList history;
    if (connection.userKey != 0 && EnsureSchema()) {
        Statement list(
            server.accounts().database(),
            "SELECT m.match_index, m.ended_at, m.away_key, m.away_score, m.home_score, m.good_play,"
            " m.away_user, m.home_user, r.result, r.points FROM league_matches m JOIN league_results r"
            " ON r.match_index = m.match_index AND r.user_key = ? ORDER BY m.match_index DESC LIMIT ?");
        list.Bind(1, connection.userKey).Bind(2, recordCount);
        const std::time_t now = clock();
        while (list.Step() == SQLITE_ROW) {
            LeagueMatchHistory match;
            match.matchIndex = list.Int(0);
            // The client gets the age of the match in seconds, not a time; the floor covers a
            // clock that was set back.
            match.matchEndSecond = static_cast<int>(std::max<std::int64_t>(0, now - list.Int(1)));
            match.matchScore = {list.Int(3), list.Int(4)};
            match.goodPlayUserKey = list.Int(5);
            match.matchUser = {ReadUser(list.Blob(6)), ReadUser(list.Blob(7))};
            match.matchResult = static_cast<std::uint8_t>(list.Int(8));
            match.obtainLeaguePoint = list.Int(9);
            history.matches.push_back(match);
        }
    }
    PacketWriter w;
    history.Write(w);
    connection.Send(PROTOCOL_TYPE::A_LEAGUE_MATCHHISTORY, w.Bytes());
}

// The lineups are given only if the asking account played in the match. Otherwise the two
// requested keys are still echoed, with empty lineups and the match index left unset.
void LeagueRecordService::OnHistoryLineup(ServerConnection& connection, PacketRead& body) {
    const int matchIndex = body.ReadInt32();
    const int p1 = body.ReadInt32();
    const int p2 = body.ReadInt32();
    LeagueMatchHistoryLineup lineup;
    lineup.userKey = {p1, p2};
    if (connection.userKey != 0 && EnsureSchema()) {
        Statement find(
            server.accounts().database(),
            "SELECT away_key, home_key, away_lineup, home_lineup FROM league_matches WHERE match_index = ?"
            " AND (away_key = ? OR home_key = ?)");
        find.Bind(1, matchIndex).Bind(2, connection.userKey).Bind(3, connection.userKey);
        if (find.Step() == SQLITE_ROW) {
            const int away = find.Int(0), home = find.Int(1);
            // Picks the side by user key, so the client may name the two clubs in either order; a
            // key that is neither side's gets an empty lineup.
            auto of = [&](int key) {
                return key == away   ? ReadLineup(find.Blob(2))
                       : key == home ? ReadLineup(find.Blob(3))
                                     : std::vector<LeaguePlayer>{};
            };
            lineup.matchIndex = matchIndex;
            lineup.player1 = of(p1);
            lineup.player2 = of(p2);
        } else {
            server.Log("league: a match history lineup of a match the account did not play");
        }
    }
    PacketWriter w;
    lineup.Write(w);
    connection.Send(PROTOCOL_TYPE::A_LEAGUE_MATCHHISTORY_LINEUP, w.Bytes());
}

// Stores the match and one open result for each side, or nothing at all; the index comes back only
// when everything was committed. The accounts' points and the clubs' gold are not touched here,
// but the gold limit is already counted.
std::optional<int> LeagueRecordService::RecordMatch(const MatchResult& result) {
    std::optional<int> index;
    server.Call([&] {
        if (!EnsureSchema()) return;
        sqlite3* db = server.accounts().database();
        const int awayKey = result.away.userKey, homeKey = result.home.userKey;
        auto points = [&](int key) {
            const std::optional<Account> account = Find(key);
            return account ? account->points : defPoint;
        };
        // Both totals are read before anything is written, so each side's gain is worked out from
        // the same standing. They are settled points, without results still open.
        const int awayPoints = points(awayKey), homePoints = points(homeKey);
        auto outcomeOf = [](int ownScore, int opponentScore) {
            return ownScore > opponentScore ? kWin : ownScore < opponentScore ? kLose : kDraw;
        };
        const int awayOutcome = outcomeOf(result.awayScore, result.homeScore);
        const int homeOutcome = outcomeOf(result.homeScore, result.awayScore);
        const int awayGain = MatchPoint(awayPoints, homePoints, awayOutcome, winMin, loseMin, matchScale);
        const int homeGain = MatchPoint(homePoints, awayPoints, homeOutcome, winMin, loseMin, matchScale);
        // The record shows each club as the match left it, matches not yet settled counted in.
        auto after = [&](int key, int own, int gain) { return std::max(0, own + PendingPoints(key) + gain); };
        // The open points are summed before this match has a row, which is why its gain is added
        // separately. With 10 points, -5 open and a gain of -20 the history shows 0, not -15.
        const std::optional<LeagueUser> awayUser = UserOf(awayKey, after(awayKey, awayPoints, awayGain));
        const std::optional<LeagueUser> homeUser = UserOf(homeKey, after(homeKey, homePoints, homeGain));
        // One club on both sides is turned away too; its two results would collide on the key of
        // league_results.
        if (!awayUser || !homeUser || awayKey == homeKey)
            return server.Log("league: a match without two clubs");
        AccountStore::Transaction transaction(db);
        if (!transaction.ok()) return;
        Statement match(
            db,
            "INSERT INTO league_matches (ended_at, away_key, home_key, away_score, home_score, good_play,"
            " away_user, home_user, away_lineup, home_lineup) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        match.Bind(1, static_cast<int>(clock())).Bind(2, awayKey).Bind(3, homeKey);
        match.Bind(4, result.awayScore).Bind(5, result.homeScore).Bind(6, result.goodPlayUserKey);
        match.Bind(7, UserBlob(*awayUser)).Bind(8, UserBlob(*homeUser));
        match.Bind(9, Lineup(result.away)).Bind(10, Lineup(result.home));
        if (match.Step() != SQLITE_DONE) return;
        // Must be read before side inserts its rows, because the id is that of the connection's
        // latest insert.
        const int matchIndex = static_cast<int>(sqlite3_last_insert_rowid(db));
        // Writes one club's result, left open for OnMatchOver. The gold comes from the league of
        // the club's own points, so the two sides can be paid by different leagues; without a
        // league it is 0.
        auto side = [&](int key, int own, int outcome, int gain) {
            const LeagueData* league = LeagueOf(own);
            int gold = !league            ? 0
                       : outcome == kWin  ? league->winGoldReward
                       : outcome == kLose ? league->loseGoldReward
                                          : league->drawGoldReward;
            if (league && result.goodPlayUserKey == key) gold += league->goodPlayerGoldReward;
            // The good play's gold is added before this cut, so result and bonus share one limit.
            if (league) gold = CountAgainstLimit(key, *league, gold);
            Statement row(db,
                          "INSERT INTO league_results (match_index, user_key, result, points, gold, settled)"
                          " VALUES (?, ?, ?, ?, ?, 0)");
            row.Bind(1, matchIndex).Bind(2, key).Bind(3, outcome);
            row.Bind(4, gain).Bind(5, gold);
            return row.Step() == SQLITE_DONE;
        };
        // Any failure leaves before the commit, so a match is not kept with the result of only one
        // side.
        if (!side(awayKey, awayPoints, awayOutcome, awayGain) ||
            !side(homeKey, homePoints, homeOutcome, homeGain) || !transaction.Commit())
            return;
        index = matchIndex;
    });
    return index;
}
