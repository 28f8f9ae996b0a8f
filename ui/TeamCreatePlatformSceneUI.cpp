/*
 * Passes platform presses up to the page's owner. Init hooks the choice list so that a press runs
 * OnClickPlatformLogin, which forwards the type to the onClickPlatformLogin callback.
 * ApplyPlatform switches to the list and fills it, and Clear drops the callback, so later presses
 * reach nobody until it is set again.
 */
#include "ui/TeamCreatePlatformSceneUI.h"

#include "engine/FieldVisitor.h"
#include "tables/TutorialStepTBL.h"
#include "ui/TeamCreatePlatformLoginUI.h"
#include "ui/TutorialItemUI.h"
#include "ui/UIUtil.h"

void TeamCreatePlatformSceneUI::Init() {
    UIBase::Init();
    if (TeamCreatePlatformLoginUI* list = loginUI.get()) {
        list->Init();
        list->onClickItem = [this](LoginType type) { OnClickPlatformLogin(type); };
    }
    TutorialStepData* step = TutorialStepTBL::GetData(1, 2);
    TutorialItemUI* guide = tutorialUI.get();
    if (!step || !guide) return;
    // The guide stays hidden until SetActiveUI, which turns it on for either value of isRecord.
    guide->SetActive(false);
    guide->Apply(*step);
}

void TeamCreatePlatformSceneUI::Clear() {
    onClickPlatformLogin = nullptr;
    if (TeamCreatePlatformLoginUI* list = loginUI.get()) list->Clear();
    UIBase::Clear();
}

void TeamCreatePlatformSceneUI::ApplyPlatform(const PlatformInfoList& list) {
    // False means no record, so the choice list is switched on before it is filled.
    SetActiveUI(false);
    if (TutorialItemUI* guide = tutorialUI.get()) UIUtil::SetText(guide->label_Desc.get(), 960028);
    if (TeamCreatePlatformLoginUI* choices = loginUI.get()) choices->Apply(list);
}

void TeamCreatePlatformSceneUI::SetActiveUI(bool isRecord) {
    UIUtil::SetActive(loginUI.get(), !isRecord);
    UIUtil::SetActive(tutorialUI.get(), true);
}

void TeamCreatePlatformSceneUI::OnClickPlatformLogin(LoginType type) {
    if (onClickPlatformLogin) onClickPlatformLogin(type);
}

void TeamCreatePlatformSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("loginUI", loginUI);
    v.Ref("tutorialUI", tutorialUI);
}
