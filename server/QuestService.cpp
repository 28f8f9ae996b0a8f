#include "server/QuestService.h"

#include <algorithm>
#include <map>

#include "net/MessageBody.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ItemService.h"
#include "server/ServerConnection.h"
#include "tables/QuestTBL.h"

namespace {

using Net::Body;
using namespace Net::QuestMessages;
using Statement = AccountStore::Statement;

constexpr std::uint8_t kNoQuest = 1, kNotComplete = 2, kRewardNotStored = 3;
constexpr std::uint8_t kRefreshWaiting = 2, kRefreshComplete = 3, kRefreshNotStored = 4;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS quest_list (quest_uid INTEGER PRIMARY KEY AUTOINCREMENT,"
    " user_key INTEGER NOT NULL, timed INTEGER NOT NULL, quest_id INTEGER NOT NULL,"
    " current INTEGER NOT NULL, max INTEGER NOT NULL, ready_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS quest_accounts (user_key INTEGER PRIMARY KEY, refresh_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS quest_pending (user_key INTEGER NOT NULL, quest_type INTEGER NOT NULL,"
    " amount INTEGER NOT NULL, PRIMARY KEY (user_key, quest_type))";

int SecondsLeft(std::int64_t at, std::time_t now) {
    return static_cast<int>(std::max<std::int64_t>(0, at - now));
}

}  // namespace

QuestService::QuestService(GameServer& server, ItemService& items) : server(server), items(items) {
    // The table is read here, once: the server's thread never reads the process's tables.
    const bool load = QuestTBL::Inst().count() == 0 && QuestTBL::Inst().Initialize();
    for (const auto& [id, row] : QuestTBL::Inst().dicData) rows.push_back(row);
    if (load) QuestTBL::Inst().Destroy();
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_QUEST),
                  [this](ServerConnection& c, const Frame&, PacketRead&) { OnList(c); });
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_QUEST_REWARD),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnReward(c, body); });
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_QUEST_REFRESH),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnRefresh(c, body); });
}

bool QuestService::EnsureSchema() {
    if (schemaReady) return true;
    std::string error;
    schemaReady = server.accounts().Exec(kSchema, error);
    if (!schemaReady) server.Log("the quests cannot be stored: " + error);
    return schemaReady;
}

const QuestTBL::QuestData* QuestService::Row(int questID) const {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.questID == questID; });
    return it != rows.end() ? &*it : nullptr;
}

std::vector<QuestService::Quest> QuestService::Load(int userKey) {
    std::vector<Quest> list;
    Statement select(server.accounts().database(),
                     "SELECT quest_uid, timed, quest_id, current, max, ready_at FROM quest_list"
                     " WHERE user_key = ?1 ORDER BY quest_uid");
    select.Bind(1, userKey);
    while (select.Step() == SQLITE_ROW)
        list.push_back({select.Int(0), select.Int(1) != 0, select.Int(2), select.Int(3), select.Int(4),
                        select.Int64(5)});
    return list;
}

bool QuestService::Insert(int userKey, bool timed, const QuestTBL::QuestData& row, std::int64_t readyAt) {
    Statement insert(server.accounts().database(),
                     "INSERT INTO quest_list (user_key, timed, quest_id, current, max, ready_at)"
                     " VALUES (?1, ?2, ?3, 0, ?4, ?5)");
    insert.Bind(1, userKey).Bind(2, timed ? 1 : 0).Bind(3, row.questID).Bind(4, std::max(0, row.questValue));
    insert.Bind(5, readyAt);
    return insert.Step() == SQLITE_DONE;
}

const QuestTBL::QuestData* QuestService::NextNormal(const std::vector<Quest>& held, int after) const {
    std::vector<const QuestTBL::QuestData*> normal;
    for (const auto& row : rows)
        if (row.questType != kTimeQuestType) normal.push_back(&row);
    if (normal.empty()) return nullptr;
    auto start =
        std::find_if(normal.begin(), normal.end(), [&](const auto* r) { return r->questID == after; });
    const std::size_t first = start == normal.end() ? 0 : (start - normal.begin() + 1) % normal.size();
    for (std::size_t i = 0; i < normal.size(); ++i) {
        const QuestTBL::QuestData* candidate = normal[(first + i) % normal.size()];
        const bool taken = std::any_of(held.begin(), held.end(), [&](const Quest& q) {
            return !q.timed && q.questID == candidate->questID;
        });
        if (!taken) return candidate;
    }
    return nullptr;
}

