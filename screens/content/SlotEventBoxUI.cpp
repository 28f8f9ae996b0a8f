/*
 * Runs the slot event's main box: prices, spins left, two countdowns and the way to the list and
 * reward boxes. Apply copies what the box needs from the event record, above all eventUID, by
 * which later calls find the record again. Update then watches both timers: the end of the event
 * turns the spin buttons off, and the end of the slot timer asks the scene once for fresh data
 * through onRefresh. The scene's answer is expected to come back through Apply, which arms that
 * request again. Spins and takes leave through callbacks.
 */
#include "screens/content/SlotEventBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "screens/content/EventManager.h"
#include "screens/content/EventSlotInfo.h"
#include "screens/content/SlotListGroupUI.h"
#include "screens/content/SlotListViewBoxUI.h"
#include "screens/content/SlotRewardBoxUI.h"
#include "screens/content/SlotRewardGroupUI.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// Colour numbers for a price label: the first when the player holds enough, the second when not.
constexpr int kPriceHeld = 1, kPriceShort = 302;

SlotEventBoxUI* Existing() { return MainUI::GetUI<SlotEventBoxUI>(UI::SlotEventBoxUI); }

}  // namespace

SlotEventBoxUI* SlotEventBoxUI::Open(EventSlotInfo* info) {
    auto* box = MainUI::ActiveUI<SlotEventBoxUI>(eUIRootType::Overlay, UI::SlotEventBoxUI,
                                                 UIResc("SlotEvent", "SlotEventBoxUI"), 910, true, false);
    if (box) box->Apply(info);
    return box;
}

void SlotEventBoxUI::Refresh(EventSlotInfo* info) {
    // Redraws without touching visibility, whereas the overload without arguments also shows the
    // box.
    if (SlotEventBoxUI* box = Existing()) box->Apply(info);
}

void SlotEventBoxUI::Refresh() {
    SlotEventBoxUI* box = Existing();
    if (!box) return;
    box->SetActive(true);
    // An event that is gone or of another kind gives null, and Apply then stops after the
    // background.
    box->Apply(dynamic_cast<EventSlotInfo*>(EventManager::Inst().GetEventInfoByUID(box->eventUID)));
}

void SlotEventBoxUI::Close() {
    if (SlotEventBoxUI* box = Existing()) box->SetActive(false);
}

void SlotEventBoxUI::Awake() {
    RegisterMethod("OnClickSpin", [this] { OnClickSpin(); });
    RegisterMethod("OnClickListView", [this] { OnClickListView(); });
    RegisterMethod("OnClose", [this] { SetActive(false); });
}

void SlotEventBoxUI::Init() {
    UIBase::Init();
    // The reward track reports clicks here, and this box opens the reward's own box.
    if (SlotRewardGroupUI* track = uiRewardGroup.get())
        track->onClickItem = [this](int itemID, bool disabled) { OnOpenRewardBoxUI(itemID, disabled); };
    UIUtil::SetText(label_Desc.get(), 970001);
    UIUtil::SetText(label_Free.get(), 970009);
    UIUtil::SetText(label_ListView.get(), 970002);
    for (engine::Text* label : {Label_DisabelGold.get(), Label_DisabelDia.get(), Label_DisabelFree.get()})
        UIUtil::SetText(label, 970021);
}

void SlotEventBoxUI::Apply(EventSlotInfo* info) {
    if (auto texture = AssetLoader::LoadAsset<engine::Texture>("Texture/SlotEvent", "E_SLOT_BG_001"))
        UIUtil::SetTexture(texture_BG.get(), std::move(texture), false);
    // With no event the box keeps the last event's id, timers and prices.
    if (!info) return;
    eventUID = info->eventUID;
    // Arms Update's one-time refresh request again for the new slot timer.
    isRefresh = false;
    if (SlotListGroupUI* strip = uiListGroup.get()) strip->Apply(info);
    if (SlotRewardGroupUI* track = uiRewardGroup.get()) track->Apply(info);
    slotTimer.Active(info->slotRemainTime);
    // With a remaining time of 0 the flag stays false, so Update does not mistake a timer that was
    // not started for one that has just run out and ask for another refresh.
    slotTimerRunning_ = info->slotRemainTime > 0;
    eventTiemr = info->endTimer;
    UIUtil::SetActive(btnFree.get(), info->isFree());
    UIUtil::SetActive(btnGold.get(), info->isGold());
    UIUtil::SetActive(btnDia.get(), info->isDia());
    // Spins stop at a count of 0, and the same count is shown as the number left.
    SetEnable(info->remainPlayCount() > 0, info->remainPlayCount());
    // Missing define data gives a price of 0, which any balance of 0 or more covers.
    const int gold = info->defineData ? info->defineData->useGold : 0;
    const int dia = info->defineData ? info->defineData->useDia : 0;
    UIUtil::SetTextFormat(label_Gold.get(), 970004, Manage::Utility::GetNumberString(gold));
    UIUtil::SetTextFormat(label_Dia.get(), 970004, Manage::Utility::GetNumberString(dia));
    // The colour only informs. It does not disable the button, which depends on the spins left and
    // the event's end.
    UIUtil::SetColor(label_Gold.get(),
                     UserInfo::Inst().GetMoney(MoneyType::Gold) >= gold ? kPriceHeld : kPriceShort);
    UIUtil::SetColor(label_Dia.get(),
                     UserInfo::Inst().GetMoney(MoneyType::Cash) >= dia ? kPriceHeld : kPriceShort);
}

