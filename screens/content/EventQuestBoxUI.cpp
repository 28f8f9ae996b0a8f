/*
 * Shows one quest event in an overlay box. Open activates the box and Apply copies the event's ids
 * and timer, then draws picture, texts, countdown, quest rows and final reward. After a reward is
 * taken, RefreshRecv redraws only the rows and the final reward. The record itself is not kept, so
 * clicks report ids through the callbacks, and Update runs the countdown on the copied timer.
 */
#include "screens/content/EventQuestBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "model/Utility.h"
#include "screens/content/EventQuestInfo.h"
#include "screens/content/EventQuestListItemUI.h"
#include "screens/content/EventRescUI.h"
#include "tables/ItemTBL.h"
#include "ui/MainUIMake.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

EventQuestBoxUI* Existing() { return MainUI::GetUI<EventQuestBoxUI>(UI::EventQuestBoxUI); }

}  // namespace

// Returns the box so the caller can set its callbacks. They are looked up at click time, so
// setting them after Apply has built the rows is early enough.
EventQuestBoxUI* EventQuestBoxUI::Open(EventQuestInfo* info) {
    auto* box = MainUI::ActiveUI<EventQuestBoxUI>(eUIRootType::Overlay, UI::EventQuestBoxUI,
                                                  UIResc("Event", "EventQuestBoxUI"), 910, true, false);
    if (box) box->Apply(info);
    return box;
}

EventQuestBoxUI* EventQuestBoxUI::SetActiveUI(bool flag) {
    EventQuestBoxUI* box = Existing();
    if (box) box->SetActive(flag);
    return box;
}

void EventQuestBoxUI::RefreshRecv(EventQuestInfo* info) {
    if (EventQuestBoxUI* box = Existing()) box->RefreshRecvUI(info);
}

void EventQuestBoxUI::Awake() {
    RegisterMethod("OnClickClose", [this] { Close(); });
    RegisterMethod("OnClickEventComplete", [this] { OnClickEventComplete(); });
}

void EventQuestBoxUI::Init() {
    UIBase::Init();
    lstItem.clear();
    UIUtil::SetText(label_BoxTitle.get(), 908001);
    UIUtil::SetText(label_FinalReward.get(), 908017);
}

void EventQuestBoxUI::ClearRows() {
    // A row destroyed elsewhere leaves an empty handle, which is skipped.
    for (auto& row : lstItem)
        if (EventQuestListItemUI* r = row.get()) engine::GameObject::Destroy(r->gameObject());
    lstItem.clear();
}

// The final reward icon is not a row and survives, to be reused by SetFinalReward.
void EventQuestBoxUI::Reset() {
    eventTID = eventUID = 0;
    ClearRows();
}

void EventQuestBoxUI::Clear() {
    Reset();
    UIBase::Clear();
}

void EventQuestBoxUI::Close() {
    Reset();
    SetActive(false);
}

bool EventQuestBoxUI::Shuts() {
    // The base result is dropped: this box closes itself and reports true in every case.
    UIBase::Shuts();
    Close();
    return true;
}

void EventQuestBoxUI::Apply(EventQuestInfo* info) {
    if (!info) return;
    eventTID = info->eventTID();
    eventUID = info->eventUID;
    timer = info->endTimer;
    // An event that has already expired needs no ticking; the SetTimer call below still draws it
    // once, with the timer group hidden.
    isUpdate = !timer.isExpire();
    // Ids and timer are already taken over at this point, but without table data the picture,
    // texts and rows stay as they were.
    if (!info->eventData) return;
    SetBG(info->eventData->imgName);
    SetTimer();
    SetInfoUI(info->eventData->titlieTID, info->eventData->detailTID);
    RefreshRecvUI(info);
}

void EventQuestBoxUI::RefreshRecvUI(EventQuestInfo* info) {
    if (!info || !info->eventData) return;
    SetReward(info);
    SetFinalReward(info->eventData->rewardItemTID, info->eventData->rewardItemCount, info->isComplete,
                   info->maxCount == info->currCount);
}

