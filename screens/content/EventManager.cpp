/*
 * Holds the event records and applies the lobby's answers to them. Apply rebuilds the list, and
 * the other answers find their record by uid, or by uid and tid, and narrow it with dynamic_cast
 * to the kind they concern. Lookups with both ids also move the remembered selection that the
 * GetEventInfo template reads, while lookups by uid alone leave it as it was. Returned pointers
 * are borrowed from lstEvent and die with the next Clear, so callers should not keep them across a
 * new event list.
 */
#include "screens/content/EventManager.h"

#include "foundation/Singleton.h"
#include "match/flow/GameData.h"
#include "model/InvenManager.h"
#include "model/UserInfo.h"
#include "screens/content/EventQuestInfo.h"
#include "screens/content/EventSeasonalInfo.h"
#include "screens/content/EventSlotInfo.h"
#include "screens/content/EventVictoryInfo.h"
#include "tables/EventTBL.h"
#include "tables/ItemTBL.h"

EventManager& EventManager::Inst() {
    // The factory lambda is written inside a member function because the constructor is private.
    return Singleton<EventManager>::Inst([] { return new EventManager(); });
}

void EventManager::Initialize() {
    // The lambda reads matchDataMgr_ at the time of each call, so it yields the manager made by
    // the latest Initialize. Its spelled-out return type matters: a deduced one would return a
    // copy of the shared_ptr and not the member itself.
    GameData::SetModeData(GameMode::Event,
                          []() -> const std::shared_ptr<DataManager>& { return Inst().matchDataMgr(); });
    matchDataMgr_ = std::make_shared<DataManager>(GameMode::Event, GameSubMode::None);
    Clear();
}

void EventManager::Clear() {
    // Destroys the records, which leaves any EventInfo pointer handed out earlier dangling.
    lstEvent.clear();
    enterEventUID = 0;
    isMatchOver = false;
    selectVicEventUID = 0;
}

// The kind comes from the table row, not from the message, and decides which class is built. Later
// dynamic_casts rely on that choice, so a new event type needs a case here before its answers can
// reach a record.
void EventManager::AddEventInfo(const Net::EventSetInfo& evInfo) {
    const EventTBL::EventData* row = EventTBL::GetData(evInfo.tID);
    if (!row) return;
    switch (row->type) {
        case EventTBL::EventType::Victory:
            lstEvent.push_back(std::make_unique<EventVictoryInfo>(evInfo));
            break;
        case EventTBL::EventType::Quest:
            lstEvent.push_back(std::make_unique<EventQuestInfo>(evInfo));
            break;
        case EventTBL::EventType::Season:
            lstEvent.push_back(std::make_unique<EventSeasonalInfo>(evInfo));
            break;
        case EventTBL::EventType::Slot:
            lstEvent.push_back(std::make_unique<EventSlotInfo>(evInfo));
            break;
        default:
            break;
    }
}

EventInfo* EventManager::GetEventInfo(int eventUID, int eventTID) {
    // Stored before the search, so the selection moves even when no record matches. The template
    // overload then repeats the search and gives null until such a record is added.
    selEventUID = eventUID;
    selEventTID = eventTID;
    for (const auto& info : lstEvent)
        if (info->eventUID == eventUID && info->eventTID() == eventTID) return info.get();
    return nullptr;
}

// Being const, this leaves the remembered selection alone; the first record with the uid wins.
EventInfo* EventManager::GetEventInfoByUID(int eventUID) const {
    for (const auto& info : lstEvent)
        if (info->eventUID == eventUID) return info.get();
    return nullptr;
}

namespace {

using namespace Net::EventMessages;

void SetMoney(int gold, int cash) {
    UserInfo::Inst().SetMoney(MoneyType::Gold, gold);
    UserInfo::Inst().SetMoney(MoneyType::Cash, cash);
}

}  // namespace

void EventManager::Apply(const EventList& m) {
    Clear();
    // Has to come after Clear, which zeroes the entered uid.
    SetEnterEventUID(m.enterEventUID);
    for (const Net::EventSetInfo& e : m.events) AddEventInfo(e);
    // Runs once the records exist, since it looks them up. Each lookup also moves the selection:
    // after joined entries with uids 11 and 12, the last looked-up event is 12.
    for (const EventList::Joined& j : m.joined) {
        EventInfo* info = GetEventInfo(j.uid, j.tid);
        if (!info) continue;
        info->maxCount = j.maxCount;
        info->currCount = j.currCount;
        info->SetComplete(j.complete);
        info->SetJoin(true);
    }
}

// The record is returned even for a refused join, so a non-null pointer does not mean the join
// succeeded; the caller has to check the answer's result.
EventInfo* EventManager::ApplyJoin(const JoinAnswer& m) {
    EventInfo* info = GetEventInfoByUID(m.eventUID);
    if (info && m.result == 0) info->SetJoin(true);
    return info;
}

