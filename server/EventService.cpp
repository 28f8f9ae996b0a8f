/*
 * Runs the lobby's events on the local server: lists them, lets accounts join, keeps their
 * progress and hands out rewards. LoadEvents builds the event list once from a JSON resource and
 * the game tables, and the registered handlers then answer each request from that list and the
 * account's rows in event_state. A handler that changes something opens a transaction, reads a
 * Progress and often a Club inside it, checks the request, writes both back and commits before it
 * answers with success. Leaving early without the commit is how a refusal keeps nothing. Victory
 * events also run through a waiting queue: OnMatchEnter queues, Pair opens a match, RecordMatch
 * notes the result as pending and OnMatchOver settles it.
 */
#include "server/EventService.h"

#include <openssl/rand.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "net/EventMessages.h"
#include "net/MessageBody.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "sdk/StoreReceipt.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ItemService.h"
#include "server/MatchService.h"
#include "server/ServerConnection.h"
#include "tables/EventQuestRewardTBL.h"
#include "tables/EventQuestTBL.h"
#include "tables/EventTBL.h"
#include "tables/ItemTBL.h"
#include "tables/SeasonalEventDefineTBL.h"
#include "tables/SeasonalRewardTBL.h"
#include "tables/SeasonalStepTBL.h"
#include "tables/SlotEventDefineTBL.h"
#include "tables/SlotListTBL.h"
#include "tables/SlotMissionRewardTBL.h"

namespace {

using Net::Body;
using namespace Net::AccountMessages;
using namespace Net::EventMessages;
using Statement = AccountStore::Statement;

// The event types as EventTBL numbers them. LoadEvents drops every event whose type lies outside
// this range, so later code may treat "none of the other three" as a slot event.
constexpr int kVictory = 1, kQuest = 2, kSeason = 3, kSlot = 4;
// Seconds in a day. Dividing the epoch time by it gives a day number that changes at midnight UTC,
// not at local midnight.
constexpr int kDay = 86400;
constexpr int kSearchSeconds = 30;
// The answer to entering the match queue when the account already waits in it.
constexpr std::uint8_t kQueuedAlready = 3;
// The answer shared by the changing handlers when a write or the commit fails, and also when a
// reward could not be given.
constexpr std::uint8_t kNotStored = 6;

// Progress is a set of named integers per account and event, so a new kind of progress needs a new
// name and no new column. Rows with event_uid 0 hold the account's counters that belong to no
// single event. In store_order the order id alone is the key, so an order counts once across all
// accounts.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS event_state (user_key INTEGER NOT NULL, event_uid INTEGER NOT NULL,"
    " name TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (user_key, event_uid, name));"
    "CREATE TABLE IF NOT EXISTS store_order (order_id TEXT PRIMARY KEY, user_key INTEGER NOT NULL,"
    " product TEXT NOT NULL)";

// A missing key or a value that is not an integer reads as 0. An event without a usable uid
// therefore ends up with uid 0, which LoadEvents leaves out.
int Int(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::uint32_t RandomSeed() {
    std::uint32_t seed = 0;
    RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed);
    return seed;
}

// A table the service reads once; left loaded when someone else had loaded it.
template <typename Table, typename Read>
void ReadTable(Read read) {
    // Initialize is tried only on an empty table, and only a table loaded here is destroyed again.
    // Callers must copy what they need inside the callback, since row pointers may be gone once it
    // returns.
    const bool load = Table::Inst().count() == 0 && Table::Inst().Initialize();
    read(Table::Inst());
    if (load) Table::Inst().Destroy();
}

// The club's bodies, read and written back inside the caller's transaction.
struct Club {
    // The row as it was read. Its blocked value is passed back unchanged by Store, while both
    // bodies are written anew from game and cards.
    AccountStore::Club stored;
    GameData game;
    CardData cards;

    // Parses both stored bodies into editable copies, or returns nothing when the account has no
    // club. Changes to the copies reach the database only through Store, so a handler may alter
    // them freely and still refuse.
    static std::optional<Club> Load(AccountStore& store, int userKey) {
        std::optional<AccountStore::Club> club = store.FindClub(userKey);
        if (!club) return std::nullopt;
        PacketRead gameReader(club->gameData), cardReader(club->cardData);
        return Club{*club, GameData::Read(gameReader), CardData::Read(cardReader)};
    }
    // The row is written only after both bodies have been serialized, so a failed body leaves the
    // stored club as it was.
    bool Store(AccountStore& store, int userKey) const {
        PacketWriter gameBody, cardBody;
        return game.Write(gameBody) && cards.Write(cardBody) &&
               store.WriteClub(userKey, {gameBody.Bytes(), cardBody.Bytes(), stored.blocked});
    }
    // Points at the balance inside this copy, so a payment made through it is kept by Store. Type
    // 0 is gold and 1 is cash; another type gives null, which callers treat as being unable to
    // pay.
    int* Money(int type) {
        if (type == 0) return &game.gold;
        if (type == 1) return &game.cash;
        return nullptr;
    }
    // The first entry with this id, or null. The pointer leads into cards.items and must not be
    // used after that list has grown or shrunk.
    CardData::Item* Item(int itemID) {
        for (CardData::Item& item : cards.items)
            if (item.itemID == itemID) return &item;
        return nullptr;
    }
};

}  // namespace

// One account's named values for one event, read in full at construction and written through on
// each Set. Built after the Transaction, it reads and writes within the same change. With event
// uid 0 it holds the account-wide counters, so handlers often use two of these side by side.
class EventService::Progress {
  public:
    Progress(AccountStore& store, int userKey, int eventUID) : store(store), user(userKey), uid(eventUID) {
        Statement rows(store.database(),
                       "SELECT name, value FROM event_state WHERE user_key = ?1 AND event_uid = ?2");
        rows.Bind(1, user).Bind(2, uid);
        while (rows.Step() == SQLITE_ROW) values[rows.Text(0)] = rows.Int(1);
    }
    // A name that was never stored reads as the fallback, 0 unless told otherwise. The handlers
    // count on this: no row means not joined, not taken, no wins, and a new name needs no initial
    // write.
    int Get(const std::string& name, int fallback = 0) const {
        auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
    // Updates the copy in memory first and then the table, so Get sees the new value even if the
    // write failed. The result tells whether the row was stored; a handler that gets false must
    // leave without committing.
    bool Set(const std::string& name, int value) {
        values[name] = value;
        // The upsert rests on the table's primary key: the first Set of a name inserts its row and
        // later ones overwrite the value.
        Statement set(store.database(),
                      "INSERT INTO event_state (user_key, event_uid, name, value) VALUES (?1, ?2, ?3, ?4)"
                      " ON CONFLICT (user_key, event_uid, name) DO UPDATE SET value = ?4");
        return set.Bind(1, user).Bind(2, uid).Bind(3, name).Bind(4, value).Step() == SQLITE_DONE;
    }
    bool joined() const { return Get("joined") != 0; }

  private:
    AccountStore& store;
    int user, uid;
    std::map<std::string, int> values;
};

// The start time is taken before the handlers are registered, and the events are loaded by then
// too, so a request finds both in place.
EventService::EventService(GameServer& server, ItemService* items)
    : server(server), items(items), now([] { return std::time(nullptr); }), random(RandomSeed()) {
    started = now();
    LoadEvents();
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT), &EventService::OnList);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_JOIN), &EventService::OnJoin);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_INFO), &EventService::OnInfo);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_MATCH_ENTER), &EventService::OnMatchEnter);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_MATCH_EXIT), &EventService::OnMatchExit);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_MATCHOVER), &EventService::OnMatchOver);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_REWARD_QUEST), &EventService::OnRewardQuest);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_REWARD_VICTORY), &EventService::OnRewardVictory);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_COMPLETE), &EventService::OnComplete);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_RESET_CHALLANGE), &EventService::OnReset);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_UPDATE_SEASON), &EventService::OnSeasonUpdate);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_REWARD_SEASON), &EventService::OnSeasonReward);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_SPECIAL_UNLOCK_SEASON),
       &EventService::OnSpecialUnlock);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_UPDATE_SLOT), &EventService::OnSpin);
    On(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_EVENT_STACKREWARD_SLOT), &EventService::OnStackReward);
}

