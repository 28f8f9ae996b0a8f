/*
 * Shows one victory event and turns its buttons into callbacks that the box's owner sets. Apply
 * takes over the event's ids and timer and draws everything; RefreshUI redraws only what a match
 * or a reset changes, and RefreshRecvUI touches a single row. Clicks on rows and buttons come back
 * here and go out with the stored eventUID, so the box has to be applied before they mean
 * anything. Update runs the countdown and locks both buttons when it ends.
 */
#include "screens/content/EventVictoryBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "screens/content/EventManager.h"
#include "screens/content/EventRescUI.h"
#include "screens/content/EventResetCostUI.h"
#include "screens/content/EventVictoryInfo.h"
#include "screens/content/EventVictoryRewardItemUI.h"
#include "screens/content/LeagueSearchUI.h"
#include "ui/AtlasImage.h"
#include "ui/MainUIMake.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UILabel.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// Colour ids for the reset price: the first when the player has too little money, the second when
// there is enough.
constexpr int kPriceShort = 301, kPriceHeld = 10;

// The static helpers go through this lookup and do nothing when it finds no box.
EventVictoryBoxUI* Existing() { return MainUI::GetUI<EventVictoryBoxUI>(UI::EventVictoryBoxUI); }

// Types other than Gold and Cash get the name "-".
const char* MoneySprite(MoneyType type) {
    return type == MoneyType::Gold ? "GOLD_001" : type == MoneyType::Cash ? "GOLD_002" : "-";
}

}  // namespace

void EventVictoryBoxUI::TicketItemUI::SetActive(bool flag) { UIUtil::SetActive(root.get(), flag); }

void EventVictoryBoxUI::TicketItemUI::Apply(bool isFail) {
    AtlasImage::SetSprite(atlas_Ticket.get(), isFail ? "EVENT_FAIL_ICON" : "EVENT_TICKET_ICON", false);
}

EventVictoryBoxUI* EventVictoryBoxUI::Open(EventVictoryInfo* info) {
    auto* box = MainUI::ActiveUI<EventVictoryBoxUI>(eUIRootType::Overlay, UI::EventVictoryBoxUI,
                                                    UIResc("Event", "EventVictoryBoxUI"), 910, true, false);
    if (box) box->Apply(info);
    return box;
}

// Hiding this way keeps the rows and the event ids, so the box can be shown again as it was; Close
// drops both.
EventVictoryBoxUI* EventVictoryBoxUI::SetActiveUI(bool flag) {
    EventVictoryBoxUI* box = Existing();
    if (box) box->SetActive(flag);
    return box;
}

void EventVictoryBoxUI::Refresh(EventVictoryInfo* info) {
    if (EventVictoryBoxUI* box = Existing()) box->RefreshUI(info);
}

void EventVictoryBoxUI::RefreshRecv(const EventVictoryRewardItemInfo& rewardInfo) {
    if (EventVictoryBoxUI* box = Existing()) box->RefreshRecvUI(rewardInfo);
}

void EventVictoryBoxUI::Awake() {
    // The names are the keys under which the handlers are registered, so they have to stay in step
    // with whatever calls them by name.
    RegisterMethod("OnClickClose", [this] { Close(); });
    RegisterMethod("OnClickSearch", [this] { OnClickSearch(); });
    RegisterMethod("OnClickReset", [this] { OnClickReset(); });
}

void EventVictoryBoxUI::Init() {
    UIBase::Init();
    lstItem.clear();
    isFullFail = false;
    UIUtil::SetText(label_GameStart.get(), 908014);
    UIUtil::SetText(label_InitChallenge.get(), 908015);
}

void EventVictoryBoxUI::ClearRows() {
    // The list holds handles only, so each row's object is destroyed explicitly before the handles
    // are dropped; a row that is already gone is skipped.
    for (auto& row : lstItem)
        if (EventVictoryRewardItemUI* r = row.get()) engine::GameObject::Destroy(r->gameObject());
    lstItem.clear();
}