namespace {

// The part that quest and victory answers share, written through the base class.
void ApplyInfoHead(EventInfo& info, const InfoAnswer& m) {
    info.maxCount = m.maxCount;
    info.currCount = m.currCount;
    info.challengeRemainCount = m.challengeRemainCount;
    info.SetComplete(m.complete);
    info.remainEndSecond(m.remainEnd);
}

}  // namespace

EventQuestInfo* EventManager::ApplyQuestInfo(const InfoAnswer& m) {
    // dynamic_cast of a null pointer gives null, so one test covers both a missing event and one
    // of another kind.
    auto* info = dynamic_cast<EventQuestInfo*>(GetEventInfo(m.uid, m.tid));
    if (!info) return nullptr;
    ApplyInfoHead(*info, m);
    for (const InfoAnswer::Quest& q : m.quests) {
        // Quests are matched by id: an unknown id is skipped, and a quest the answer leaves out
        // keeps its earlier progress.
        EventQuestRewardItemInfo* item = info->Find(q.eventQuestTID);
        if (!item) continue;
        item->maxValue = static_cast<float>(q.maxValue);
        item->currValue = static_cast<float>(q.currValue);
        item->isRecv = q.recv != 0;
    }
    return info;
}

EventVictoryInfo* EventManager::ApplyVictoryInfo(const InfoAnswer& m) {
    // Set ahead of the lookup, so the mark is updated even when the event is not found.
    SetMatchOver(m.matchOver != 0);
    auto* info = dynamic_cast<EventVictoryInfo*>(GetEventInfo(m.uid, m.tid));
    if (!info) return nullptr;
    ApplyInfoHead(*info, m);
    for (const InfoAnswer::Victory& v : m.victories)
        if (EventVictoryRewardItemInfo* item = info->FindByVicCount(v.vicCount)) item->isRecv = v.recv != 0;
    return info;
}

EventSeasonalInfo* EventManager::ApplySeasonInfo(const SeasonInfoAnswer& m) {
    auto* info = dynamic_cast<EventSeasonalInfo*>(GetEventInfo(m.uid, m.tid));
    if (!info) return nullptr;
    info->challengeRemainCount = m.challengeRemainCount;
    // Applied before the step loop, which reads isSpecialBuy to decide the special states.
    info->SetSpecialBuy(m.specialStep);
    info->SetTotalPoint(m.totalPoint);
    info->SetComplete(m.complete);
    // A remaining time of zero or less leaves the end time already held untouched.
    if (m.remainEnd > 0) info->remainEndSecond(m.remainEnd);
    // Without a reward list the points and marks above have still been applied, so the record is
    // returned and not null.
    if (!info->rewardListData) return info;
    for (const SeasonInfoAnswer::Step& s : m.steps) {
        SeasonalRewardData* row = info->rewardListData->Find(s.step);
        if (!row) continue;
        row->SetNormalState(static_cast<SeasonalEvent::RewardState>(s.normalState));
        // Until the special track is bought its state is stored as 0 whatever the answer says: a
        // specialState of 2 becomes 0.
        row->SetSpecialState(
            static_cast<SeasonalEvent::RewardState>(info->isSpecialBuy() ? s.specialState : 0));
    }
    return info;
}

EventSlotInfo* EventManager::ApplySlotInfo(const SlotInfoAnswer& m) {
    auto* info = dynamic_cast<EventSlotInfo*>(GetEventInfo(m.uid, m.tid));
    if (!info) return nullptr;
    info->challengeRemainCount = m.challengeRemainCount;
    info->remainEndSecond(m.remainEnd);
    info->SetSlotRemainTime(m.slotRemainTime);
    info->SetMaxCount(m.maxCount);
    info->SetMyStackCount(m.stackCount);
    info->SetFreeCount(m.freeCount);
    info->SetUseGoldCount(m.goldCount);
    info->SetDiaCount(m.diaCount);
    info->SetOneDayCount(m.todayCount);
    info->IsGetReward(m.rewardStep);
    // Counts here are absolute and overwrite what ApplySlotSpin has added since the last info
    // answer.
    for (const SlotInfoAnswer::Item& item : m.items)
        if (EventSlotItemBase* have = info->haveSlotItem.Find(m.tid, item.slot)) have->itemCount = item.count;
    return info;
}

EventInfo* EventManager::ApplyMatchOver(const MatchOverAnswer& m) {
    if (m.result != 0) return nullptr;
    // Money is account-wide, so it is taken before the event lookup can fail.
    SetMoney(m.gold, m.cash);
    EventInfo* info = GetEventInfoByUID(m.uid);
    if (!info) return nullptr;
    info->currCount = m.currCount;
    info->challengeRemainCount = m.challengeRemainCount;
    info->itemBoxKey = m.itemBoxKey;
    return info;
}

