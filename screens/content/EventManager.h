#pragma once
#include <memory>
#include <vector>

#include "match/flow/DataManager.h"
#include "net/EventMessages.h"
#include "net/EventSetInfo.h"
#include "screens/content/EventInfo.h"

class EventQuestInfo;
class EventSeasonalInfo;
class EventSlotInfo;
class EventVictoryInfo;
struct EventVictoryRewardItemInfo;

// The announced events, one record of its kind each, and the match data of event matches. The
// list is rebuilt whole by every event list answer.
class EventManager {
  public:
    // This thread's one instance (see Singleton).
    static EventManager& Inst();

    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy() { Clear(); }
    // The list and the entered, match-over and selected-victory marks; the last lookup, the
    // list-request mark and the match data stay.
    void Clear();

    void SetEnterEventUID(int uid) { enterEventUID = uid; }
    void SetMatchOver(bool flag) { isMatchOver = flag; }
    void SetSelectVicEventUID(int uid) { selectVicEventUID = uid; }
    bool isEnterEvent() const { return enterEventUID > 0; }
    EventInfo* selectVicEventInfo() const { return GetEventInfoByUID(selectVicEventUID); }

    // A record of the table row's kind; nothing for an id the table lacks or a kind of None.
    void AddEventInfo(const Net::EventSetInfo& evInfo);
    // Remembers both ids as the last lookup, then the record with both.
    EventInfo* GetEventInfo(int eventUID, int eventTID);
    EventInfo* GetEventInfoByUID(int eventUID) const;
    // The last looked-up record when it is a T.
    template <typename T>
    T* GetEventInfo() {
        if (selEventTID <= 0) return nullptr;
        return dynamic_cast<T*>(GetEventInfo(selEventUID, selEventTID));
    }

    // How each lobby answer changes the records. Each returns the record it concerns: null when
    // the event is missing or of another kind, and then none of the record's fields change (the
    // money totals and the match-over mark of an answer still apply). The info answers and the
    // stack reward apply whatever their result; every other answer changes nothing unless its result is 0,
    // the join and the spin included, so a refused join never shows as joined and a refused spin adds no
    // symbol and leaves the money as it was.
    void Apply(const Net::EventMessages::EventList& m);
    EventInfo* ApplyJoin(const Net::EventMessages::JoinAnswer& m);
    EventQuestInfo* ApplyQuestInfo(const Net::EventMessages::InfoAnswer& m);
    EventVictoryInfo* ApplyVictoryInfo(const Net::EventMessages::InfoAnswer& m);
    EventSeasonalInfo* ApplySeasonInfo(const Net::EventMessages::SeasonInfoAnswer& m);
    EventSlotInfo* ApplySlotInfo(const Net::EventMessages::SlotInfoAnswer& m);
    EventInfo* ApplyMatchOver(const Net::EventMessages::MatchOverAnswer& m);
    EventQuestInfo* ApplyQuestReward(const Net::EventMessages::RewardAnswer& m);
    // The reward item taken.
    EventVictoryRewardItemInfo* ApplyVictoryReward(const Net::EventMessages::RewardAnswer& m);
    EventInfo* ApplyComplete(const Net::EventMessages::RewardAnswer& m);
    EventInfo* ApplyReset(const Net::EventMessages::ResetAnswer& m);
    // Cash takes the answer's total; the spent item is charged: gold from the gold, nothing more
    // for diamonds, an inventory item's count otherwise (an item without a table row is not).
    EventSeasonalInfo* ApplySeasonUpdate(const Net::EventMessages::SeasonUpdateAnswer& m);
    EventSeasonalInfo* ApplySeasonReward(const Net::EventMessages::SeasonRewardAnswer& m);
    EventSeasonalInfo* ApplySpecialUnlock(const Net::EventMessages::SpecialUnlockAnswer& m);
    EventSlotInfo* ApplySlotSpin(const Net::EventMessages::SlotSpinAnswer& m);
    EventSlotInfo* ApplyStackReward(const Net::EventMessages::StackRewardAnswer& m);

    // The match data of the content events; renewed by Initialize.
    const std::shared_ptr<DataManager>& matchDataMgr() const { return matchDataMgr_; }

    std::vector<std::unique_ptr<EventInfo>> lstEvent;
    int enterEventUID = 0;
    bool isMatchOver = false;
    int selectVicEventUID = 0;
    int selEventUID = 0;
    int selEventTID = 0;
    bool isSend = false;

  private:
    EventManager() = default;

    std::shared_ptr<DataManager> matchDataMgr_;
};