// Turns a member function into a server handler. The stored lambda holds this service's pointer,
// so the service has to outlive the handling of requests.
void EventService::On(std::uint16_t type, Handler handler) {
    server.Handle(
        SERVER_TYPE::GSERVER, type,
        [this, handler](ServerConnection& c, const Frame&, PacketRead& body) { (this->*handler)(c, body); });
}

// The start time is taken again from the new clock. Without that, Elapsed would subtract a time of
// the old clock from one of the new, and every event's start and end would shift.
void EventService::SetClock(Clock clock) {
    now = std::move(clock);
    started = now();
}

// Makes the rolls repeatable. The lambda refers to the parameter itself, so it relies on Call
// having run it by the time it returns.
void EventService::Seed(std::uint32_t seed) {
    server.Call([&] { random.seed(seed); });
}

// Builds the list in stages whose order matters. The uids come first, then EventTBL gives each
// event its type, then events without a valid type go, and only then are rewards, steps and prizes
// attached, some of them depending on the type. Values are copied out of the tables, so nothing
// here refers to them afterwards.
void EventService::LoadEvents() {
    const std::optional<std::string> text = engine::Resources::LoadText("server/Events");
    // Parsing without exceptions turns malformed text into a discarded value. It is not an object,
    // so missing and malformed text both end in the log line below.
    const nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    auto entries = list.is_object() ? list.find("events") : list.end();
    if (!list.is_object() || entries == list.end() || !entries->is_array()) {
        server.Log("the event list \"server/Events\" is missing or malformed: no event is announced");
        return;
    }
    for (const nlohmann::json& entry : *entries) {
        Event e;
        e.uid = Int(entry, "uid");
        e.tid = Int(entry, "tid");
        e.startSeconds = Int(entry, "startSeconds");
        e.endSeconds = Int(entry, "endSeconds");
        // Uid 0 is reserved for the account-wide counters, so an event with it would mix its
        // progress with them. Of two events with the same uid the first one stays.
        if (e.uid <= 0 || Find(e.uid)) {
            server.Log("the event list has an event without an id or with a repeated one: left out");
            continue;
        }
        events.push_back(e);
    }
    ReadTable<EventTBL>([&](EventTBL& table) {
        for (Event& e : events)
            if (const EventTBL::EventData* row = table.dicData.Find(e.tid)) {
                e.type = static_cast<int>(row->type);
                e.challengeCount = row->challengeCount;
                e.finalItemID = row->rewardItemTID;
                e.finalItemCount = row->rewardItemCount;
                e.resetMoneyType = static_cast<int>(row->resetMoneyType);
                e.resetCost = row->resetMoneyAmount;
            }
    });
    // An event without a row in the table is caught here by its type, as is one whose row names a
    // type this service does not handle.
    std::erase_if(events, [&](const Event& e) {
        if (e.type >= kVictory && e.type <= kSlot) return false;
        server.Log("the event list names event " + std::to_string(e.tid) +
                   ", which the event table lacks: left out");
        return true;
    });
    // The quest types are copied into a map of their own because EventQuestTBL may be unloaded
    // again before the reward table is read. A quest that it does not list gets type 0.
    std::map<int, int> questTypes;
    ReadTable<EventQuestTBL>([&](EventQuestTBL& table) {
        for (const auto& [id, row] : table.dicData) questTypes[id] = row.questType;
    });
    // The reward's key is what a client names when it claims: the quest's id in a quest event, the
    // number of wins in a victory event. The goal is the table's value in both.
    ReadTable<EventQuestRewardTBL>([&](EventQuestRewardTBL& table) {
        for (Event& e : events)
            if (const auto* rows = table.dicData.Find(e.tid))
                for (const auto& row : rows->lstData)
                    e.rewards.push_back({e.type == kQuest ? row.eventQuestTID : row.eventQuestValue,
                                         row.eventQuestValue, row.rewardItemTID, row.rewardItemCount,
                                         questTypes[row.eventQuestTID]});
    });
    ReadTable<SeasonalEventDefineTBL>([&](SeasonalEventDefineTBL& table) {
        for (Event& e : events)
            if (const SeasonalEventDefineData* row = table.dicData.Find(e.tid)) {
                e.normalItemID = row->normalItemID;
                e.normalCost = row->normalCost;
                e.specialItemID = row->specialItemID;
                e.specialCost = row->specialCost;
            }
    });
    // Steps keep the table's order, which later code relies on: the last one is taken as the end
    // of the track, and the search for the next step takes the first that is not yet reached.
    ReadTable<SeasonalStepTBL>([&](SeasonalStepTBL& table) {
        for (Event& e : events)
            if (const SeasonalStepListData* rows = table.dicData.Find(e.tid))
                for (const SeasonalStepData& row : rows->lstData) {
                    Step step{row.stepNo, row.totalPoint, {}, {}, {}, {}};
                    for (const ProbabilityData& p : row.lstNormalProbability)
                        step.normal.push_back({p.point, p.rate});
                    for (const ProbabilityData& p : row.lstSpecialProbability)
                        step.special.push_back({p.point, p.rate});
                    e.steps.push_back(step);
                }
    });
    // Has to follow the reading of the steps, since rewards are attached to steps that exist
    // already, matched by step number. A reward row for a step that is not there is passed over.
    ReadTable<SeasonalRewardTBL>([&](SeasonalRewardTBL& table) {
        for (Event& e : events)
            if (const SeasonalRewardListData* rows = table.dicData.Find(e.tid))
                for (const SeasonalRewardData& row : rows->lstData)
                    for (Step& step : e.steps)
                        if (step.stepNo == row.stepNo) {
                            step.normalReward = {row.stepNo, 0, row.norRewardInfo.itemID,
                                                 row.norRewardInfo.itemCount, 0};
                            step.specialReward = {row.stepNo, 0, row.spcRewardInfo.itemID,
                                                  row.spcRewardInfo.itemCount, 0};
                        }
    });
    ReadTable<SlotEventDefineTBL>([&](SlotEventDefineTBL& table) {
        for (Event& e : events)
            if (const SlotEventDefineData* row = table.dicData.Find(e.tid)) {
                e.freeCount = row->freeCount;
                e.useGold = row->useGold;
                e.maxGoldCount = row->MaxGoldCount;
                e.useDia = row->useDia;
                e.limitPlay = row->limitPlay;
            }
    });
    // The prize's slot number is both its place on the machine and its identity in the stored
    // "slot:" counts.
    ReadTable<SlotListTBL>([&](SlotListTBL& table) {
        for (Event& e : events)
            if (const SlotListTBL::SlotList* rows = table.dicData.Find(e.tid))
                for (const SlotListData& row : rows->lstData)
                    e.prizes.push_back({row.slotNum, row.itemUID, row.itemCount, row.probability});
    });
    // Slot events use the same reward list in another sense: the key is the step, claimed in turn,
    // and the goal is the number of spins it takes. The last row's goal is later sent as the
    // maximum, so the table's order counts here too.
    ReadTable<SlotMissionRewardTBL>([&](SlotMissionRewardTBL& table) {
        for (Event& e : events)
            if (const auto* rows = table.dicData.Find(e.tid))
                for (const SlotMissionRewardData& row : rows->lstData)
                    e.rewards.push_back({row.step, row.stepCount, row.itemID, row.itemCount, 0});
    });
    // Remembers which items stand for a balance rather than for something held. The number stored
    // is the one Club::Money takes, so paying with such an item lowers gold or cash.
    ReadTable<ItemTBL>([&](ItemTBL& table) {
        for (const auto& [id, row] : table.dicData)
            if (row.itemEffectType == ItemEffectType::Gold || row.itemEffectType == ItemEffectType::Dia)
                moneyItems[id] = static_cast<int>(row.itemEffectType);
    });
}