void EventVictoryBoxUI::Reset() {
    isFullFail = false;
    eventTID = eventUID = 0;
    ClearRows();
}

void EventVictoryBoxUI::Clear() {
    Reset();
    UIBase::Clear();
}

void EventVictoryBoxUI::Close() {
    Reset();
    SetActive(false);
}

// Shutting ends in the same state as the close button: rows destroyed, ids at 0, box hidden.
bool EventVictoryBoxUI::Shuts() {
    UIBase::Shuts();
    Close();
    return true;
}

void EventVictoryBoxUI::Apply(EventVictoryInfo* info) {
    if (!info) return;
    eventTID = info->eventTID();
    eventUID = info->eventUID;
    isFullFail = info->challengeRemainCount <= 0;
    // The timer is stored before SetTimer below, which reads the member. Without eventData the ids
    // and timer are still taken over, but nothing is drawn.
    timer = info->endTimer;
    if (!info->eventData) return;
    SetBG(info->eventData->imgName);
    SetTimer();
    SetInfoUI(info->eventData->titlieTID, info->eventData->detailTID);
    SetReward(info, info->currCount);
    SetChallengeTicket(info->challengeMaxCount(), info->challengeRemainCount);
    SetChallengeButton(isFullFail, *info);
}

// Ids, timer, banner and texts stay as Apply left them, so this suits new numbers for the event
// already shown, not a switch to another event.
void EventVictoryBoxUI::RefreshUI(EventVictoryInfo* info) {
    if (!info) return;
    isFullFail = info->challengeRemainCount <= 0;
    SetReward(info, info->currCount);
    SetChallengeTicket(info->challengeMaxCount(), info->challengeRemainCount);
    SetChallengeButton(isFullFail, *info);
}

void EventVictoryBoxUI::RefreshRecvUI(const EventVictoryRewardItemInfo& rewardInfo) {
    // Rows are found by win count; when no row has that count the update is dropped.
    if (EventVictoryRewardItemUI* row = GetItemUI(rewardInfo.vicCount)) row->RefreshRecv(rewardInfo);
}

EventVictoryRewardItemUI* EventVictoryBoxUI::GetItemUI(int vicCount) const {
    for (const auto& row : lstItem)
        if (EventVictoryRewardItemUI* r = row.get(); r && r->vicCount == vicCount) return r;
    return nullptr;
}

void EventVictoryBoxUI::SetBG(const std::string& imgName) {
    if (imgName.empty()) return;
    // The large banner is the event's image name with "_L" added. An empty name or a failed load
    // leaves the previous picture in place.
    if (auto texture = AssetLoader::LoadAsset<engine::Texture>("Texture/Event", imgName + "_L"))
        UIUtil::SetTexture(sprite_LBanner.get(), std::move(texture), false);
}

void EventVictoryBoxUI::SetInfoUI(int titleTID, int detailTID) {
    UIUtil::SetText(label_Title.get(), titleTID);
    UIUtil::SetText(label_Detail.get(), detailTID);
}

void EventVictoryBoxUI::SetTimer() {
    UIUtil::SetActive(timerGroup.get(), !timer.isExpire());
    UIUtil::SetTextFormat(label_Timer.get(), 908003, Manage::Utility::ToTime(timer));
}

