/*
 * Passes clicks out through the three callbacks its owner sets, and turns the owner's updates into
 * text on the screen. The practice menu and the two item-box buttons are handled here, the latter
 * by sending their requests directly. While the menu is open the main button is hidden.
 */
#include "screens/inven/InvenSceneUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "model/ItemManager.h"
#include "net/GProtocol.h"
#include "ui/UIUtil.h"

void InvenSceneUI::PractiveUI::SetActive(bool active) { UIUtil::SetActive(root.get(), active); }

void InvenSceneUI::PractiveUI::OnMove() {
    const bool wasOpen = isForward;
    // The flag flips whether or not any tween is set. From closed, false becomes true and the
    // tweens play forward; the next call turns it back to false and rewinds them.
    isForward = !isForward;
    for (auto& tween : {doTween_Border, doTween_Home, doTween_Away}) {
        engine::TweenAnimation* t = tween.get();
        if (!t) continue;
        if (wasOpen)
            t->Rewind();
        else
            t->PlayForward();
    }
}

void InvenSceneUI::Awake() {
    // The handlers are registered by string, so renaming a method does not rename what it is found
    // under.
    RegisterMethod("OnClickButton", [this] { OnClickButton(); });
    RegisterMethod("OnClickAway", [this] { OnClickAway(); });
    RegisterMethod("OnClickHome", [this] { OnClickHome(); });
    RegisterMethod("OnClickPracticeMenu", [this] { OnClickPracticeMenu(); });
    RegisterMethod("OnClickPackageInfo", [this] { OnClickPackageInfo(); });
    RegisterMethod("OnClickPackageOpen", [this] { OnClickPackageOpen(); });
}

void InvenSceneUI::Init() {
    UIBase::Init();
    uiPractice.SetActive(false);
}

void InvenSceneUI::OnClickButton() {
    // The callbacks stay empty until the scene sets them, and an empty std::function throws when
    // called.
    if (onClickButton) onClickButton();
}

void InvenSceneUI::OnClickAway() {
    if (onAway) onAway();
}

void InvenSceneUI::OnClickHome() {
    if (onHome) onHome();
}

void InvenSceneUI::OnClickPracticeMenu() {
    // Init switched the root off, so it goes on before the tweens play; closing only rewinds them
    // and leaves it on.
    uiPractice.SetActive(true);
    uiPractice.OnMove();
    // The first click makes isForward true and hides the main button; the second shows it again.
    UpdateButton(!uiPractice.isForward);
}

void InvenSceneUI::OnClickPackageInfo() {
    // With no box returned, nothing is sent.
    if (std::shared_ptr<ItemPackageBoxInfo> box = ItemManager::Inst().GetPackageBoxInfo())
        Net::GProtocol::OnSend_R_ITEMBOX_INFO(box->key).Log();
}

void InvenSceneUI::OnClickPackageOpen() {
    if (std::shared_ptr<ItemPackageBoxInfo> box = ItemManager::Inst().GetPackageBoxInfo())
        Net::GProtocol::OnSend_R_ITEMBOX_OPENING(box->key, box->itemID).Log();
}

void InvenSceneUI::UpdateButton(std::string_view label) {
    if (engine::Button* b = btn.get()) UIUtil::SetButtonName(b, label);
}

void InvenSceneUI::UpdateButton(bool show) { UIUtil::SetActive(btn.get(), show); }

void InvenSceneUI::UpdateMsg(std::string_view text) { UIUtil::SetText(txt_Desc.get(), text); }

void InvenSceneUI::UpdateDetail(std::string_view text) { UIUtil::SetText(txt_Detail.get(), text); }

void InvenSceneUI::UpdateUserState(std::string_view away, std::string_view home) {
    UIUtil::SetText(txt_Away.get(), away);
    UIUtil::SetText(txt_Home.get(), home);
}

void InvenSceneUI::UpdateMatchState(std::string_view text) { UIUtil::SetText(txt_MatchState.get(), text); }

void InvenSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("txt_Desc", txt_Desc);
    v.Ref("txt_Detail", txt_Detail);
    v.Ref("txt_Away", txt_Away);
    v.Ref("txt_Home", txt_Home);
    v.Ref("txt_MatchState", txt_MatchState);
    v.Ref("btn", btn);
    // The menu's handles are visited inside a record of their own, under keys that belong to
    // uiPractice.
    v.Record("uiPractice", [this](engine::FieldVisitor& p) {
        p.Ref("root", uiPractice.root);
        p.Ref("doTween_Border", uiPractice.doTween_Border);
        p.Ref("doTween_Home", uiPractice.doTween_Home);
        p.Ref("doTween_Away", uiPractice.doTween_Away);
    });
}