// Null when no event has this uid. The pointer leads into the event list, which LoadEvents fills
// before requests are handled.
const EventService::Event* EventService::Find(int uid) const {
    for (const Event& e : events)
        if (e.uid == uid) return &e;
    return nullptr;
}

// Event times are relative: they count from the service's start, or from the last SetClock, and
// not from a calendar date. After a restart the schedule begins again, while the stored progress
// remains.
int EventService::Elapsed() const { return static_cast<int>(now() - started); }

// 0 before the start, 1 while running, 2 once over. The start second belongs to the event and the
// end second does not: with start 0 and end 3600, second 3599 gives 1 and second 3600 gives 2.
std::uint8_t EventService::State(const Event& e) const {
    const int elapsed = Elapsed();
    if (elapsed < e.startSeconds) return 0;
    return elapsed < e.endSeconds ? 1 : 2;
}

// Creates the tables on first need and remembers success only, so after a failure the next request
// tries again.
bool EventService::EnsureSchema() {
    if (schemaReady) return true;
    std::string error;
    schemaReady = server.accounts().Exec(kSchema, error);
    if (!schemaReady) server.Log("the events' progress cannot be stored: " + error);
    return schemaReady;
}

// Adds one to an account-wide counter. These counters are not reset when an event is joined;
// OnJoin notes their values instead, and so several events can measure the same activity
// separately. The types counted here are 1 a match played, 2 a match won, 3 a season step paid for
// and 4 a slot spin.
void EventService::Count(Progress& counters, int questType) {
    const std::string name = "count:" + std::to_string(questType);
    counters.Set(name, counters.Get(name) + 1);
}

// What was done since joining: the counter now less its value at the join, kept between 0 and the
// goal. With a base of 10 and a goal of 5, a counter of 12 gives 2 and a counter of 20 gives 5.
int EventService::QuestValue(Progress& progress, Progress& counters, const Reward& quest) const {
    const std::string name = "count:" + std::to_string(quest.questType);
    return std::clamp(counters.Get(name) - progress.Get("base:" + std::to_string(quest.questType)), 0,
                      quest.goal);
}

// The last step whose total is met, or 0 before the first. With totals of 10, 30 and 60 for steps
// 1 to 3, 35 points give step 2 and 9 points give 0.
int EventService::SeasonStepReached(const Event& e, int totalPoint) const {
    int reached = 0;
    for (const Step& step : e.steps)
        if (totalPoint >= step.totalPoint) reached = step.stepNo;
    return reached;
}

// Draws one entry with a chance proportional to its rate, so the rates need not add up to any
// fixed sum. With rates 20, 30 and 50 a draw of 45 leaves 25 after the first entry and -5 after
// the second, which is chosen. A negative rate counts as 0.
int EventService::Roll(const std::vector<Chance>& chances) {
    int total = 0;
    for (const Chance& c : chances) total += std::max(0, c.rate);
    // The distribution needs a range that is not empty. Without any positive rate the result is 0,
    // and both callers put something else in its place.
    if (total <= 0) return 0;
    int draw = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (const Chance& c : chances) {
        draw -= std::max(0, c.rate);
        if (draw < 0) return c.point;
    }
    return 0;
}

// Notes a finished match for one side without touching its wins yet: pending becomes 2 for a win
// and 1 for a defeat or a draw. The wins and the spent challenge follow when the client reports
// the end in OnMatchOver. The quest counters, in contrast, move at once.
void EventService::RecordMatch(int userKey, int eventUID, bool won) {
    server.Call([&] {
        if (!EnsureSchema()) return;
        AccountStore::Transaction change(server.accounts().database());
        Progress progress(server.accounts(), userKey, eventUID);
        Progress counters(server.accounts(), userKey, 0);
        progress.Set("pending", won ? 2 : 1);
        Count(counters, 1);
        if (won) Count(counters, 2);
        change.Commit();
    });
}

// All events are announced, even to a connection without an account. The joined list and the
// progress in it need an account and a usable table.
void EventService::OnList(ServerConnection& c, PacketRead&) {
    EventList list;
    const bool stored = c.userKey != 0 && EnsureSchema();
    for (const Event& e : events) {
        const int elapsed = Elapsed();
        // Both times are seconds from now and stop at 0, so a running event shows 0 to its start
        // and an event that is over shows 0 for both.
        list.events.push_back({e.uid, e.tid, State(e), std::max(0, e.startSeconds - elapsed),
                               std::max(0, e.endSeconds - elapsed)});
        if (!stored) continue;
        Progress progress(server.accounts(), c.userKey, e.uid);
        if (!progress.joined()) continue;
        // Tells the client that a match result waits to be settled. If several events have one,
        // the last in the list is named.
        if (progress.Get("pending") != 0) list.enterEventUID = e.uid;
        int maxCount = 0, currCount = 0;
        // Each type measures progress differently: wins against the highest wins asked for, quests
        // rewarded against all quests, the step reached against the number of steps, and spins
        // against the goal of the last reward.
        switch (e.type) {
            case kVictory:
                for (const Reward& r : e.rewards) maxCount = std::max(maxCount, r.key);
                currCount = progress.Get("wins");
                break;
            case kQuest:
                maxCount = static_cast<int>(e.rewards.size());
                currCount = progress.Get("taken");
                break;
            case kSeason:
                maxCount = static_cast<int>(e.steps.size());
                currCount = SeasonStepReached(e, progress.Get("total"));
                break;
            default:
                maxCount = e.rewards.empty() ? 0 : e.rewards.back().goal;
                currCount = progress.Get("stack");
        }
        list.joined.push_back(
            {e.uid, e.tid, maxCount, currCount, static_cast<std::uint8_t>(progress.Get("complete"))});
    }
    c.Send(PROTOCOL_TYPE::A_EVENT, Body([&](PacketWriter& w) { list.Write(w); }));
}

