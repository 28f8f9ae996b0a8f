/*
 * Fills the card side of the player detail popup. Init clones the card and ability widgets, Apply
 * then feeds them a player, and the click handlers pass that same player to the owner's callbacks.
 */
#include "screens/management/PlayerDetailDataGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/PlayerAbilityTBL.h"
#include "model/PlayerBase.h"
#include "ui/AbilityGroupUI.h"
#include "ui/PlayerLargeCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void PlayerDetailDataGroupUI::Awake() {
    RegisterMethod("OnClickInfo", [this] { OnClickInfo(); });
    // The string repeats the method's spelling, and whatever refers to the handler by name has to
    // use it too.
    RegisterMethod("OnClickCosutem", [this] { OnClickCosutem(); });
}

void PlayerDetailDataGroupUI::Init() {
    abilityGroupUI = UIUtil::GetTemplateClone<AbilityGroupUI>(abilityRoot.get(),
                                                              UIResc("Common", "AbilityGroupUI"), false);
    playerCard =
        UIUtil::GetTemplateClone<PlayerLargeCard>(cardRoot.get(), UIResc("Common", "PlayerLargeCard"), false);
    UIUtil::SetText(label_Info.get(), 950012);
    UIUtil::SetText(label_Costume.get(), 950001);
    UIUtil::SetText(label_Ability.get(), 901057);
}

void PlayerDetailDataGroupUI::Apply(std::shared_ptr<PlayerBase> pBase) {
    // A null card leaves the previous player on show and still the one the buttons report.
    if (!pBase) return;
    // Stored before the widgets are filled, since both buttons pass playerBase on.
    playerBase = std::move(pBase);
    if (PlayerLargeCard* card = playerCard.get()) card->Apply(playerBase);
    const AbilityData* ability = PlayerAbilityTBL::GetData(playerBase->playerTID());
    // For a player without an ability row the widget is not touched, so it keeps what it showed
    // before.
    if (AbilityGroupUI* group = abilityGroupUI.get(); group && ability)
        group->Apply(*ability, ToolTipUI::AlignType::UpLeft, true);
}

void PlayerDetailDataGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("cardRoot", cardRoot);
    v.Ref("abilityRoot", abilityRoot);
    v.Ref("label_Ability", label_Ability);
    v.Ref("label_Info", label_Info);
    v.Ref("label_Costume", label_Costume);
}
