/*
 * Hosts the box of the current tutorial step and keeps it in line with the running script. The
 * script belongs to TutorialManager; this panel only looks it up, updates it each frame and
 * advances it when the step box reports that it is done. OnNextEvent moves the script on, then
 * closes the panel, swaps the box or leaves it alone. Pausing and resuming act on the script and
 * on the box's visibility together.
 */
#include "screens/content/TutorialGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screens/common/TutorialManager.h"
#include "screens/common/TutorialSetInfo.h"
#include "tables/TutorialStepData.h"
#include "ui/MainUIMake.h"
#include "ui/TutorialItemUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

TutorialGroupUI* TutorialGroupUI::Open(bool bAction) {
    auto* panel = MainUI::ActiveUI<TutorialGroupUI>(eUIRootType::Overlay, UI::TutorialBoxUI,
                                                    UIResc("Tutorial/TutorialGroupUI"), 980, true, true);
    if (panel) panel->Apply(bAction);
    return panel;
}

TutorialGroupUI* TutorialGroupUI::Find() {
    auto* panel = MainUI::GetUI<TutorialGroupUI>(UI::TutorialBoxUI);
    // The panel may exist but be inactive, and callers then get null just as if it had never been
    // opened.
    return panel && panel->isActive() ? panel : nullptr;
}

// Gives a bare pointer that does not keep the script alive, so use it briefly; code that may cause
// the script to be replaced holds the shared_ptr instead.
TutorialSetInfo* TutorialGroupUI::setInfo() { return TutorialManager::Inst().setInfo().get(); }

// This is the step shown by the box, which can differ from the script's currStepData once the
// script has moved on.
TutorialStepData* TutorialGroupUI::stepData() const {
    TutorialItemUI* box = uiTutoStepItem.get();
    return box ? box->stepData() : nullptr;
}

void TutorialGroupUI::Apply(bool bAction) {
    if (!TutorialManager::Inst().isTutorial()) {
        SetActive(false);
        return;
    }
    SetStepItemUI();
    // Comes after SetStepItemUI, because it shows or hides the box created there.
    SetActiveByAction(bAction);
}

void TutorialGroupUI::SetStepItemUI() {
    if (!isActive()) return;
    // The old box is removed before the script is checked, so a script with no current step leaves
    // the panel without a box.
    ClearStepItem();
    TutorialSetInfo* script = setInfo();
    engine::GameObject* parent = go_StepItem.get();
    if (!script || !script->currStepData || !parent) return;
    TutorialStepData& step = *script->currStepData;
    auto* box = UIBase::MakeUI<TutorialItemUI>(parent->transform(), UIResc("Tutorial", step.panelName), true);
    if (!box) return;
    uiTutoStepItem = box;
    box->Apply(step);
    box->onNextEvent = [this](TutorialStepData& data) { OnNextEvent(data); };
}

void TutorialGroupUI::OnNextEvent(TutorialStepData& data) {
    TutorialManager& tutorial = TutorialManager::Inst();
    // A copy of the shared_ptr, because NextStep may make the manager drop this script while it is
    // still running.
    std::shared_ptr<TutorialSetInfo> script = tutorial.setInfo();
    // An event from a step of other contents than the running script does not advance it; the
    // panel closes instead.
    if (!script || script->contentsID != data.tID) {
        SetActive(false);
        return;
    }
    script->NextStep();
    // The step's action may have handed the tutorial to another contents.
    const std::shared_ptr<TutorialSetInfo>& now = tutorial.setInfo();
    if (!now || now->isComplet) {
        SetActive(false);
        return;
    }
    // If other contents have taken over, the box is not rebuilt here.
    if (now->contentsID == data.tID && IsNextStepUI()) SetStepItemUI();
}

void TutorialGroupUI::OnNextEvent() {
    if (TutorialStepData* step = stepData()) OnNextEvent(*step);
}

bool TutorialGroupUI::IsNextStepUI() const {
    TutorialSetInfo* script = setInfo();
    if (!script) return false;
    // A running script always gets a new box. A paused one gets it only when its step number
    // differs from the one shown: box on 3 and script on 3 keeps the box, script on 4 replaces it.
    // No box counts as step 0.
    if (!script->isPause) return true;
    const TutorialStepData* shown = stepData();
    return (shown ? shown->stepNo : 0) != script->stepNo();
}

void TutorialGroupUI::SetActiveByAction(bool bAction) { UIUtil::SetActive(uiTutoStepItem.get(), bAction); }

void TutorialGroupUI::OnPause() {
    if (TutorialSetInfo* script = setInfo()) script->Pause();
    // The box is hidden, not destroyed, so OnResume can bring the same one back.
    SetActiveByAction(false);
}

void TutorialGroupUI::OnResume() {
    if (TutorialSetInfo* script = setInfo()) script->Resume();
    SetActiveByAction(true);
}

void TutorialGroupUI::ClearStepItem() {
    if (TutorialItemUI* box = uiTutoStepItem.get()) engine::GameObject::Destroy(box->gameObject());
    // Cleared at once so that stepData() and SetActiveByAction no longer reach the destroyed box.
    uiTutoStepItem = nullptr;
}

void TutorialGroupUI::Update() {
    // The script may replace itself during its update; it lives to the end of the call.
    if (std::shared_ptr<TutorialSetInfo> script = TutorialManager::Inst().setInfo()) script->OnUpdate();
}

void TutorialGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("go_StepItem", go_StepItem);
    v.Ref("root_StepItem", root_StepItem);
}