// Answers 1 for no account or an unknown event, 2 for an event that is not running, 3 for one
// joined already and 6 when the join could not be stored.
void EventService::OnJoin(ServerConnection& c, PacketRead& body) {
    const EventRequest request = EventRequest::Read(body, false);
    JoinAnswer answer{0, request.eventUID};
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        c.Send(PROTOCOL_TYPE::A_EVENT_JOIN, Body([&](PacketWriter& w) { answer.Write(w); }));
    };
    const Event* e = Find(request.eventUID);
    if (c.userKey == 0 || !e) return reply(1);
    if (State(*e) != 1) return reply(2);
    if (!EnsureSchema()) return reply(kNotStored);
    AccountStore::Transaction change(server.accounts().database());
    Progress progress(server.accounts(), c.userKey, e->uid);
    if (progress.joined()) return reply(3);
    Progress counters(server.accounts(), c.userKey, 0);
    bool ok = progress.Set("joined", 1) && progress.Set("challenges", e->challengeCount);
    // Notes the counters as they stand so that only what is done from now on counts for the
    // quests. The range has to cover every type passed to Count; a type left out would have a base
    // of 0, and everything the account did before would count as well.
    for (int type = 1; type <= 4; ++type)
        ok =
            ok && progress.Set("base:" + std::to_string(type), counters.Get("count:" + std::to_string(type)));
    if (!ok || !change.Commit()) return reply(kNotStored);
    reply(0);
}

// Sends the complete info message even on a refusal, with the result code and zeros for the
// progress, since the client still expects a message of the event's kind. The code is 1 for no
// account, an unknown event or no usable table, and 2 for an event not joined.
void EventService::OnInfo(ServerConnection& c, PacketRead& body) {
    const EventRequest request = EventRequest::Read(body, false);
    const Event* e = Find(request.eventUID);
    std::uint8_t result = 0;
    if (c.userKey == 0 || !e || !EnsureSchema()) result = 1;
    // Filled only when there is an account and an event to read for. The counters are needed for
    // quest values.
    std::optional<Progress> progress, counters;
    if (result == 0) {
        progress.emplace(server.accounts(), c.userKey, e->uid);
        counters.emplace(server.accounts(), c.userKey, 0);
        if (!progress->joined()) result = 2;
    }
    // An unknown event has no type, so it is answered in the quest layout. That also means that e
    // is not null once the code below has passed the victory and quest branch.
    const int type = e ? e->type : kQuest;
    const int uid = e ? e->uid : request.eventUID, tid = e ? e->tid : 0;
    const int remainEnd = e ? std::max(0, e->endSeconds - Elapsed()) : 0;
    // Gives 0 on any refusal without looking at progress, which may be empty then. The same guard
    // is in taken below.
    auto get = [&](const char* name) { return result == 0 ? progress->Get(name) : 0; };
    auto taken = [&](int key) { return result == 0 && progress->Get("taken:" + std::to_string(key)) != 0; };
    if (type == kVictory || type == kQuest) {
        InfoAnswer answer;
        answer.result = result;
        answer.matchOver = get("pending") != 0;
        answer.uid = uid;
        answer.tid = tid;
        answer.challengeRemainCount = get("challenges");
        answer.complete = static_cast<std::uint8_t>(get("complete"));
        answer.remainEnd = remainEnd;
        // Both arms of the choice yield a temporary list, a copy of the rewards or an empty one,
        // which lives until the loop ends.
        for (const Reward& r : e ? e->rewards : std::vector<Reward>{}) {
            if (type == kVictory) {
                answer.maxCount = std::max(answer.maxCount, r.key);
                answer.victories.push_back({r.key, static_cast<std::uint8_t>(taken(r.key))});
            } else {
                answer.quests.push_back({r.key, r.goal, result == 0 ? QuestValue(*progress, *counters, r) : 0,
                                         static_cast<std::uint8_t>(taken(r.key))});
            }
        }
        if (type == kVictory) {
            answer.currCount = get("wins");
            c.Send(PROTOCOL_TYPE::A_EVENT_INFO_VICTORY,
                   Body([&](PacketWriter& w) { answer.WriteVictory(w); }));
        } else {
            // For quests the progress shown is how many rewards were taken, not how many quests
            // were fulfilled.
            answer.maxCount = static_cast<int>(answer.quests.size());
            answer.currCount = get("taken");
            c.Send(PROTOCOL_TYPE::A_EVENT_INFO_QUEST, Body([&](PacketWriter& w) { answer.WriteQuest(w); }));
        }
        return;
    }
    if (type == kSeason) {
        SeasonInfoAnswer answer;
        answer.result = result;
        answer.uid = uid;
        answer.tid = tid;
        answer.specialStep = get("special");
        answer.totalPoint = get("total");
        answer.complete = static_cast<std::uint8_t>(get("complete"));
        answer.remainEnd = remainEnd;
        const int reached = SeasonStepReached(*e, answer.totalPoint);
        for (const Step& step : e->steps) {
            // The state of one track's reward: 2 taken, 1 step reached, 0 not yet. For the special
            // track 1 speaks of the points alone; whether the track is unlocked is told by
            // specialStep.
            auto state = [&](const char* track) -> std::uint8_t {
                if (result == 0 && progress->Get(std::string(track) + std::to_string(step.stepNo)) != 0)
                    return 2;
                return step.stepNo <= reached ? 1 : 0;
            };
            answer.steps.push_back(
                {static_cast<std::uint8_t>(step.stepNo), state("normal:"), state("special:")});
        }
        c.Send(PROTOCOL_TYPE::A_EVENT_INFO_SEASON, Body([&](PacketWriter& w) { answer.Write(w); }));
        return;
    }
    // Only slot events get here.
    SlotInfoAnswer answer;
    answer.result = result;
    answer.uid = uid;
    answer.tid = tid;
    answer.maxCount = e->rewards.empty() ? 0 : e->rewards.back().goal;
    answer.stackCount = get("stack");
    answer.remainEnd = remainEnd;
    // The day's counts are valid only together with the day they were stored for. On a new day
    // they are shown as 0 without a write; the next spin stores the new day.
    const bool today = get("day") == static_cast<int>(now() / kDay);
    answer.freeCount = today ? get("free") : 0;
    answer.goldCount = today ? get("gold") : 0;
    answer.diaCount = today ? get("dia") : 0;
    answer.todayCount = today ? get("today") : 0;
    // Seconds until the day's counts start afresh at midnight UTC. At 86000 seconds into the day
    // it is 400, and exactly at midnight a full day.
    answer.slotRemainTime = kDay - static_cast<int>(now() % kDay);
    answer.rewardStep = static_cast<std::uint8_t>(get("stackTaken"));
    // Lists the prizes won so far in this event, leaving out those never won. Unlike the day's
    // counts these are not reset.
    for (const Prize& p : e->prizes)
        if (int count = get(("slot:" + std::to_string(p.slotNum)).c_str()); count > 0)
            answer.items.push_back({p.slotNum, count});
    c.Send(PROTOCOL_TYPE::A_EVENT_INFO_SLOT, Body([&](PacketWriter& w) { answer.Write(w); }));
}

