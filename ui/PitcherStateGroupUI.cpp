/*
 * Passes initialisation and the card on to two optional child groups, and shows nothing itself.
 * Call Init before Apply, since each group gets its own Init only from here.
 */
#include "ui/PitcherStateGroupUI.h"

#include "engine/FieldVisitor.h"
#include "ui/DetailPitcherMainGroupUI.h"
#include "ui/DetailPitcherSubGroupUI.h"

void PitcherStateGroupUI::Init() {
    UIBase::Init();
    if (mainGroupUI) mainGroupUI->Init();
    if (subGroupUI) subGroupUI->Init();
}

void PitcherStateGroupUI::Apply(const std::shared_ptr<PlayerBase>& pBase, bool w) {
    // A null card is passed on too; only the group handles are checked.
    if (mainGroupUI) mainGroupUI->Apply(pBase, w);
    if (subGroupUI) subGroupUI->Apply(pBase, w);
}

void PitcherStateGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("mainGroupUI", mainGroupUI);
    v.Ref("subGroupUI", subGroupUI);
}
