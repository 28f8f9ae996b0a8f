#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

#include "net/LeagueMessages.h"
#include "tables/LeagueData.h"
#include "tables/LeagueWinRewardData.h"

class GameServer;
class ItemService;
class PacketRead;
class ServerConnection;

namespace Net::LeagueMessages {
enum class LeagueState : std::uint8_t;
struct LeagueInfo;
}  // namespace Net::LeagueMessages

// The lobby's league records on the local server: each account's league points, tier, win gauge
// and win steps, its match history with the lineups both sides played, and the season, kept in
// tables of their own beside the accounts.
//
// An account's state, first match first: a league match of its still under way on the match
// server (NeedPlaying, as `isPlaying` tells), a recorded match not yet settled (NeedMatchOver), a
// season that ended since the account's (NeedEnd), a season not yet started (NeedStart), else
// Normal. Settling pays the points and the gold of every unsettled match, one gauge mark and one
// box per win, and opens the next win step when its wait is over. The tier (a league id) moves
// only when a season is closed: closing pays the league's season reward, keeps the tier or raises
// it to the league of the points reached (it never falls), and starts the next season with the
// points carried over: above the reset level, the level plus half the excess.
//
// Results: start 1 nothing to start; end 1 no season to close; match over 1 nothing to settle;
// win reward 1 none to collect; win gauge 1 the gauge is not full; 100 (every request) no account.
// The ranking and the history have no result: this season's ranking lists every club by its
// settled points (the starting points without league records), higher first, last season's the
// accounts that closed it; the history the account's latest matches, newest first.
class LeagueRecordService {
  public:
    // The wins that fill the gauge, its reward, the win steps' group and their wait, and the
    // box a settled win pays.
    static constexpr int kGaugeMax = 5;
    static constexpr int kGaugeRewardItem = 100005;
    static constexpr int kWinRewardGroup = 1;
    static constexpr int kWinRewardWaitSeconds = 3600;
    static constexpr int kWinBoxItem = 100003;
    static constexpr int kSeasonSeconds = 28 * 24 * 3600;
    static constexpr int kRankerPage = 50;

    // One finished league match, away team first, with the lineups each side played.
    struct MatchResult {
        Net::LeagueMessages::MatchTeam away, home;
        int awayScore = 0, homeScore = 0;
        int goodPlayUserKey = 0;
    };

    // Reads the league tables on the calling thread and registers the handlers (before Start);
    // boxes are granted through `items` (none when null).
    LeagueRecordService(GameServer& server, ItemService* items);

    // Stores a finished match for both accounts, unsettled, on the server's thread; its index, or
    // nothing when it could not be stored. From any thread.
    std::optional<int> RecordMatch(const MatchResult& result);
    // One account's share of a recorded match: win 0, lose 1, draw 2, and the points and gold it
    // pays once settled (the good play's share of it apart); the gold is held under the league's
    // limit for a period, and the outcome says what the period counted before this match, the limit
    // and the seconds the period has left.
    struct Outcome {
        std::uint8_t result = 2;
        int points = 0, gold = 0, goodPlayGold = 0;
        int earlierGold = 0, goldLimit = 0, limitSeconds = 0;
    };
    // The account's share of the recorded match; nothing when it has none. From any thread.
    std::optional<Outcome> OutcomeOf(int matchIndex, int userKey);
    // The account's league points: the league's starting points without league records. From any
    // thread.
    int Points(int userKey);
    // The account's league wins, every match recorded counted. From any thread.
    int Wins(int userKey);
    // The seconds the running season has left. From any thread.
    int SeasonSecondsLeft();
    // Ends the running season at once: every account must close it. From any thread.
    void EndSeason();
    // Seasons of that many seconds from now on (the default kSeasonSeconds); the running season
    // ends no later than that from now. From any thread.
    void SetSeasonSeconds(int seconds);
    // The league points a club starts with (the league table's by default). Before Start.
    void SetStartPoints(int points) { defPoint = points; }
    // The win reward a club's finished tutorial match leaves to take in the league, given once per
    // club (a later call gives nothing); true when given now. On the server's thread.
    bool GrantTutorialWin(int userKey);
    // The account's tier (a league id), for tests; nothing without league records. From any thread.
    std::optional<int> Tier(int userKey);
    // Whether the account has a league match under way on the match server; none: never.
    std::function<bool(int userKey)> isPlaying;
    // Told of each settlement after its answer, with the wins it settled (the quests follow them).
    std::function<void(ServerConnection& connection, int wins)> onSettled;
    // The seconds now, for the season's end, the win steps' waits and the match ages.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };

    // The points a match moves: a win gains, a loss loses (both more against a stronger
    // opponent, and at least the table's minimum), a draw none.
    static int MatchPoint(int own, int opponent, int result, int winMin, int loseMin, int scale);

  private:
    struct Account {
        int userKey = 0;
        int season = 0;
        bool started = false;
        int points = 0, tier = 0, prevPoints = -1;
        int gauge = 0, winStep = 0;
        bool winHas = false;
        std::int64_t winReadyAt = 0;
    };

    // The league gold an account has been paid in its running limit period.
    struct GoldPeriod {
        std::int64_t start = 0;
        int gold = 0;
    };

    bool EnsureSchema();
    std::optional<GoldPeriod> GoldPeriodOf(int userKey, const LeagueData& league);
    // The share of `gold` the league's limit still allows this period, counted into it.
    int CountAgainstLimit(int userKey, const LeagueData& league, int gold);
    // The running season; once its days are over the next one begins (the seasons missed while
    // the server was down are passed over).
    int CurrentSeason();
    std::int64_t SeasonEndsAt();
    int seasonSeconds = kSeasonSeconds;
    std::optional<Account> Find(int userKey);
    bool Store(const Account& account);
    int Pending(int userKey);
    // The points of the account's matches not yet settled.
    int PendingPoints(int userKey);
    Net::LeagueMessages::LeagueState StateOf(const std::optional<Account>& account, int userKey);
    Net::LeagueMessages::LeagueInfo InfoOf(int userKey);
    const LeagueData* LeagueOf(int point) const;
    std::optional<Net::LeagueMessages::LeagueUser> UserOf(int userKey, int points);
    int GrantBox(int userKey, int itemID);

    void OnLeague(ServerConnection& connection);
    void OnStart(ServerConnection& connection);
    void OnEnd(ServerConnection& connection);
    void OnMatchOver(ServerConnection& connection);
    void OnWinReward(ServerConnection& connection);
    void OnWinGauge(ServerConnection& connection);
    void OnRanker(ServerConnection& connection, PacketRead& body);
    void OnHistory(ServerConnection& connection);
    void OnHistoryLineup(ServerConnection& connection, PacketRead& body);

    GameServer& server;
    ItemService* items;
    std::vector<LeagueData> leagues;
    std::vector<LeagueWinRewardData> winRewards;
    int defPoint = 1000, resetPoint = 1000, recordCount = 10, matchScale = 1000, winMin = 10, loseMin = -5;
    bool schemaReady = false;
};