void EventQuestBoxUI::SetBG(const std::string& imgName) {
    if (imgName.empty()) return;
    // The large picture has the suffix _L, so banner01 loads banner01_L. If it fails to load, the
    // previous picture stays.
    if (auto texture = AssetLoader::LoadAsset<engine::Texture>("Texture/Event", imgName + "_L"))
        UIUtil::SetTexture(sprite_LBanner.get(), std::move(texture), false);
}

void EventQuestBoxUI::SetInfoUI(int titleTID, int detailTID) {
    UIUtil::SetText(label_Title.get(), titleTID);
    UIUtil::SetText(label_Detail.get(), detailTID);
}

void EventQuestBoxUI::SetTimer() {
    UIUtil::SetActive(timerGroup.get(), !timer.isExpire());
    UIUtil::SetTextFormat(label_Timer.get(), 908003, Manage::Utility::ToTime(timer));
}

void EventQuestBoxUI::SetReward(EventQuestInfo* info) {
    if (!info) return;
    // Rows are rebuilt from scratch each time, so the old ones must go first or they would pile up
    // with each refresh.
    ClearRows();
    engine::GameObject* parent = go_QuestList.get();
    if (!parent) return;
    for (std::size_t i = 0; i < info->lstQuestInfo.size(); ++i) {
        auto* row = UIBase::MakeUI<EventQuestListItemUI>(parent->transform(),
                                                         UIResc("Event", "EventQuestListItemUI"), true);
        if (!row) continue;
        row->onClickRecvItem = [this](int quest) { OnClickRecvItem(quest); };
        // Passes the quest's position in the record, which can differ from the row's place in
        // lstItem when an earlier row could not be made.
        row->Apply(static_cast<int>(i), info->lstQuestInfo[i]);
        lstItem.emplace_back(row);
    }
    // Laid out once, after the last row is in place.
    if (engine::GameObject* content = go_Content.get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content->GetComponent<engine::RectTransform>());
}

void EventQuestBoxUI::SetFinalReward(int itemTID, int itemCount, bool isRecv, bool isMax) {
    // The icon is made on first use and then only refilled; an empty handle makes it anew.
    if (engine::GameObject* parent = gofinalItem.get(); parent && !rewardItemUI.get())
        rewardItemUI = UIBase::MakeUI<EventRescUI>(parent->transform(),
                                                   UIResc("Common", "IconResc", "EventRescUI"), true);
    if (EventRescUI* icon = rewardItemUI.get()) icon->Apply(itemTID, itemCount);
    if (const ItemData* item = ItemTBL::GetData(itemTID))
        UIUtil::SetTextFormat(label_FianlItem.get(), 908022, Manage::Utility::GetString(item->nameStringTID),
                              Manage::Utility::GetNumberString(itemCount));
    // At most one of the two groups shows: neither while quests remain, the new mark when all are
    // done and the reward is untaken, the clear mark once it is taken.
    UIUtil::SetActive(finalRewardNewGroup.get(), isMax && !isRecv);
    UIUtil::SetActive(finalClearGroup.get(), isRecv);
}

void EventQuestBoxUI::OnClickRecvItem(int eventQuestTID) {
    // Rows know only their quest, so the box adds the event's uid.
    if (onClickRecvItem) onClickRecvItem(eventUID, eventQuestTID);
}

void EventQuestBoxUI::OnClickEventComplete() {
    if (onClickEventComplete) onClickEventComplete(eventUID);
}

void EventQuestBoxUI::Update() {
    if (!isUpdate) return;
    // Drawn before the expiry test, so the frame in which the timer runs out still hides the timer
    // group before updating stops.
    SetTimer();
    if (timer.isExpire()) isUpdate = false;
}

void EventQuestBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_BoxTitle", label_BoxTitle);
    v.Ref("label_Title", label_Title);
    v.Ref("label_Detail", label_Detail);
    v.Ref("label_Timer", label_Timer);
    v.Ref("label_FinalReward", label_FinalReward);
    v.Ref("label_FianlItem", label_FianlItem);
    v.Ref("sprite_LBanner", sprite_LBanner);
    v.Ref("timerGroup", timerGroup);
    v.Ref("finalRewardNewGroup", finalRewardNewGroup);
    v.Ref("gofinalItem", gofinalItem);
    v.Ref("finalClearGroup", finalClearGroup);
    v.Ref("go_QuestList", go_QuestList);
    v.Ref("go_Content", go_Content);
}