void EventVictoryBoxUI::SetReward(EventVictoryInfo* info, int currCount) {
    if (!info) return;
    // Rows are rebuilt from scratch on each call, so the old ones go first, or a refresh would
    // show them twice. This happens even when there is no parent to build under.
    ClearRows();
    engine::GameObject* parent = go_Reward.get();
    if (!parent) return;
    const int finalCount = info->finalVicCount();
    for (std::size_t i = 0; i < info->lstVicInfo.size(); ++i) {
        auto* row = UIBase::MakeUI<EventVictoryRewardItemUI>(
            parent->transform(), UIResc("Event", "EventVictoryRewardItemUI"), true);
        if (!row) continue;
        // The callbacks are set before Apply so that the row is fully wired by the time it gets
        // its data.
        row->onClickItem = [this](int count, int id, int n) { OnClickItem(count, id, n); };
        row->onClickRecvItem = [this](int count) { OnClickRecvItem(count); };
        row->onClickEventComplete = [this] { OnClickEventComplete(); };
        row->Apply(static_cast<int>(i), info->lstVicInfo[i], finalCount, currCount);
        lstItem.emplace_back(row);
    }
    // The last row is clicked for the player, so that the box opens with a reward chosen. It has
    // to wait until the loop is done, because SetSelectItem walks the finished lstItem.
    if (!lstItem.empty())
        if (EventVictoryRewardItemUI* last = lstItem.back().get()) last->OnClickItem();
}

void EventVictoryBoxUI::SetChallengeTicket(int maxCount, int remainCount) {
    for (std::size_t i = 0; i < ticketItemUI.size(); ++i) {
        const int n = static_cast<int>(i);
        ticketItemUI[i].SetActive(n < maxCount);
        // Used challenges are marked from the left: with 5 at most and 3 remaining, icons 0 and 1
        // show as failed, 2 to 4 as tickets, and further icons are hidden.
        if (n < maxCount) ticketItemUI[i].Apply(n < maxCount - remainCount);
    }
}

void EventVictoryBoxUI::SetChallengeButton(bool fullFail, const EventVictoryInfo& info) {
    // The two buttons exclude each other: start while a challenge remains, reset when none does.
    UIUtil::SetActive(button_GameStart.get(), !fullFail);
    UIUtil::SetActive(button_InitChallenge.get(), fullFail);
    // Both buttons share this condition, and the labels' effect follows it so that their look
    // matches whether a click works.
    const bool open = info.state == EventInfo::State::Curr && !info.isMax();
    UIUtil::SetButtonEnabled(button_GameStart.get(), open);
    UIUtil::SetButtonEnabled(button_InitChallenge.get(), open);
    for (Zelt::UI::UILabel* label : {label_GameStart.get(), label_InitChallenge.get()})
        if (label)
            label->SetEffectOption(open ? Zelt::UI::EffectUnit::State::Custom0
                                        : Zelt::UI::EffectUnit::State::Normal);
    // The price belongs to the reset button, so it is left alone while that button is hidden.
    if (!fullFail) return;
    AtlasImage::SetSprite(sprite_ResetCost.get(),
                          Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Common),
                          MoneySprite(info.resetCostType()), false);
    UIUtil::SetText(label_ResetCost.get(), Manage::Utility::GetNumberString(info.resetCost()));
    // Holding exactly the cost counts as enough.
    UIUtil::SetColor(label_ResetCost.get(), UserInfo::Inst().GetMoney(info.resetCostType()) < info.resetCost()
                                                ? kPriceShort
                                                : kPriceHeld);
}

void EventVictoryBoxUI::SetSelectItem(int vicCount) {
    for (auto& row : lstItem)
        if (EventVictoryRewardItemUI* r = row.get()) r->SetSelect(r->vicCount == vicCount);
}

void EventVictoryBoxUI::SetDisplayReward(int vicCount, int itemTID, int itemCount) {
    UIUtil::SetTextFormat(label_Reward.get(), 908009, vicCount);
    // The icon is made once and then reused; later selections only apply a new item to it.
    if (engine::GameObject* parent = goSelectItem.get(); parent && !selectItemUI.get())
        selectItemUI = UIBase::MakeUI<EventRescUI>(parent->transform(),
                                                   UIResc("Common", "IconResc", "EventRescUI"), true);
    if (EventRescUI* icon = selectItemUI.get()) icon->Apply(itemTID, itemCount);
}

// Marks the chosen row and shows its reward, so both displays stay on the same win count.
void EventVictoryBoxUI::OnClickItem(int vicCount, int itemTID, int itemCount) {
    SetSelectItem(vicCount);
    SetDisplayReward(vicCount, itemTID, itemCount);
}

