/*
 * Runs a timed closing sequence around one queued event. Apply draws the gain and stamps the time;
 * OnPlayTween then hides the groups and schedules OnActiveTopFx, which shows the effect and
 * schedules OnClose, and that hands control back through the event's Finish. The delayed steps are
 * given to Invoke as strings, the same names that Awake registers, so a rename must change both.
 */
#include "screens/shop/account/AccountExpupBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "screens/shop/account/AccountExpupEventData.h"
#include "screens/shop/account/AccountUITypes.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

AccountExpupBoxUI* AccountExpupBoxUI::OpenBox(std::shared_ptr<AccountExpupEventData> event) {
    AccountUITypes::Register();
    auto* box =
        MainUI::ActiveUI<AccountExpupBoxUI>(eUIRootType::Overlay, UI::AccountExpupBoxUI,
                                            UIResc("Common", "BoxUI/AccountExpupBoxUI"), 920, true, false);
    if (box) box->Apply(std::move(event));
    return box;
}

void AccountExpupBoxUI::CloseBox() {
    if (auto* box = MainUI::GetUI<AccountExpupBoxUI>(UI::AccountExpupBoxUI); box && box->isActive())
        box->OnClose();
}

void AccountExpupBoxUI::Awake() {
    RegisterMethod("OnPlayTween", [this] { OnPlayTween(); });
    RegisterMethod("OnActiveTopFx", [this] { OnActiveTopFx(); });
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void AccountExpupBoxUI::Apply(std::shared_ptr<AccountExpupEventData> event) {
    // Drops closing steps still pending from an earlier showing, which would otherwise close the
    // box under the new event.
    CancelInvoke();
    playTime = engine::Time::realtimeSinceStartup();
    initPlay = true;
    if (event) {
        accExpupInfo = std::move(event);
        UIUtil::SetText(label_Title.get(), 905013);
        UIUtil::SetText(
            label_Value.get(),
            Manage::Utility::GetStringFormat(905014, accExpupInfo->currUserExp - accExpupInfo->prevUserExp));
        UIUtil::SetText(label_Close.get(), 905010);
    }
    UIUtil::SetActive(go_Fx.get(), false);
    IsActive(true);
}

bool AccountExpupBoxUI::Shuts() {
    // The result below is true even when this call is ignored and the box stays open.
    OnPlayTween();
    return true;
}

void AccountExpupBoxUI::OnPlayTween() {
    // Lets one call through per Apply: initPlay is cleared below, so a second tap can't schedule
    // the steps again.
    if (!initPlay || engine::Time::realtimeSinceStartup() - playTime <= 1.0) return;
    initPlay = false;
    IsActive(false);
    Invoke("OnActiveTopFx", closeAnimationSeconds);
}

void AccountExpupBoxUI::OnActiveTopFx() {
    UIUtil::SetActive(go_Fx.get(), true);
    Invoke("OnClose", 1.0f);
}

void AccountExpupBoxUI::OnClose() {
    CancelInvoke();
    SetActive(false);
    // The event leaves the field before Finish runs, so a callback that opens the box again keeps
    // its new event, and a second OnClose finds none and finishes nothing.
    std::shared_ptr<AccountExpupEventData> shown = std::move(accExpupInfo);
    if (shown) shown->Finish();
}

void AccountExpupBoxUI::IsActive(bool active) {
    for (engine::GameObject* group :
         {go_TitleBG.get(), go_MiddleGroup.get(), go_TopGroup.get(), go_BattomGroup.get(), go_IconBG.get()})
        UIUtil::SetActive(group, active);
    UIUtil::SetActive(label_Close.get(), active);
}

void AccountExpupBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Value", label_Value);
    v.Ref("label_Close", label_Close);
    v.Ref("go_Fx", go_Fx);
    v.Ref("go_TitleBG", go_TitleBG);
    v.Ref("go_MiddleGroup", go_MiddleGroup);
    v.Ref("go_TopGroup", go_TopGroup);
    v.Ref("go_BattomGroup", go_BattomGroup);
    v.Ref("go_IconBG", go_IconBG);
}
