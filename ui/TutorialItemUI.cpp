#include "ui/TutorialItemUI.h"

#include "engine/GameObject.h"
#include "engine/templates/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tables/TutorialStepData.h"
#include "ui/UIUtil.h"

void TutorialItemUI::Awake() {
    RegisterMethod("OnClickEvent", [this] { OnClickEvent(); });
}

void TutorialItemUI::Apply(const TutorialStepData& step) {
    SetActive(true);
    UIUtil::SetText(label_Desc.get(), step.stringID);
    SetAllRayCast(step.isRayCastAll);
}

void TutorialItemUI::SetAllRayCast(bool value) { UIUtil::SetActive(go_RayCastAll.get(), value); }

void TutorialItemUI::OnClickEvent() {
    if (onEvent) onEvent();
}

void TutorialItemUI::Clear() {
    onEvent = nullptr;
    UIBase::Clear();
}

void TutorialItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Desc", label_Desc);
    v.Ref("go_RayCastAll", go_RayCastAll);
}