void EventVictoryBoxUI::OnClickRecvItem(int vicCount) {
    if (onClickRecvItem) onClickRecvItem(eventUID, vicCount);
}

void EventVictoryBoxUI::OnClickEventComplete() {
    if (onClickEventComplte) onClickEventComplte(eventUID);
}

void EventVictoryBoxUI::OnClickSearch() {
    // The event is recorded before the search begins, because the manager's selected uid is what
    // tells later steps which event the match is for.
    EventManager::Inst().SetSelectVicEventUID(eventUID);
    OnSearchStart();
    if (onSearchStart) onSearchStart();
}

void EventVictoryBoxUI::OnSearchStart() {
    if (LeagueSearchUI* search = LeagueSearchUI::Open())
        search->onStopSearch = [box = engine::Handle<EventVictoryBoxUI>(this)] {
            if (EventVictoryBoxUI* b = box.get()) b->StopSearch();
        };
}

void EventVictoryBoxUI::StopSearch() {
    if (onSearchStop) onSearchStop();
}

void EventVictoryBoxUI::OnClickReset() {
    const EventInfo* info = EventManager::Inst().GetEventInfoByUID(eventUID);
    if (!info) return;
    // The uid is copied now, so the answer goes to the event the price was shown for, even if the
    // box is closed or applied to another event before the player confirms.
    const int uid = eventUID;
    MessageBoxUI* box = MessageBoxUI::Open(
        MsgType::OkCancel,
        [self = engine::Handle<EventVictoryBoxUI>(this), uid](MsgID id) {
            EventVictoryBoxUI* b = self.get();
            if (b && id == MsgID::Ok && b->onClickReset) b->onClickReset(uid);
        },
        UIResc("Event", "EventResetCostUI"), 900958, 900951, 900952);
    // The cost panel exists only inside the opened message box, so it is filled in afterwards;
    // failing to open either skips this.
    if (EventResetCostUI* cost = box ? box->GetUI<EventResetCostUI>() : nullptr)
        cost->Apply(Manage::Utility::GetString(908027), info->resetCostType(), info->resetCost());
}

void EventVictoryBoxUI::Update() {
    engine::Button* start = button_GameStart.get();
    // The countdown keeps running while the start button can be pressed or a reset button is
    // assigned; with neither there is nothing left to lock.
    if (!(start && start->interactable()) && !button_InitChallenge.get()) return;
    SetTimer();
    if (!timer.isExpire()) return;
    // The lock follows the local timer, without waiting for a new state from the event record.
    UIUtil::SetButtonEnabled(start, false);
    UIUtil::SetButtonEnabled(button_InitChallenge.get(), false);
}

// The quoted names are the keys that tie authored data to the members, so renaming one means
// changing that data too.
void EventVictoryBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_LBanner", sprite_LBanner);
    v.Ref("sprite_ResetCost", sprite_ResetCost);
    v.Ref("label_Title", label_Title);
    v.Ref("label_Detail", label_Detail);
    v.Ref("label_Timer", label_Timer);
    v.Ref("label_Reward", label_Reward);
    v.Ref("label_ResetCost", label_ResetCost);
    v.Ref("label_GameStart", label_GameStart);
    v.Ref("label_InitChallenge", label_InitChallenge);
    v.Ref("timerGroup", timerGroup);
    v.Ref("go_Reward", go_Reward);
    v.Ref("goSelectItem", goSelectItem);
    // Each ticket entry has two references of its own, visited per element; the number of entries
    // is also the most tickets SetChallengeTicket can show.
    v.List("ticketItemUI", ticketItemUI, [](engine::FieldVisitor& e, TicketItemUI& t) {
        e.Ref("root", t.root);
        e.Ref("atlas_Ticket", t.atlas_Ticket);
    });
    v.Ref("button_GameStart", button_GameStart);
    v.Ref("button_InitChallenge", button_InitChallenge);
}