// Looks for the first running victory event that the account has joined, as the request names
// none. Answers 0 queued, 1 no such event, 2 no challenges left and 3 waiting already. The
// challenge is not spent here but when the match is settled.
void EventService::OnMatchEnter(ServerConnection& c, PacketRead&) {
    MatchEnterAnswer answer{1, 0};
    int eventUID = 0;
    if (c.userKey != 0 && EnsureSchema())
        for (const Event& e : events) {
            if (e.type != kVictory || State(e) != 1) continue;
            Progress progress(server.accounts(), c.userKey, e.uid);
            if (!progress.joined()) continue;
            answer.result = progress.Get("challenges") > 0 ? 0 : 2;
            eventUID = e.uid;
            break;
        }
    // Compares accounts and not connections, so an account cannot wait twice and be paired with
    // itself.
    if (answer.result == 0 &&
        std::any_of(queue.begin(), queue.end(), [&](const Waiting& w) { return w.userKey == c.userKey; }))
        answer.result = kQueuedAlready;
    if (answer.result == 0) {
        answer.searchSecond = kSearchSeconds;
        queue.push_back({c.id, c.userKey, eventUID});
    }
    c.Send(PROTOCOL_TYPE::A_EVENT_MATCH_ENTER, Body([&](PacketWriter& w) { answer.Write(w); }));
    // Comes after the answer, so that the client learns that it is queued before a pairing may
    // send it the match server.
    if (answer.result == 0) Pair(eventUID);
}

// Leaving goes by connection and is answered with 0 even if nothing was queued.
void EventService::OnMatchExit(ServerConnection& c, PacketRead&) {
    std::erase_if(queue, [&](const Waiting& w) { return w.connection == c.id; });
    c.Send(PROTOCOL_TYPE::A_EVENT_MATCH_EXIT, Body([](PacketWriter& w) { w.Serialize(std::uint8_t{0}); }));
}

// Until a match service is set, Pair does nothing and players just stay in the queue. The service
// is kept by pointer and has to outlive its use here.
void EventService::PlayMatchesOn(MatchService& service, std::string host) {
    matches = &service;
    matchHost = std::move(host);
}

// Brings together the two longest-waiting players of one event, if there are two. It runs after
// each entry to the queue and makes at most one pair, which is enough for the player just added.
void EventService::Pair(int eventUID) {
    if (!matches) return;
    std::vector<ServerConnection*> live;
    server.ForEachConnection(SERVER_TYPE::GSERVER, [&](ServerConnection& c) { live.push_back(&c); });
    // The account is compared along with the connection's id, so an entry no longer counts once
    // its connection belongs to another account.
    auto find = [&](const Waiting& w) -> ServerConnection* {
        for (ServerConnection* c : live)
            if (c->id == w.connection && c->userKey == w.userKey) return c;
        return nullptr;
    };
    // Entries without a live connection go first. Otherwise a player could be paired with someone
    // who has left, and the lookup at the end could give null.
    std::erase_if(queue, [&](const Waiting& w) { return find(w) == nullptr; });
    std::vector<Waiting> pair;
    for (const Waiting& w : queue)
        if (w.eventUID == eventUID && pair.size() < 2) pair.push_back(w);
    if (pair.size() < 2) return;
    // Both leave the queue before the match is opened, so neither can be paired again, and a match
    // that cannot be opened does not come up at every later entry.
    std::erase_if(queue, [&](const Waiting& w) {
        return w.connection == pair[0].connection || w.connection == pair[1].connection;
    });
    // The result arrives after this call has returned, so the callback copies the event's uid and
    // takes the accounts from the result. At 1:1 neither comparison holds and both sides are
    // recorded as not having won.
    const std::optional<int> matchUID = matches->OpenEvent(
        pair[0].userKey, pair[1].userKey, [this, eventUID](const MatchService::EventResult& r) {
            RecordMatch(r.awayKey, eventUID, r.awayScore > r.homeScore);
            RecordMatch(r.homeKey, eventUID, r.homeScore > r.awayScore);
        });
    if (!matchUID) return server.Log("an event match could not be opened: an account has no club");
    PacketWriter w;
    matches->HandOver(*matchUID, matchHost).Write(w);
    // Both sides get the same bytes. The lookup cannot fail here, since entries without a live
    // connection were removed above from the same list of connections.
    for (const Waiting& side : pair) find(side)->Send(PROTOCOL_TYPE::E_MATCH_SERVER, w.Bytes());
}

// Turns the pending result into wins and a spent challenge. Without a pending result the answer is
// 1, so repeating the request changes nothing. The event's state is not asked, so a match that
// ends after the event can still be settled.
void EventService::OnMatchOver(ServerConnection& c, PacketRead& body) {
    const EventRequest request = EventRequest::Read(body, false);
    MatchOverAnswer answer;
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        c.Send(PROTOCOL_TYPE::A_EVENT_MATCHOVER, Body([&](PacketWriter& w) { answer.Write(w); }));
    };
    const Event* e = Find(request.eventUID);
    if (c.userKey == 0 || !e || !EnsureSchema()) return reply(1);
    AccountStore::Transaction change(server.accounts().database());
    Progress progress(server.accounts(), c.userKey, e->uid);
    std::optional<Club> club = Club::Load(server.accounts(), c.userKey);
    const int pending = progress.Get("pending");
    if (!club || pending == 0) return reply(1);
    // Only a pending value of 2 adds a win, but the challenge is spent either way. With 4 wins, 3
    // challenges and a win pending, the result is 5 wins and 2 challenges.
    const int wins = progress.Get("wins") + (pending == 2 ? 1 : 0);
    const int challenges = std::max(0, progress.Get("challenges") - 1);
    // Clearing the pending result is part of the same transaction as the win it stands for, so the
    // win is neither lost nor counted twice.
    if (!progress.Set("pending", 0) || !progress.Set("wins", wins) ||
        !progress.Set("challenges", challenges) || !change.Commit())
        return reply(kNotStored);
    answer = {0, e->uid, club->game.gold, club->game.cash, wins, challenges, 0};
    reply(0);
}

