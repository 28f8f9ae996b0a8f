/*
 * Passes set-up and a player card down to two optional stat groups.
 */
#include "ui/BatterStateGroupUI.h"

#include "engine/FieldVisitor.h"
#include "ui/DetailBatterMainGroupUI.h"
#include "ui/DetailBatterSubGroupUI.h"

void BatterStateGroupUI::Init() {
    UIBase::Init();
    if (mainGroupUI) mainGroupUI->Init();
    if (subGroupUI) subGroupUI->Init();
}

void BatterStateGroupUI::Apply(std::shared_ptr<PlayerBase> pBase, bool w) {
    // Stored first because both groups are given the member; pBase is empty after the move and
    // must not be used below.
    playerBase = std::move(pBase);
    if (mainGroupUI) mainGroupUI->Apply(playerBase, w);
    if (subGroupUI) subGroupUI->Apply(playerBase, w);
}

void BatterStateGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("mainGroupUI", mainGroupUI);
    v.Ref("subGroupUI", subGroupUI);
}
