/*
 * Runs the main event page as a round of requests and answers: entering or an expired countdown
 * asks for the event list, Apply sorts and shows it, and a tap on a banner asks for one event's
 * info. The OnOpen methods bind a box's buttons to handlers here, which send the matching request.
 * The list in EventManager is shared and sorted in place, and records are looked up afresh by uid.
 * Seasonal and slot handlers need their box opened first, because that is where their uid is
 * stored.
 */
#include "screens/content/EventMainScene.h"

#include <algorithm>

#include "engine/Log.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/EventMessages.h"
#include "net/GProtocol.h"
#include "platform/ServiceKit.h"
#include "screens/content/EventMainSceneUI.h"
#include "screens/content/EventManager.h"
#include "screens/content/EventQuestBoxUI.h"
#include "screens/content/EventQuestInfo.h"
#include "screens/content/EventSceneUI.h"
#include "screens/content/EventSeasonalInfo.h"
#include "screens/content/EventSlotInfo.h"
#include "screens/content/EventVictoryBoxUI.h"
#include "screens/content/EventVictoryInfo.h"
#include "screens/content/SeasonalEventBoxUI.h"
#include "screens/content/SlotEventBoxUI.h"
#include "ui/AppScene.h"
#include "ui/MainTopUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"

namespace {

using Net::GProtocol;

void Notice(int stringID) { MessageNotiUI::Active(stringID, 2.0f, true, nullptr); }

// The stable sort keeps the order within each group: complete A, open B, complete C, open D
// becomes B, D, A, C. The comparison dereferences both entries, so the list must hold no null.
void SortEvents() {
    std::stable_sort(EventManager::Inst().lstEvent.begin(), EventManager::Inst().lstEvent.end(),
                     [](const auto& a, const auto& b) { return EventInfo::SortByClear(*a, *b) < 0; });
}

}  // namespace

void EventMainScene::Enter() {
    EventSubScene::Enter();
    EventSceneUI* root = sceneUI();
    EventMainSceneUI* panel = root ? root->ActiveUI(Type::Main) : nullptr;
    ui = panel;
    if (panel) {
        panel->onClickJoin = [this](int uid) { OnClickJoin(uid); };
        panel->onClickOpenBoxUI = [this](int uid) { OnClickOpenBoxUI(uid); };
        panel->onRefresh = [this] { Refresh(); };
    }
    // Sent even when the panel could not be shown; Apply then sorts the list and skips the
    // drawing.
    GProtocol::OnSend_R_EVENT().Log();
}

void EventMainScene::Exit() {
    if (EventSceneUI* root = sceneUI()) root->InActiveUI(Type::Main);
    // From here on a late Apply or RefreshJoin finds no panel and leaves the screen alone.
    ui = nullptr;
    EventSubScene::Exit();
}

void EventMainScene::Apply() {
    SortEvents();
    if (EventMainSceneUI* panel = ui.get()) panel->Apply(EventManager::Inst().lstEvent);
    // A positive enterEventUID takes the same route as a tap on that event's banner.
    if (EventManager::Inst().enterEventUID > 0) OnClickOpenBoxUI(EventManager::Inst().enterEventUID);
}

// Unlike Apply, empties the panel first and does not ask for the entered event's box.
void EventMainScene::RefreshComplete() {
    SortEvents();
    if (EventMainSceneUI* panel = ui.get()) {
        panel->Reset();
        panel->Apply(EventManager::Inst().lstEvent);
    }
}

// An expired banner calls onRefresh every frame, so isSend lets one request through. Whatever
// handles the answer must clear the flag, or no later countdown can refresh the list.
void EventMainScene::Refresh() {
    EventManager& events = EventManager::Inst();
    if (events.isSend) return;
    events.isSend = true;
    GProtocol::OnSend_R_EVENT().Log();
}

void EventMainScene::RefreshJoin(int eventUID) {
    if (EventMainSceneUI* panel = ui.get()) panel->RefreshJoin(eventUID);
}

// The box hands its event's uid to the handlers that need one, so the scene does not store it, in
// contrast to the seasonal and slot boxes.
void EventMainScene::OnOpenVictoryBoxUI(EventVictoryInfo* info) {
    if (!info) return;
    EventVictoryBoxUI* box = EventVictoryBoxUI::Open(info);
    if (!box) return;
    box->onClickRecvItem = [this](int uid, int count) { OnClickVicRecvItem(uid, count); };
    box->onClickEventComplte = [this](int uid) { OnClickEventComplete(uid); };
    box->onClickReset = [this](int uid) { OnClickVicReset(uid); };
    box->onSearchStart = [this] { OnClickGameStart(); };
    box->onSearchStop = [this] { OnClickSearchStop(); };
}

