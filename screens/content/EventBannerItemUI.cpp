/*
 * Shows one event's banner from a copy of the event's state, so it keeps no pointer to a record.
 * Apply must come first: it sets the state, flags and timer that drawing, the frame update and
 * taps all read. Update then keeps the countdown text current and reports its end through
 * onRefresh, while taps leave through the join and open handlers.
 */
#include "screens/content/EventBannerItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "model/Utility.h"
#include "ui/AtlasImage.h"
#include "ui/MessageNotiUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void EventBannerItemUI::Awake() {
    RegisterMethod("OnClickBanner", [this] { OnClickBanner(); });
}

void EventBannerItemUI::Apply(const EventInfo& info, const EventTBLRows::EventData& data) {
    eventUID = info.eventUID;
    eventTID = info.eventTID();
    isJoin = info.isJoin;
    isComplete = info.isComplete;
    state = info.state;
    // Chosen before SetStateUI, which prints the timer at once. An ended or complete event leaves
    // the old timer in place, because Update returns before reading it.
    if (state == EventInfo::State::Curr && !isComplete) timer = info.endTimer;
    if (state == EventInfo::State::Prev) timer = info.startTimer;
    SetBG(data.imgName);
    SetInfoUI(data.titlieTID, data.descTID);
    SetStateUI(isComplete);
}

void EventBannerItemUI::SetBG(const std::string& imgName) {
    // With no name, or when the load fails, the picture already shown stays.
    if (imgName.empty()) return;
    if (auto texture = AssetLoader::LoadAsset<engine::Texture>("Texture/Event", imgName))
        UIUtil::SetTexture(sprite_Banner.get(), std::move(texture), false);
}

void EventBannerItemUI::SetInfoUI(int titleTID, int descTID) {
    UIUtil::SetText(label_Title.get(), titleTID);
    UIUtil::SetText(label_Desc.get(), descTID);
}

void EventBannerItemUI::SetStateUI(bool complete) {
    // The end outranks completion: an event both ended and complete gets the ended icon and text
    // 908005, while a complete one still running gets 908004.
    const bool done = state == EventInfo::State::End || (state == EventInfo::State::Curr && complete);
    if (done) {
        UIUtil::SetActive(go_Timer.get(), false);
        AtlasImage::SetSprite(atals_State.get(), state == EventInfo::State::End ? "ICON_T_003" : "ICON_T_002",
                              false);
        UIUtil::SetText(label_State.get(), state == EventInfo::State::End ? 908005 : 908004);
    } else if (state == EventInfo::State::Curr) {
        UIUtil::SetActive(go_Timer.get(), true);
        SetTImer();
    } else if (state == EventInfo::State::Prev) {
        SetTImer();
    }
    UIUtil::SetActive(stateGroup.get(), done);
}

void EventBannerItemUI::SetTImer() {
    if (state != EventInfo::State::Prev && state != EventInfo::State::Curr) return;
    UIUtil::SetTextFormat(label_Timer.get(), state == EventInfo::State::Prev ? 908002 : 908003,
                          Manage::Utility::ToTime(timer));
}

// Once the timer has expired, onRefresh is called on every frame until Apply brings a running
// timer or a finished state, so its receiver must swallow repeats, as EventMainScene::Refresh does
// with isSend.
void EventBannerItemUI::Update() {
    if (isComplete || state == EventInfo::State::End) return;
    if (!timer.isExpire())
        SetTImer();
    else if (onRefresh)
        onRefresh();
}

// Redraws with the state from the last Apply; only the completion flag is taken from info.
void EventBannerItemUI::RefreshComplete(const EventInfo& info) {
    isComplete = info.isComplete;
    SetStateUI(isComplete);
}

void EventBannerItemUI::OnClickBanner() {
    // Tested before the state, so a joined event still opens its box after its end.
    if (isJoin) {
        if (onClickOpenBoxUI) onClickOpenBoxUI(eventUID);
        return;
    }
    if (state == EventInfo::State::End) return MessageNotiUI::Active(908025, 2.0f, true, nullptr);
    if (state == EventInfo::State::Prev) return MessageNotiUI::Active(908024, 2.0f, true, nullptr);
    if (onClickJoin) onClickJoin(eventUID);
}

void EventBannerItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_Banner", sprite_Banner);
    v.Ref("atals_State", atals_State);
    v.Ref("label_Title", label_Title);
    v.Ref("label_Desc", label_Desc);
    v.Ref("label_Timer", label_Timer);
    v.Ref("label_State", label_State);
    v.Ref("go_Timer", go_Timer);
    v.Ref("stateGroup", stateGroup);
}