bool QuestService::Provide(int userKey) {
    AccountStore::Transaction change(server.accounts().database());
    if (!change.ok()) return false;
    const std::time_t now = clock();
    std::int64_t readyAt = now;
    std::vector<Quest> held;
    for (const auto& row : rows) {
        if (row.questType != kTimeQuestType) continue;
        readyAt += std::max(0, row.questValue);
        if (!Insert(userKey, true, row, readyAt)) return false;
    }
    for (int i = 0; i < kNormalQuestCount; ++i) {
        const QuestTBL::QuestData* row = NextNormal(held, held.empty() ? 0 : held.back().questID);
        if (!row) break;
        if (!Insert(userKey, false, *row, now)) return false;
        held.push_back({0, false, row->questID, 0, row->questValue, now});
    }
    Statement account(server.accounts().database(),
                      "INSERT OR IGNORE INTO quest_accounts (user_key, refresh_at) VALUES (?1, 0)");
    return account.Bind(1, userKey).Step() == SQLITE_DONE && change.Commit();
}

std::int64_t QuestService::RefreshAt(int userKey) {
    Statement select(server.accounts().database(),
                     "SELECT refresh_at FROM quest_accounts WHERE user_key = ?1");
    return select.Bind(1, userKey).Step() == SQLITE_ROW ? select.Int64(0) : 0;
}

void QuestService::OnList(ServerConnection& connection) {
    QuestList answer;
    const int userKey = connection.userKey;
    if (userKey != 0 && EnsureSchema()) {
        std::vector<Quest> quests = Load(userKey);
        if (quests.empty() && Provide(userKey)) quests = Load(userKey);
        const std::time_t now = clock();
        answer.refreshRemainSecond = SecondsLeft(RefreshAt(userKey), now);
        for (const Quest& q : quests) {
            const int left = SecondsLeft(q.readyAt, now);
            if (q.timed)
                answer.timeQuest.push_back({q.uid, q.questID, std::max(0, q.max - left), q.max, left});
            else
                answer.normalQuest.push_back({q.uid, q.questID, q.current, q.max, left});
        }
    }
    connection.Send(PROTOCOL_TYPE::A_QUEST, Body(answer));
}

void QuestService::OnReward(ServerConnection& connection, PacketRead& body) {
    QuestReward answer;
    answer.questUID = body.ReadInt32();
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        connection.Send(PROTOCOL_TYPE::A_QUEST_REWARD, Body(answer));
    };
    const int userKey = connection.userKey;
    if (userKey == 0 || !EnsureSchema()) return reply(kNoQuest);
    AccountStore& store = server.accounts();
    AccountStore::Transaction change(store.database());
    if (!change.ok()) return reply(kRewardNotStored);
    std::vector<Quest> quests = Load(userKey);
    auto quest =
        std::find_if(quests.begin(), quests.end(), [&](const Quest& q) { return q.uid == answer.questUID; });
    if (quest == quests.end()) return reply(kNoQuest);
    const std::time_t now = clock();
    const bool complete = quest->readyAt <= now && (quest->timed || quest->current >= quest->max);
    const QuestTBL::QuestData* row = Row(quest->questID);
    if (!complete || !row) return reply(kNotComplete);

    Statement remove(store.database(), "DELETE FROM quest_list WHERE quest_uid = ?1");
    if (remove.Bind(1, quest->uid).Step() != SQLITE_DONE) return reply(kRewardNotStored);
    bool replaced = true;
    if (quest->timed) {
        std::int64_t last = now;
        for (const Quest& q : quests)
            if (q.timed && q.uid != quest->uid) last = std::max(last, q.readyAt);
        replaced = Insert(userKey, true, *row, last + std::max(0, row->questValue));
    } else if (const QuestTBL::QuestData* next = NextNormal(quests, quest->questID)) {
        replaced = Insert(userKey, false, *next, now + kNormalWaitSeconds);
    }
    std::optional<AccountStore::Club> club = store.FindClub(userKey);
    if (!replaced || !club) return reply(kRewardNotStored);
    PacketRead gameReader(club->gameData), cardReader(club->cardData);
    Net::AccountMessages::GameData game = Net::AccountMessages::GameData::Read(gameReader);
    Net::AccountMessages::CardData cards = Net::AccountMessages::CardData::Read(cardReader);
    std::optional<int> key = items.Give(userKey, row->rewardItemID, row->rewardItemCount, game, cards);
    PacketWriter gameBody, cardBody;
    if (!key || !game.Write(gameBody) || !cards.Write(cardBody) ||
        !store.WriteClub(userKey, {gameBody.Bytes(), cardBody.Bytes(), club->blocked}) || !change.Commit())
        return reply(kRewardNotStored);
    answer.itemBoxKey = *key;
    reply(0);
}