// Swaps each price label for its disabled counterpart along with the buttons. When disabled, the
// count shows 0 whatever number is passed in.
void SlotEventBoxUI::SetEnable(bool e, int remainPlayCount) {
    for (engine::Button* button : {btnGold.get(), btnDia.get(), btnFree.get()})
        UIUtil::SetButtonEnabled(button, e);
    for (engine::Text* label : {label_Dia.get(), label_Gold.get(), label_Free.get()})
        UIUtil::SetActive(label, e);
    for (engine::Text* label : {Label_DisabelGold.get(), Label_DisabelDia.get(), Label_DisabelFree.get()})
        UIUtil::SetActive(label, !e);
    UIUtil::SetTextFormat(label_RemainCount.get(), 970008, e ? remainPlayCount : 0);
}

void SlotEventBoxUI::OnClickSpin() {
    if (onClickSpin) onClickSpin();
}

void SlotEventBoxUI::OnClickListView() {
    // The record is looked up at the click, so the list comes from the event as it stands then.
    // With no event or no list, nothing opens.
    const auto* info = dynamic_cast<const EventSlotInfo*>(EventManager::Inst().GetEventInfoByUID(eventUID));
    if (info && info->slotList) SlotListViewBoxUI::Open(info->slotList->lstData);
}

void SlotEventBoxUI::OnOpenRewardBoxUI(int itemID, bool isDisabled) {
    if (SlotRewardBoxUI* box = SlotRewardBoxUI::Open(itemID, isDisabled))
        box->onClickTake = [self = engine::Handle<SlotEventBoxUI>(this)] {
            if (SlotEventBoxUI* b = self.get(); b && b->onClickTake) b->onClickTake();
        };
}

bool SlotEventBoxUI::Shuts() {
    // The box stays open while the slot animation is active, yet the result is true either way.
    if (!MainUI::IsActiveUI(UI::EffectSlotEventAniUI)) SetActive(false);
    return true;
}

void SlotEventBoxUI::Update() {
    if (eventTiemr.isExpire()) {
        // Repeated on each update after the end, so an Apply that enables the buttons again is
        // undone on the next one.
        SetEnable(false, 0);
        UIUtil::SetActive(img_RemainTime.get(), false);
        UIUtil::SetActive(label_EventTimer.get(), false);
    }
    if (slotTimerRunning_ && slotTimer.isExpire() && !isRefresh) {
        // Set before the callback, because the callback may lead straight to Apply, which clears
        // the flag. Setting it afterwards would overwrite that and block the next refresh.
        isRefresh = true;
        if (onRefresh) onRefresh(eventUID);
    }
    UIUtil::SetTextFormat(label_SlotTimer.get(), 900969, Manage::Utility::ToTime(slotTimer));
    // The time is first put into text 900968, and the result goes into text 970007.
    UIUtil::SetTextFormat(label_EventTimer.get(), 970007,
                          Manage::Utility::GetStringFormat(900968, Manage::Utility::ToTime(eventTiemr)));
}

// Visits the authored handles only. The event id, the timers and the flags come from Apply and
// Update and are left out.
void SlotEventBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("texture_BG", texture_BG);
    v.Ref("label_Desc", label_Desc);
    v.Ref("label_ListView", label_ListView);
    v.Ref("label_RemainCount", label_RemainCount);
    v.Ref("label_SlotTimer", label_SlotTimer);
    v.Ref("label_EventTimer", label_EventTimer);
    v.Ref("label_Dia", label_Dia);
    v.Ref("label_Gold", label_Gold);
    v.Ref("label_Free", label_Free);
    v.Ref("Label_DisabelGold", Label_DisabelGold);
    v.Ref("Label_DisabelDia", Label_DisabelDia);
    v.Ref("Label_DisabelFree", Label_DisabelFree);
    v.Ref("img_RemainTime", img_RemainTime);
    v.Ref("btnGold", btnGold);
    v.Ref("btnDia", btnDia);
    v.Ref("btnFree", btnFree);
    v.Ref("uiListGroup", uiListGroup);
    v.Ref("uiRewardGroup", uiRewardGroup);
}