// Gives the reward of one fulfilled quest, once. Answers 1 when the event is not joined, the quest
// is unknown, its reward was taken or its goal is not reached. Whether the event still runs is not
// asked.
void EventService::OnRewardQuest(ServerConnection& c, PacketRead& body) {
    const EventRequest request = EventRequest::Read(body, true);
    RewardAnswer answer;
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        c.Send(PROTOCOL_TYPE::A_EVENT_REWARD_QUEST,
               Body([&](PacketWriter& w) { answer.Write(w, RewardAnswer::Kind::Quest); }));
    };
    const Event* e = Find(request.eventUID);
    if (c.userKey == 0 || !e || e->type != kQuest || !EnsureSchema()) return reply(1);
    AccountStore::Transaction change(server.accounts().database());
    Progress progress(server.accounts(), c.userKey, e->uid);
    Progress counters(server.accounts(), c.userKey, 0);
    auto quest = std::find_if(e->rewards.begin(), e->rewards.end(),
                              [&](const Reward& r) { return r.key == request.value; });
    const std::string taken = "taken:" + std::to_string(request.value);
    if (!progress.joined() || quest == e->rewards.end() || progress.Get(taken) != 0 ||
        QuestValue(progress, counters, *quest) < quest->goal)
        return reply(1);
    std::optional<Club> club = Club::Load(server.accounts(), c.userKey);
    // Without a club or an item service there is no key, which ends in the same answer as a reward
    // that could not be given.
    std::optional<int> key =
        club && items ? items->Give(c.userKey, quest->itemID, quest->itemCount, club->game, club->cards)
                      : std::nullopt;
    const int count = progress.Get("taken") + 1;
    // "taken:" with the quest's id marks this one reward, while "taken" alone counts them for the
    // progress shown in the list and the info.
    if (!key || !progress.Set(taken, 1) || !progress.Set("taken", count) ||
        !club->Store(server.accounts(), c.userKey) || !change.Commit())
        return reply(kNotStored);
    answer = {0, e->uid, request.value, *key, count};
    reply(0);
}

// Works like the quest reward, except that the request names a number of wins and the account must
// have at least that many. A reward for 3 wins stays open to an account with 5. No count of
// rewards is kept.
void EventService::OnRewardVictory(ServerConnection& c, PacketRead& body) {
    const EventRequest request = EventRequest::Read(body, true);
    RewardAnswer answer;
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        c.Send(PROTOCOL_TYPE::A_EVENT_REWARD_VICTORY,
               Body([&](PacketWriter& w) { answer.Write(w, RewardAnswer::Kind::Victory); }));
    };
    const Event* e = Find(request.eventUID);
    if (c.userKey == 0 || !e || e->type != kVictory || !EnsureSchema()) return reply(1);
    AccountStore::Transaction change(server.accounts().database());
    Progress progress(server.accounts(), c.userKey, e->uid);
    auto reward = std::find_if(e->rewards.begin(), e->rewards.end(),
                               [&](const Reward& r) { return r.key == request.value; });
    const std::string taken = "taken:" + std::to_string(request.value);
    if (!progress.joined() || reward == e->rewards.end() || progress.Get(taken) != 0 ||
        progress.Get("wins") < reward->key)
        return reply(1);
    std::optional<Club> club = Club::Load(server.accounts(), c.userKey);
    std::optional<int> key =
        club && items ? items->Give(c.userKey, reward->itemID, reward->itemCount, club->game, club->cards)
                      : std::nullopt;
    if (!key || !progress.Set(taken, 1) || !club->Store(server.accounts(), c.userKey) || !change.Commit())
        return reply(kNotStored);
    answer = {0, e->uid, request.value, *key, 0};
    reply(0);
}

// Closes a victory or quest event once. Only a quest event may have a final item to give; a
// victory event just has its completion stored.
void EventService::OnComplete(ServerConnection& c, PacketRead& body) {
    const EventRequest request = EventRequest::Read(body, false);
    RewardAnswer answer;
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        c.Send(PROTOCOL_TYPE::A_EVENT_COMPLETE,
               Body([&](PacketWriter& w) { answer.Write(w, RewardAnswer::Kind::Complete); }));
    };
    const Event* e = Find(request.eventUID);
    if (c.userKey == 0 || !e || (e->type != kVictory && e->type != kQuest) || !EnsureSchema())
        return reply(1);
    AccountStore::Transaction change(server.accounts().database());
    Progress progress(server.accounts(), c.userKey, e->uid);
    // Complete once every reward is taken: for a victory event that is its final one, the most wins.
    bool done = progress.joined() && progress.Get("complete") == 0 && !e->rewards.empty();
    for (const Reward& r : e->rewards) done = done && progress.Get("taken:" + std::to_string(r.key)) != 0;
    if (!done) return reply(1);
    std::optional<Club> club = Club::Load(server.accounts(), c.userKey);
    // Starts as 0, which means success without an item. Only an item that was due and could not be
    // given leaves it empty and so makes the request fail.
    std::optional<int> key = std::optional<int>(0);
    if (e->type == kQuest && e->finalItemID > 0)
        key = club && items
                  ? items->Give(c.userKey, e->finalItemID, e->finalItemCount, club->game, club->cards)
                  : std::nullopt;
    if (!club || !key || !progress.Set("complete", 1) || !club->Store(server.accounts(), c.userKey) ||
        !change.Commit())
        return reply(kNotStored);
    answer = {0, e->uid, 0, *key, 0};
    reply(0);
}

// Buys a new set of challenges, possible only once all are used up. Answers 1 when that or the
// event does not fit and 2 when the money is too little or of an unknown type.
void EventService::OnReset(ServerConnection& c, PacketRead& body) {
    const EventRequest request = EventRequest::Read(body, false);
    ResetAnswer answer;
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        c.Send(PROTOCOL_TYPE::A_EVENT_RESET_CHALLANGE, Body([&](PacketWriter& w) { answer.Write(w); }));
    };
    const Event* e = Find(request.eventUID);
    if (c.userKey == 0 || !e || e->type != kVictory || !EnsureSchema()) return reply(1);
    AccountStore::Transaction change(server.accounts().database());
    Progress progress(server.accounts(), c.userKey, e->uid);
    std::optional<Club> club = Club::Load(server.accounts(), c.userKey);
    if (!club || !progress.joined() || progress.Get("challenges") > 0) return reply(1);
    int* money = club->Money(e->resetMoneyType);
    if (!money || *money < e->resetCost) return reply(2);
    *money -= e->resetCost;
    // The count is set to the event's full number. Nothing is lost by that, as none were left.
    if (!progress.Set("challenges", e->challengeCount) || !club->Store(server.accounts(), c.userKey) ||
        !change.Commit())
        return reply(kNotStored);
    answer = {0, e->uid, e->challengeCount, club->game.gold, club->game.cash};
    reply(0);
}

