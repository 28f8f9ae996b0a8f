#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "net/AccountMessages.h"

class GameServer;
class ItemService;
class MatchService;
class PacketRead;
class ServerConnection;

// The lobby's events on the local server. The announced events are those of the built-in list
// "server/Events" (each an event table id with its instance id and its start and end, in seconds
// from the server's start), read with the event, reward, seasonal and slot tables when the
// service is made. Each account's progress lives in the store's table event_state, one value a
// row by name, and every request that changes it (and the club's money or items with it) is one
// transaction; rewards are given through ItemService::Give, so a box reward answers its key.
//
// Progress: an event match of a victory event is recorded by RecordMatch and settled by
// R_EVENT_MATCHOVER (one challenge used, a win counted); the event list names that event as
// entered until it is settled. A quest event counts, from its join, the account's event matches
// played (quest type 1), won (2), seasonal actions (3) and slot spins (4). A seasonal action
// rolls its points from the current step's chances; a spin draws its prize by the prizes' odds.
// Slot spins of a day are counted by the server's day (UTC), which ends at midnight.
//
// Event matches: an accepted match entry queues the account for its victory event; as soon as two
// accounts wait for the same event they are paired, the match service opens their event match and
// both get E_MATCH_SERVER; its end is recorded by RecordMatch for both. A match exit leaves the
// queue, and a queued connection that has gone is dropped when pairing.
//
// Results: join 1 no such event, 2 not running, 3 already joined; info 1 no such event, 2 not
// joined; match entry 1 no running victory event joined, 2 no challenge left, 3 queued already;
// match over,
// rewards and complete 1 nothing to settle or take (6 not stored); reset 1 not needed, 2 not
// enough money; seasonal action 1 not joined, 2 not running, 3 not the event's item or cost, 4 not
// enough of it, 5 the last step is reached, 6 not stored; seasonal reward 1 not joined, 2 not
// takeable (a special one before the track is bought); special unlock 1 a receipt that is not the
// store's (no key, a bad signature, another product) or an event that is no running seasonal one
// joined, 2 the order was used already or the track is bought already, 6 not stored;
// spin 1 not joined, 2 not running, 3 no spin left today, 4 not enough gold, 5 not enough
// diamonds, 6 not stored; stack reward 1 not joined, 2 nothing to take.
class EventService {
  public:
    using Clock = std::function<std::time_t()>;

    // Reads the list and the tables on the calling thread and registers the handlers (before
    // Start). Without `items` no reward can be given (the requests answer 6).
    EventService(GameServer& server, ItemService* items);

    // Event matches are played on `matches` (which must outlive the service), whose match
    // server the clients reach at `host`; before this nobody is paired. Before Start.
    void PlayMatchesOn(MatchService& matches, std::string host);
    // An event match of the account in that victory event ended; from any thread.
    void RecordMatch(int userKey, int eventUID, bool won);
    // The clock of the events' schedule and of the slot's days, and the draws, for tests (before
    // Start).
    void SetClock(Clock now);
    void Seed(std::uint32_t seed);
    // The key the platform store signs its receipts with; without one no receipt holds (before
    // Start).
    void SetStoreKey(std::string key);

  private:
    struct Reward {
        int key = 0;  // win count, event quest id, step or stack count
        int goal = 0;
        int itemID = 0, itemCount = 0;
        int questType = 0;
    };
    struct Chance {
        int point = 0, rate = 0;
    };
    struct Step {
        int stepNo = 0, totalPoint = 0;
        std::vector<Chance> normal, special;
        Reward normalReward, specialReward;
    };
    struct Prize {
        int slotNum = 0, itemID = 0, itemCount = 0, probability = 0;
    };
    struct Event {
        int uid = 0, tid = 0, type = 0;
        int startSeconds = 0, endSeconds = 0;
        int challengeCount = 0, finalItemID = 0, finalItemCount = 0;
        int resetMoneyType = 0, resetCost = 0;
        std::vector<Reward> rewards;  // victory, quest and stack rewards in table order
        // Seasonal.
        int normalItemID = 0, normalCost = 0, specialItemID = 0, specialCost = 0;
        std::vector<Step> steps;
        // Slot.
        int freeCount = 0, useGold = 0, maxGoldCount = 0, useDia = 0, limitPlay = 0;
        std::vector<Prize> prizes;
    };
    // One account's values of one event (or of event 0, its counters), by name.
    class Progress;
    using Handler = void (EventService::*)(ServerConnection&, PacketRead&);

    struct Waiting {
        int connection = 0, userKey = 0, eventUID = 0;
    };

    void On(std::uint16_t type, Handler handler);
    // Pairs the first two accounts waiting for the event.
    void Pair(int eventUID);
    void LoadEvents();
    const Event* Find(int uid) const;
    // 0 before the start, 1 running, 2 ended.
    std::uint8_t State(const Event& e) const;
    int Elapsed() const;
    bool EnsureSchema();
    void Count(Progress& counters, int questType);

    void OnList(ServerConnection& c, PacketRead& body);
    void OnJoin(ServerConnection& c, PacketRead& body);
    void OnInfo(ServerConnection& c, PacketRead& body);
    void OnMatchEnter(ServerConnection& c, PacketRead& body);
    void OnMatchExit(ServerConnection& c, PacketRead& body);
    void OnMatchOver(ServerConnection& c, PacketRead& body);
    void OnRewardQuest(ServerConnection& c, PacketRead& body);
    void OnRewardVictory(ServerConnection& c, PacketRead& body);
    void OnComplete(ServerConnection& c, PacketRead& body);
    void OnReset(ServerConnection& c, PacketRead& body);
    void OnSeasonUpdate(ServerConnection& c, PacketRead& body);
    void OnSeasonReward(ServerConnection& c, PacketRead& body);
    void OnSpecialUnlock(ServerConnection& c, PacketRead& body);
    void OnSpin(ServerConnection& c, PacketRead& body);
    void OnStackReward(ServerConnection& c, PacketRead& body);

    // The quest event's progress of the quest: its counter since the join, up to the goal.
    int QuestValue(Progress& progress, Progress& counters, const Reward& quest) const;
    int SeasonStepReached(const Event& e, int totalPoint) const;
    // Stores the store's order as used; false when it was used before (or cannot be stored).
    bool UseOrder(int userKey, const std::string& orderID, const std::string& productID);
    int Roll(const std::vector<Chance>& chances);

    GameServer& server;
    ItemService* items;
    MatchService* matches = nullptr;
    std::string matchHost;
    std::vector<Waiting> queue;
    std::vector<Event> events;
    std::map<int, int> moneyItems;  // item id -> 0 gold, 1 diamonds (other items are not money)
    Clock now;
    std::time_t started = 0;
    std::mt19937 random;
    bool schemaReady = false;
    std::string storeKey;
};
