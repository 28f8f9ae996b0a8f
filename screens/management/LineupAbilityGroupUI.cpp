/*
 * Fills an ability widget for the selected player. Init has to come first, because it makes the
 * widget that Apply fills; until then Apply changes nothing.
 */
#include "screens/management/LineupAbilityGroupUI.h"

#include "engine/FieldVisitor.h"
#include "model/PlayerAbilityTBL.h"
#include "model/PlayerBase.h"
#include "ui/AbilityGroupUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void LineupAbilityGroupUI::Init() {
    abilityGroupUI = UIUtil::GetTemplateClone<AbilityGroupUI>(go_AbilityRoot.get(),
                                                              UIResc("Common", "AbilityGroupUI"), false);
    UIUtil::SetText(label_Ability.get(), 901057);
}

void LineupAbilityGroupUI::Apply(const PlayerBase& pb) {
    // The record is looked up by playerTID, so two cards with the same ID show the same abilities.
    const AbilityData* ability = PlayerAbilityTBL::GetData(pb.playerTID());
    if (AbilityGroupUI* group = abilityGroupUI.get(); group && ability)
        group->Apply(*ability, ToolTipUI::AlignType::UpRight, false);
}

void LineupAbilityGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Ability", label_Ability);
    v.Ref("go_AbilityRoot", go_AbilityRoot);
}
