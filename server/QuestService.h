#pragma once
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

#include "net/QuestMessages.h"
#include "server/MatchRecord.h"
#include "tables/QuestData.h"

class GameServer;
class ItemService;
class PacketRead;
class ServerConnection;

// The lobby's quests on the local server, kept per account in tables of their own. An account's
// first quest request gives it the time quests (the built-in quest rows of type 0, whose value is
// the wait in seconds, running one after another) and the first normal quests of the quest table.
// A collected quest is replaced: a time quest by the same one at the end of the chain, a normal
// quest by the next normal row the account does not hold, available after an hour. One normal
// quest may be exchanged for another when the account's exchange wait is over; the wait then
// starts again. Settled league wins advance the win quests (type 1) that are available, and the
// counts of the matches the account finished since its last settlement advance the quests of
// their kinds (2 hits, 3 home runs, 4 strike-outs, 5 steals, 6 shut-outs); the account is told
// with E_QUEST_PROGRESS.
//
// Results: R_QUEST_REWARD 1 no such quest of the account, 2 not complete, 3 the change could not
// be stored; R_QUEST_REFRESH 1 no such normal quest, 2 the exchange wait is not over, 3 the quest
// is complete, 4 the change could not be stored.
class QuestService {
  public:
    static constexpr int kTimeQuestType = 0;
    static constexpr int kWinQuestType = 1;
    static constexpr int kHitQuestType = 2;
    static constexpr int kHomeRunQuestType = 3;
    static constexpr int kStrikeOutQuestType = 4;
    static constexpr int kStealQuestType = 5;
    static constexpr int kShutOutQuestType = 6;
    static constexpr int kNormalQuestCount = 3;
    static constexpr int kNormalWaitSeconds = 3600;
    static constexpr int kRefreshSeconds = 6 * 3600;

    // Reads the quest table on the calling thread and registers the handlers (before Start);
    // rewards are given through `items`.
    QuestService(GameServer& server, ItemService& items);

    // A settlement of the connection's account with the league wins it settled: its available
    // win quests advance, and so do the others by the counts kept since the last settlement; on
    // the server's thread.
    void OnLeagueWins(ServerConnection& connection, int wins);
    // A finished match's counts for one of its accounts (a shut-out is a win the opponent did not
    // score in), kept until the account's next settlement; on the server's thread.
    void OnMatchStats(int userKey, const MatchRecord::Stats& stats, bool shutOut);

    // The seconds now, for the quests' waits.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };

  private:
    struct Quest {
        int uid = 0;
        bool timed = false;
        int questID = 0;
        int current = 0;
        int max = 0;
        std::int64_t readyAt = 0;  // a time quest's reward, a normal quest's availability
    };

    bool EnsureSchema();
    std::vector<Quest> Load(int userKey);
    bool Insert(int userKey, bool timed, const QuestTBLRows::QuestData& row, std::int64_t readyAt);
    // Gives a new account its quests; false when they cannot be stored.
    bool Provide(int userKey);
    std::int64_t RefreshAt(int userKey);
    // The next normal row after `after` (in table order, wrapping) that the account does not hold.
    const QuestTBLRows::QuestData* NextNormal(const std::vector<Quest>& held, int after) const;
    const QuestTBLRows::QuestData* Row(int questID) const;

    void OnList(ServerConnection& connection);
    void OnReward(ServerConnection& connection, PacketRead& body);
    void OnRefresh(ServerConnection& connection, PacketRead& body);

    GameServer& server;
    ItemService& items;
    std::vector<QuestTBLRows::QuestData> rows;
    bool schemaReady = false;
};
