/*
 * Fills one guide box from a tutorial step and passes its presses back to the owner. Apply stores
 * the step's address, and the press handlers later hand out or write to that same step, so the
 * step must outlive its use by the box. The picture panel is made when first needed and restyled
 * for later steps.
 */
#include "ui/TutorialItemUI.h"

#include <string>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "tables/TutorialStepData.h"
#include "ui/TutorialModelItemUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

void TutorialItemUI::Awake() {
    RegisterMethod("OnNext", [this] { OnNext(); });
    // Registers OnSelect_0 to OnSelect_4; i is captured by value, so each name keeps its own
    // choice number.
    for (int i = 0; i < 5; ++i) RegisterMethod("OnSelect_" + std::to_string(i), [this, i] { OnSelect(i); });
}

void TutorialItemUI::Apply(TutorialStepData& step) {
    SetActive(true);
    stepData_ = &step;
    UIUtil::SetText(label_Title.get(), step.stringID);
    UIUtil::SetText(label_Desc.get(), step.stringID);
    SetAllRayCast(step.isRayCastAll);
    SetModel(step);
}

void TutorialItemUI::SetDesc(int stringID) { UIUtil::SetText(label_Desc.get(), stringID); }

void TutorialItemUI::SetAllRayCast(bool value) { UIUtil::SetActive(go_RayCastAll.get(), value); }

void TutorialItemUI::SetModel(const TutorialStepData& step) {
    engine::GameObject* root = rootModel.get();
    // A box without a picture root still shows its text and takes presses.
    if (!root) return;
    // A failed make leaves the handle empty, so the next step tries again; after a success, path
    // and charTemplate are no longer read.
    if (!uiModelItem.get()) {
        auto* model =
            UIBase::MakeUI<TutorialModelItemUI>(root->transform(), UIResc(path, step.charTemplate), true);
        if (!model) {
            engine::Log::Error("[TUTORIAL] the guide picture {0}/{1} is missing", path, step.charTemplate);
            return;
        }
        uiModelItem = model;
    }
    uiModelItem->Apply(step);
}

void TutorialItemUI::OnNext() {
    if (onNextEvent && stepData_) onNextEvent(*stepData_);
    if (onEvent) onEvent();
}

void TutorialItemUI::OnSelect(int selectNo) {
    // Stored before OnNext, so an onNextEvent listener already finds the choice in the step it is
    // given.
    if (stepData_) stepData_->selectNo = selectNo;
    OnNext();
}

// The label's parent is what gets shown or hidden, not the label alone. With five labels and two
// names, entries 0 and 1 are shown and 2 to 4 hidden; names beyond the labels are ignored.
void TutorialItemUI::SetSelectNames(const std::vector<std::string>& names) {
    for (size_t i = 0; i < label_Select.size(); ++i) {
        engine::Text* label = label_Select[i].get();
        if (!label) continue;
        if (i < names.size()) UIUtil::SetText(label, names[i]);
        UIUtil::SetActive(label->transform()->parent(), i < names.size());
    }
}

void TutorialItemUI::Clear() {
    onEvent = nullptr;
    onNextEvent = nullptr;
    UIBase::Clear();
}

void TutorialItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Desc", label_Desc);
    v.Ref("go_RayCastAll", go_RayCastAll);
    v.Ref("rootModel", rootModel);
    v.List("label_Select", label_Select,
           [](engine::FieldVisitor& f, engine::Handle<engine::Text>& t) { f.Ref("object", t); });
}