EventQuestInfo* EventManager::ApplyQuestReward(const RewardAnswer& m) {
    if (m.result != 0) return nullptr;
    auto* info = dynamic_cast<EventQuestInfo*>(GetEventInfoByUID(m.uid));
    if (!info) return nullptr;
    // The result of SetRecv is not looked at: currCount is updated and the record returned even if
    // the quest id is unknown.
    info->SetRecv(m.value, m.itemBoxKey);
    info->currCount = m.currCount;
    return info;
}

EventVictoryRewardItemInfo* EventManager::ApplyVictoryReward(const RewardAnswer& m) {
    if (m.result != 0) return nullptr;
    auto* info = dynamic_cast<EventVictoryInfo*>(GetEventInfoByUID(m.uid));
    return info ? info->SetRecv(m.value, m.itemBoxKey) : nullptr;
}

EventInfo* EventManager::ApplyComplete(const RewardAnswer& m) {
    if (m.result != 0) return nullptr;
    EventInfo* info = GetEventInfoByUID(m.uid);
    if (info) info->SetComplete(true);
    return info;
}

EventInfo* EventManager::ApplyReset(const ResetAnswer& m) {
    if (m.result != 0) return nullptr;
    SetMoney(m.gold, m.cash);
    EventInfo* info = GetEventInfoByUID(m.uid);
    if (info) info->challengeRemainCount = m.challengeRemainCount;
    return info;
}

EventSeasonalInfo* EventManager::ApplySeasonUpdate(const SeasonUpdateAnswer& m) {
    if (m.result != 0) return nullptr;
    UserInfo::Inst().SetMoney(MoneyType::Cash, m.cash);
    auto* info = dynamic_cast<EventSeasonalInfo*>(GetEventInfo(m.uid, m.tid));
    if (info) {
        info->SetTotalPoint(m.totalPoint);
        info->SetTake(m.step);
    }
    // Charged whether or not the event was found. Diamonds are left out because the cash total set
    // above already reflects the spending, and subtracting again would charge twice.
    if (const ItemData* item = ItemTBL::GetData(m.useItemID)) {
        if (item->itemEffectType == ItemEffectType::Gold)
            UserInfo::Inst().UseMoney(MoneyType::Gold, m.useCount);
        else if (item->itemEffectType != ItemEffectType::Dia)
            if (InvenBase* held = InvenManager::Inst().FindItem(m.useItemID)) held->UseItemCount(m.useCount);
    }
    return info;
}

EventSeasonalInfo* EventManager::ApplySeasonReward(const SeasonRewardAnswer& m) {
    if (m.result != 0) return nullptr;
    auto* info = dynamic_cast<EventSeasonalInfo*>(GetEventInfo(m.uid, m.tid));
    if (!info || !info->rewardListData) return info;
    if (SeasonalRewardData* row = info->rewardListData->Find(m.step)) {
        // The flag picks the track, 1 for special and 0 for normal; another value changes neither,
        // yet the record is still returned.
        if (m.special == 1) row->SetSpecialState(SeasonalEvent::RewardState::Complete);
        if (m.special == 0) row->SetNormalState(SeasonalEvent::RewardState::Complete);
    }
    return info;
}

EventSeasonalInfo* EventManager::ApplySpecialUnlock(const SpecialUnlockAnswer& m) {
    if (m.result != 0) return nullptr;
    auto* info = dynamic_cast<EventSeasonalInfo*>(GetEventInfo(m.uid, m.tid));
    if (info) info->SetSpecialBuy(m.specialStep);
    return info;
}

EventSlotInfo* EventManager::ApplySlotSpin(const SlotSpinAnswer& m) {
    if (m.result != 0) return nullptr;
    SetMoney(m.gold, m.cash);
    auto* info = dynamic_cast<EventSlotInfo*>(GetEventInfo(m.uid, m.tid));
    if (!info) return nullptr;
    info->SetFreeCount(m.freeCount);
    info->SetUseGoldCount(m.goldCount);
    info->SetDiaCount(m.diaCount);
    info->SetOneDayCount(m.todayCount);
    info->SetMyStackCount(m.stackCount);
    info->SetSlotItemIndex(m.slotItemIndex);
    // The answer names only the symbol won, so its count goes up by one: 2 held becomes 3.
    if (EventSlotItemBase* have = info->haveSlotItem.Find(m.tid, m.slotItemIndex)) ++have->itemCount;
    return info;
}

EventSlotInfo* EventManager::ApplyStackReward(const StackRewardAnswer& m) {
    auto* info = dynamic_cast<EventSlotInfo*>(GetEventInfo(m.uid, m.tid));
    // Called for its effect with the reward step; whatever it returns is not used.
    if (info) info->IsGetReward(m.rewardStep);
    return info;
}