// Pays for one advance on the season track and adds the points rolled. Answers 1 for an unknown or
// unjoined event, 2 when it is not running, 3 for a payment the event does not take, 4 for too
// little of it and 5 when the track is finished.
void EventService::OnSeasonUpdate(ServerConnection& c, PacketRead& body) {
    const SeasonUpdate request = SeasonUpdate::Read(body);
    SeasonUpdateAnswer answer;
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        c.Send(PROTOCOL_TYPE::A_EVENT_UPDATE_SEASON, Body([&](PacketWriter& w) { answer.Write(w); }));
    };
    const Event* e = Find(request.eventUID);
    if (c.userKey == 0 || !e || e->type != kSeason || e->tid != request.eventID || !EnsureSchema())
        return reply(1);
    AccountStore::Transaction change(server.accounts().database());
    Progress progress(server.accounts(), c.userKey, e->uid);
    Progress counters(server.accounts(), c.userKey, 0);
    std::optional<Club> club = Club::Load(server.accounts(), c.userKey);
    if (!club || !progress.joined()) return reply(1);
    if (State(*e) != 1) return reply(2);
    // The item and the count paid decide which odds apply, and both must match the event's table
    // exactly. The special odds depend on this payment alone, not on whether the special track is
    // unlocked.
    const bool special = request.useItemID == e->specialItemID && request.useCount == e->specialCost;
    if (!special && (request.useItemID != e->normalItemID || request.useCount != e->normalCost))
        return reply(3);
    const int total = progress.Get("total");
    if (e->steps.empty() || total >= e->steps.back().totalPoint) return reply(5);
    // Finds where the payment comes from, a balance of the club or an item it holds, and reduces
    // both to one pointer. The check and the deduction are then the same for either; null means
    // that the account has none.
    auto money = moneyItems.find(request.useItemID);
    int* balance = money != moneyItems.end() ? club->Money(money->second) : nullptr;
    CardData::Item* held = money == moneyItems.end() ? club->Item(request.useItemID) : nullptr;
    int* have = balance ? balance : (held ? &held->count : nullptr);
    if (!have || *have < request.useCount) return reply(4);
    *have -= request.useCount;
    // The odds come from the step being worked towards, the first whose total is not yet met. With
    // totals of 10, 30 and 60, 30 points already use the third step.
    const Step* step = &e->steps.back();
    for (const Step& s : e->steps)
        if (total < s.totalPoint) {
            step = &s;
            break;
        }
    // An advance that was paid for yields at least one point, even if the roll gives 0. The sum
    // stops at the end of the track: 58 points and a roll of 5 give 60 when the last total is 60.
    const int added = std::max(1, Roll(special ? step->special : step->normal));
    const int newTotal = std::min(total + added, e->steps.back().totalPoint);
    Count(counters, 3);
    if (!progress.Set("total", newTotal) || !club->Store(server.accounts(), c.userKey) || !change.Commit())
        return reply(kNotStored);
    answer = {0,
              e->uid,
              e->tid,
              static_cast<std::uint8_t>(SeasonStepReached(*e, newTotal)),
              newTotal,
              request.useItemID,
              request.useCount,
              club->game.cash};
    reply(0);
}

// Gives one step's reward on the normal or the special track, each once. Answers 1 for an event
// unknown or not joined and 2 when the step, the track or the points do not allow it.
void EventService::OnSeasonReward(ServerConnection& c, PacketRead& body) {
    const SeasonReward request = SeasonReward::Read(body);
    SeasonRewardAnswer answer;
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        c.Send(PROTOCOL_TYPE::A_EVENT_REWARD_SEASON, Body([&](PacketWriter& w) { answer.Write(w); }));
    };
    const Event* e = Find(request.eventUID);
    if (c.userKey == 0 || !e || e->type != kSeason || !EnsureSchema()) return reply(1);
    AccountStore::Transaction change(server.accounts().database());
    Progress progress(server.accounts(), c.userKey, e->uid);
    if (!progress.joined()) return reply(1);
    auto step = std::find_if(e->steps.begin(), e->steps.end(),
                             [&](const Step& s) { return s.stepNo == request.stepLevel; });
    const bool special = request.isSpecial == 1;
    // The two tracks have separate names, so taking a step's normal reward leaves its special one
    // open.
    const std::string taken =
        std::string(special ? "special:" : "normal:") + std::to_string(request.stepLevel);
    // Any stored value above 0 counts as unlocked here. The step at which the unlock happened is
    // not compared, so special rewards of earlier steps can be taken as well.
    if (step == e->steps.end() || request.isSpecial > 1 || (special && progress.Get("special") == 0) ||
        progress.Get(taken) != 0 || progress.Get("total") < step->totalPoint)
        return reply(2);
    std::optional<Club> club = Club::Load(server.accounts(), c.userKey);
    const Reward& reward = special ? step->specialReward : step->normalReward;
    std::optional<int> key =
        club && items ? items->Give(c.userKey, reward.itemID, reward.itemCount, club->game, club->cards)
                      : std::nullopt;
    if (!key || !progress.Set(taken, 1) || !club->Store(server.accounts(), c.userKey) || !change.Commit())
        return reply(kNotStored);
    answer = {0, e->uid, e->tid, request.stepLevel, request.isSpecial, *key};
    reply(0);
}

// Claims an order and tells whether it was new. An order already stored makes the insert do
// nothing, yet the step still ends in SQLITE_DONE, so only the number of changed rows tells the
// cases apart. It must be read before another write on the same database.
bool EventService::UseOrder(int userKey, const std::string& orderID, const std::string& productID) {
    Statement use(server.accounts().database(),
                  "INSERT INTO store_order (order_id, user_key, product) VALUES (?1, ?2, ?3)"
                  " ON CONFLICT (order_id) DO NOTHING");
    return use.Bind(1, orderID).Bind(2, userKey).Bind(3, productID).Step() == SQLITE_DONE &&
           sqlite3_changes(server.accounts().database()) == 1;
}

// Unlocks a season's special track for a store purchase. Answers 1 for an event or a receipt that
// does not fit and 2 when the track is unlocked already or the order was used before.
void EventService::OnSpecialUnlock(ServerConnection& c, PacketRead& body) {
    const SpecialUnlock request = SpecialUnlock::Read(body);
    SpecialUnlockAnswer answer;
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        c.Send(PROTOCOL_TYPE::A_EVENT_SPECIAL_UNLOCK_SEASON, Body([&](PacketWriter& w) { answer.Write(w); }));
    };
    const Event* e = Find(request.eventUID);
    if (c.userKey == 0 || !e || e->type != kSeason || e->tid != request.eventID || !EnsureSchema())
        return reply(1);
    // Checked before the transaction is opened, so a refused receipt touches no stored data. The
    // product must be the one of this event's track, so a receipt for another season does not
    // count.
    const std::optional<sdk::StoreReceipt> receipt = sdk::StoreReceipt::Verify(storeKey, request.receipt);
    if (!receipt || receipt->productID != SpecialUnlock::ProductID(e->tid)) {
        server.Log("a special track receipt that is not the store's, or not for this track: refused");
        return reply(1);
    }
    // The order and the unlock are one change: a restart between them leaves neither.
    AccountStore::Transaction change(server.accounts().database());
    Progress progress(server.accounts(), c.userKey, e->uid);
    if (!progress.joined()) return reply(1);
    if (progress.Get("special") != 0 || !UseOrder(c.userKey, receipt->orderID, receipt->productID))
        return reply(2);
    // The step reached at the unlock, but at least 1, because a stored 0 means locked. An account
    // still below the first step gets 1, one at step 3 gets 3.
    const int from = std::max(1, SeasonStepReached(*e, progress.Get("total")));
    if (!progress.Set("special", from) || !change.Commit()) return reply(kNotStored);
    answer = {0, e->uid, e->tid, static_cast<std::uint8_t>(from)};
    reply(0);
}