void QuestService::OnRefresh(ServerConnection& connection, PacketRead& body) {
    QuestRefresh answer;
    answer.questUID = body.ReadInt32();
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        connection.Send(PROTOCOL_TYPE::A_QUEST_REFRESH, Body(answer));
    };
    const int userKey = connection.userKey;
    if (userKey == 0 || !EnsureSchema()) return reply(kNoQuest);
    AccountStore::Transaction change(server.accounts().database());
    if (!change.ok()) return reply(kRefreshNotStored);
    const std::time_t now = clock();
    const std::int64_t refreshAt = RefreshAt(userKey);
    answer.refreshSecond = SecondsLeft(refreshAt, now);
    std::vector<Quest> quests = Load(userKey);
    auto quest = std::find_if(quests.begin(), quests.end(),
                              [&](const Quest& q) { return q.uid == answer.questUID && !q.timed; });
    if (quest == quests.end()) return reply(kNoQuest);
    if (refreshAt > now) return reply(kRefreshWaiting);
    if (quest->current >= quest->max) return reply(kRefreshComplete);
    const QuestTBL::QuestData* next = NextNormal(quests, quest->questID);
    if (!next) return reply(kRefreshNotStored);
    Statement update(server.accounts().database(),
                     "UPDATE quest_list SET quest_id = ?2, current = 0, max = ?3 WHERE quest_uid = ?1");
    Statement account(server.accounts().database(),
                      "INSERT INTO quest_accounts (user_key, refresh_at) VALUES (?1, ?2)"
                      " ON CONFLICT (user_key) DO UPDATE SET refresh_at = ?2");
    update.Bind(1, quest->uid).Bind(2, next->questID).Bind(3, std::max(0, next->questValue));
    account.Bind(1, userKey).Bind(2, static_cast<std::int64_t>(now + kRefreshSeconds));
    if (update.Step() != SQLITE_DONE || account.Step() != SQLITE_DONE || !change.Commit())
        return reply(kRefreshNotStored);
    answer.questID = next->questID;
    answer.maxValue = std::max(0, next->questValue);
    answer.refreshSecond = kRefreshSeconds;
    reply(0);
}

void QuestService::OnLeagueWins(ServerConnection& connection, int wins) {
    const int userKey = connection.userKey;
    if (userKey == 0 || !EnsureSchema()) return;
    sqlite3* db = server.accounts().database();
    AccountStore::Transaction change(db);
    if (!change.ok()) return;
    std::map<int, int> gained;
    if (wins > 0) gained[kWinQuestType] = wins;
    {
        Statement pending(db, "SELECT quest_type, amount FROM quest_pending WHERE user_key = ?1");
        pending.Bind(1, userKey);
        while (pending.Step() == SQLITE_ROW) gained[pending.Int(0)] += pending.Int(1);
    }
    if (gained.empty()) return;
    QuestProgress progress;
    const std::time_t now = clock();
    for (const Quest& q : Load(userKey)) {
        const QuestTBL::QuestData* row = Row(q.questID);
        if (q.timed || !row || q.readyAt > now || q.current >= q.max) continue;
        auto amount = gained.find(row->questType);
        if (amount == gained.end() || amount->second <= 0) continue;
        const int plus = std::min(amount->second, q.max - q.current);
        Statement update(db, "UPDATE quest_list SET current = ?2 WHERE quest_uid = ?1");
        if (update.Bind(1, q.uid).Bind(2, q.current + plus).Step() != SQLITE_DONE) return;
        progress.normal.push_back({q.questID, q.current, plus, q.max});
    }
    Statement clear(db, "DELETE FROM quest_pending WHERE user_key = ?1");
    if (clear.Bind(1, userKey).Step() != SQLITE_DONE || !change.Commit()) return;
    if (!progress.normal.empty()) connection.Send(PROTOCOL_TYPE::E_QUEST_PROGRESS, Body(progress));
}

void QuestService::OnMatchStats(int userKey, const MatchRecord::Stats& stats, bool shutOut) {
    if (userKey == 0 || !EnsureSchema()) return;
    const std::pair<int, int> counts[] = {{kHitQuestType, stats.hits},
                                          {kHomeRunQuestType, stats.homeRuns},
                                          {kStrikeOutQuestType, stats.strikeOuts},
                                          {kStealQuestType, stats.steals},
                                          {kShutOutQuestType, shutOut ? 1 : 0}};
    sqlite3* db = server.accounts().database();
    AccountStore::Transaction change(db);
    if (!change.ok()) return server.Log("quests: a match's counts cannot be kept");
    for (const auto& [type, amount] : counts) {
        if (amount <= 0) continue;
        Statement keep(db,
                       "INSERT INTO quest_pending (user_key, quest_type, amount) VALUES (?1, ?2, ?3)"
                       " ON CONFLICT (user_key, quest_type) DO UPDATE SET amount = amount + ?3");
        if (keep.Bind(1, userKey).Bind(2, type).Bind(3, amount).Step() != SQLITE_DONE)
            return server.Log("quests: a match's counts cannot be kept");
    }
    if (!change.Commit()) server.Log("quests: a match's counts cannot be kept");
}