void EventMainScene::OnOpenQuestBoxUI(EventQuestInfo* info) {
    if (!info) return;
    EventQuestBoxUI* box = EventQuestBoxUI::Open(info);
    if (!box) return;
    box->onClickRecvItem = [this](int uid, int quest) { OnClickQuestRecvItem(uid, quest); };
    box->onClickEventComplete = [this](int uid) { OnClickEventComplete(uid); };
}

void EventMainScene::OnOpenSeasonalEventBox(EventSeasonalInfo* info) {
    if (!info) return;
    SeasonalEventBoxUI* box = SeasonalEventBoxUI::OpenBox(info);
    if (!box) return;
    // Stored only once the box is open; until then seasonalUID is 0 and the seasonal lookup gives
    // null.
    seasonalUID = info->eventUID;
    seasonalTID = info->eventTID();
    box->onNoramlAction = [this] { OnSeasonalNormalAction(); };
    box->onSpecialAction = [this] { OnSeasonalSpecialAction(); };
    box->onTakeReward = [this](const SeasonalRewardData& row, bool special) {
        OnSeasonalTakeReward(row, special);
    };
    box->onSpecialBuy = [this] { OnSeasonalSpecialBuy(); };
    box->onAutoReward = [this](SeasonalEvent::RewardType type) { OnAutoReward(type); };
}

void EventMainScene::OnOpenSlotEventBox(EventSlotInfo* info) {
    if (!info) return;
    SlotEventBoxUI* box = SlotEventBoxUI::Open(info);
    if (!box) return;
    slotUID = info->eventUID;
    slotTID = info->eventTID();
    box->onClickTake = [this] { OnSlotRewardTake(); };
    box->onClickSpin = [this] { OnClickSpin(); };
    box->onRefresh = [this](int uid) { OnClickOpenBoxUI(uid); };
}

void EventMainScene::OnRefreshRecvVictoryBoxUI(EventVictoryRewardItemInfo* rewardInfo) {
    if (!rewardInfo) return;
    MainTopUI::RefreshMoney();
    EventVictoryBoxUI::SetActiveUI(true);
    EventVictoryBoxUI::RefreshRecv(*rewardInfo);
}

void EventMainScene::OnRefrshRecvQuestBoxUI(EventQuestInfo* info) {
    if (!info) return;
    MainTopUI::RefreshMoney();
    EventQuestBoxUI::SetActiveUI(true);
    EventQuestBoxUI::RefreshRecv(info);
}

void EventMainScene::OnClickJoin(int eventUID) { GProtocol::OnSend_R_EVENT_JOIN(eventUID).Log(); }

// Only asks for the event's info; showing a box is left to the OnOpen methods, which take the
// record.
void EventMainScene::OnClickOpenBoxUI(int eventUID) { GProtocol::OnSend_R_EVENT_INFO(eventUID).Log(); }

void EventMainScene::OnClickGameStart() { GProtocol::OnSend_R_EVENT_MATCH_ENTER().Log(); }

void EventMainScene::OnClickSearchStop() { GProtocol::OnSend_R_EVENT_MATCH_EXIT().Log(); }

void EventMainScene::OnClickVicRecvItem(int eventUID, int vicCount) {
    GProtocol::OnSend_R_EVENT_REWARD_VICTORY(eventUID, vicCount).Log();
}

void EventMainScene::OnClickQuestRecvItem(int eventUID, int eventQuestTID) {
    GProtocol::OnSend_R_EVENT_REWARD_QUEST(eventUID, eventQuestTID).Log();
}

void EventMainScene::OnClickEventComplete(int eventUID) {
    GProtocol::OnSend_R_EVENT_COMPLETE(eventUID).Log();
}

void EventMainScene::OnSend_MatchOver(int eventUID) { GProtocol::OnSend_R_EVENT_MATCHOVER(eventUID).Log(); }

void EventMainScene::OnClickVicReset(int eventUID) {
    const EventInfo* info = EventManager::Inst().GetEventInfoByUID(eventUID);
    if (!info) return;
    // Without a table row the price is 0 gold, so any balance of 0 or more sends the reset.
    // Exactly the price is enough too: 100 held against a cost of 100 passes.
    const bool cash = info->eventData && info->resetCostType() == MoneyType::Cash;
    const MoneyType type = info->eventData ? info->resetCostType() : MoneyType::Gold;
    if (UserInfo::Inst().GetMoney(type) >= info->resetCost()) {
        GProtocol::OnSend_R_EVENT_RESET_CHALLANGE(eventUID).Log();
        return;
    }
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [](MsgID id) {
            // Any answer but Cancel leads to the shop. The callback captures nothing, so it does
            // not depend on this scene still being there.
            if (id != MsgID::Cancel) AppScene::Load(SceneType::ShopScene, false);
        },
        cash ? 922037 : 903008, cash ? 922036 : 903007, 900951, 900952);
}