// The key that OnSpecialUnlock checks receipts with, so it has to be set before the first unlock
// request.
void EventService::SetStoreKey(std::string key) { storeKey = std::move(key); }

// Plays one spin: takes its price, draws a prize and gives it. Answers 1 for an unknown or
// unjoined event, 2 when it is not running, 3 when the day's limit is reached or there are no
// prizes, 4 for too little gold and 5 for too little cash.
void EventService::OnSpin(ServerConnection& c, PacketRead& body) {
    const EventRequest request = EventRequest::Read(body, true);
    SlotSpinAnswer answer;
    answer.uid = request.eventUID;
    answer.tid = request.value;
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        c.Send(PROTOCOL_TYPE::A_EVENT_UPDATE_SLOT, Body([&](PacketWriter& w) { answer.Write(w); }));
    };
    const Event* e = Find(request.eventUID);
    if (c.userKey == 0 || !e || e->type != kSlot || e->tid != request.value || !EnsureSchema())
        return reply(1);
    AccountStore::Transaction change(server.accounts().database());
    Progress progress(server.accounts(), c.userKey, e->uid);
    Progress counters(server.accounts(), c.userKey, 0);
    std::optional<Club> club = Club::Load(server.accounts(), c.userKey);
    if (!club || !progress.joined()) return reply(1);
    const int day = static_cast<int>(now() / kDay);
    // Counts stored on another day read as 0, which is the whole daily reset; the writes below
    // then store them with the new day.
    const bool today = progress.Get("day") == day;
    int free = today ? progress.Get("free") : 0, gold = today ? progress.Get("gold") : 0;
    int dia = today ? progress.Get("dia") : 0, played = today ? progress.Get("today") : 0;
    // What the answer says on a refusal too: the day's counts as they stand.
    answer.freeCount = free;
    answer.goldCount = gold;
    answer.diaCount = dia;
    answer.todayCount = played;
    answer.stackCount = progress.Get("stack");
    answer.gold = club->game.gold;
    answer.cash = club->game.cash;
    if (State(*e) != 1) return reply(2);
    // The limit covers free, gold and cash spins together.
    if (played >= e->limitPlay || e->prizes.empty()) return reply(3);
    // Free spins are used first, then those for gold, then those for cash. With one free spin and
    // three for gold, the first is free, the next three cost gold and the fifth costs cash. A
    // player short of gold is refused and not moved on to cash.
    if (free < e->freeCount) {
        ++free;
    } else if (gold < e->maxGoldCount) {
        if (club->game.gold < e->useGold) return reply(4);
        club->game.gold -= e->useGold;
        ++gold;
    } else {
        if (club->game.cash < e->useDia) return reply(5);
        club->game.cash -= e->useDia;
        ++dia;
    }
    // The slot number takes the place of the points, so Roll returns the slot drawn.
    std::vector<Chance> odds;
    for (const Prize& p : e->prizes) odds.push_back({p.slotNum, p.probability});
    int slot = Roll(odds);
    // Without any positive probability the roll gives 0, and the first prize is taken. The slot is
    // thus one of the list's own, and the search below finds it.
    if (slot <= 0) slot = e->prizes.front().slotNum;
    const Prize& prize =
        *std::find_if(e->prizes.begin(), e->prizes.end(), [&](const Prize& p) { return p.slotNum == slot; });
    // Works on the same club that the price was taken from, so the single Store below keeps
    // payment and prize together.
    std::optional<int> key =
        items ? items->Give(c.userKey, prize.itemID, prize.itemCount, club->game, club->cards) : std::nullopt;
    const std::string won = "slot:" + std::to_string(slot);
    const int stack = progress.Get("stack") + 1;
    Count(counters, 4);
    // The stack and the prize counts grow over the whole event, while the other counts belong to
    // the stored day. All of them stand or fall with the price and the prize.
    if (!key || !progress.Set("day", day) || !progress.Set("free", free) || !progress.Set("gold", gold) ||
        !progress.Set("dia", dia) || !progress.Set("today", played + 1) || !progress.Set("stack", stack) ||
        !progress.Set(won, progress.Get(won) + 1) || !club->Store(server.accounts(), c.userKey) ||
        !change.Commit())
        return reply(kNotStored);
    // The values go in by position and must follow the order of the answer's members: cash comes
    // before gold here, although the spin counts have gold before dia.
    answer = {0,     e->uid,          e->tid,          free, gold, dia, played + 1,
              stack, club->game.cash, club->game.gold, *key, slot};
    reply(0);
}

// Gives the next reward for the number of spins made. The steps are taken strictly in turn and the
// server picks the step itself; the request's value is only sent back. Answers 1 for an unknown or
// unjoined event and 2 when no step is left or the spins do not suffice.
void EventService::OnStackReward(ServerConnection& c, PacketRead& body) {
    const EventRequest request = EventRequest::Read(body, true);
    StackRewardAnswer answer{0, request.eventUID, request.value, 0, 0};
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        c.Send(PROTOCOL_TYPE::A_EVENT_STACKREWARD_SLOT, Body([&](PacketWriter& w) { answer.Write(w); }));
    };
    const Event* e = Find(request.eventUID);
    if (c.userKey == 0 || !e || e->type != kSlot || !EnsureSchema()) return reply(1);
    AccountStore::Transaction change(server.accounts().database());
    Progress progress(server.accounts(), c.userKey, e->uid);
    if (!progress.joined()) return reply(1);
    const int takenStep = progress.Get("stackTaken");
    answer.rewardStep = static_cast<std::uint8_t>(takenStep);
    // After step 2 the reward with key 3 is next. The keys therefore have to run from 1 without
    // gaps, since a gap would end the sequence there.
    auto next = std::find_if(e->rewards.begin(), e->rewards.end(),
                             [&](const Reward& r) { return r.key == takenStep + 1; });
    if (next == e->rewards.end() || progress.Get("stack") < next->goal) return reply(2);
    std::optional<Club> club = Club::Load(server.accounts(), c.userKey);
    std::optional<int> key =
        club && items ? items->Give(c.userKey, next->itemID, next->itemCount, club->game, club->cards)
                      : std::nullopt;
    // One number is enough to remember what was taken, because no step can be skipped. The spins
    // are not used up: goals of 10 and 30 mean 30 spins in all, not 40.
    if (!key || !progress.Set("stackTaken", next->key) || !club->Store(server.accounts(), c.userKey) ||
        !change.Commit())
        return reply(kNotStored);
    answer.rewardStep = static_cast<std::uint8_t>(next->key);
    answer.itemBoxKey = *key;
    reply(0);
}