// Gives null when no box was opened, when the list no longer has the uid, or when the uid belongs
// to another kind of event and the cast fails. Callers must test the result each time.
EventSeasonalInfo* EventMainScene::seasonalInfo() const {
    return seasonalUID > 0
               ? dynamic_cast<EventSeasonalInfo*>(EventManager::Inst().GetEventInfoByUID(seasonalUID))
               : nullptr;
}

EventSlotInfo* EventMainScene::slotInfo() const {
    return slotUID > 0 ? dynamic_cast<EventSlotInfo*>(EventManager::Inst().GetEventInfoByUID(slotUID))
                       : nullptr;
}

void EventMainScene::SeasonalAction(bool special) {
    EventSeasonalInfo* info = seasonalInfo();
    if (!info || !info->defineData) return;
    // Tests the local countdown instead of state, which stays at its last announced value until a
    // new one arrives.
    if (info->endTimer.isExpire()) return Notice(951026);
    const SeasonalEventDefineData& def = *info->defineData;
    // One flag picks both item and cost, so the two always come from the same half of the
    // definition.
    GProtocol::OnSend_R_EVENT_UPDATE_SEASON(info->eventUID, info->eventTID(),
                                            special ? def.specialItemID : def.normalItemID,
                                            special ? def.specialCost : def.normalCost)
        .Log();
}

void EventMainScene::OnSeasonalNormalAction() { SeasonalAction(false); }

void EventMainScene::OnSeasonalSpecialAction() { SeasonalAction(true); }

void EventMainScene::OnSeasonalTakeReward(const SeasonalRewardData& rwData, bool bSpecial) {
    EventSeasonalInfo* info = seasonalInfo();
    if (!info) return;
    // Set before sending, so it is already true when the answer is handled.
    isMenuReward = true;
    // The step travels as one byte, so step numbers in the table must stay within 0 to 255; 256
    // would arrive as 0.
    GProtocol::OnSend_R_EVENT_REWARD_SEASON(info->eventUID, info->eventTID(),
                                            static_cast<std::uint8_t>(rwData.stepNo), bSpecial ? 1 : 0)
        .Log();
}

void EventMainScene::OnSeasonalSpecialBuy() {
    EventSeasonalInfo* info = seasonalInfo();
    if (!info) return;
    // After the end the track is sold only if the reward list reports that buying it still yields
    // a reward; a missing list counts as no. Before the end the list is not consulted.
    if (info->state == EventInfo::State::End &&
        !(info->rewardListData &&
          info->rewardListData->IsSpecialRewardBySpecialBuy(SeasonalEvent::RewardType::Normal)))
        return Notice(951023);
    // The track is bought in the platform's store; the server gives it for the store's receipt.
    // The answer may come after the scene has gone, so it keeps the event's ids, not the scene.
    const int uid = info->eventUID;
    const int tid = info->eventTID();
    service::ServiceKit::getPurchase().Purchase(
        Net::EventMessages::SpecialUnlock::ProductID(tid), [uid, tid](bool isOk, const std::string& receipt) {
            if (!isOk) return engine::Log::Warning("[Event] the special track was not bought: " + receipt);
            GProtocol::OnSend_R_EVENT_SPECIAL_UNLOCK_SEASON(uid, tid, receipt).Log();
        });
}

void EventMainScene::OnAutoReward(SeasonalEvent::RewardType type) {
    EventSeasonalInfo* info = seasonalInfo();
    // A null info also makes reward null, so the one test below covers both and info can be used
    // after it.
    const SeasonalEvent::RewardInfo* reward = info ? info->GetAutoRewardInfo(type) : nullptr;
    if (!reward) return Notice(951024);
    GProtocol::OnSend_R_EVENT_REWARD_SEASON(info->eventUID, reward->tID,
                                            static_cast<std::uint8_t>(reward->stepNo),
                                            static_cast<std::uint8_t>(type))
        .Log();
}

void EventMainScene::OnSlotRewardTake() {
    if (EventSlotInfo* info = slotInfo())
        GProtocol::OnSend_R_EVENT_STACKREWARD_SLOT(info->eventUID, info->eventTID()).Log();
}

// A missing record or definition ends the call silently; only an unmet price shows the notice.
void EventMainScene::OnClickSpin() {
    EventSlotInfo* info = slotInfo();
    if (!info || !info->defineData) return;
    const SlotEventDefineData& def = *info->defineData;
    // One true branch is enough, and each && stops before CheckUserMoney unless the event is in
    // that currency's mode, so a free spin is not held up by an empty purse. The request carries
    // just the event's ids, not the way of paying.
    const bool paid = (info->isGold() && Manage::Utility::CheckUserMoney(MoneyType::Gold, def.useGold)) ||
                      (info->isDia() && Manage::Utility::CheckUserMoney(MoneyType::Cash, def.useDia)) ||
                      info->isFree();
    if (!paid) return Notice(922032);
    GProtocol::OnSend_R_EVENT_UPDATE_SLOT(info->eventUID, info->eventTID()).Log();
}
