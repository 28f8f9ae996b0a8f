/*
 * Draws the card held by the base class on a bar-sized face. Apply and Adjust first let the base
 * store the card and then draw from the stored pointer. The template parts are optional, and a bar
 * without a face still keeps its card and reports clicks.
 */
#include "ui/PlayerBarCard.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "ui/PlayerBaseUI.h"
#include "ui/UIUtil.h"

void PlayerBarCard::Awake() {
    RegisterMethod("OnClickCard", [this] { OnClickCard(); });
}

void PlayerBarCard::Apply(std::shared_ptr<PlayerBase> player) {
    PlayerCardUI::Apply(std::move(player));
    if (!playerBaseUI) return;
    // player was moved from above, so the drawing must read the member playerBase.
    playerBaseUI->Apply(playerBase.get(), CardSize::Bar);
    playerBaseUI->SetLevel(playerBase.get());
    playerBaseUI->SetLevelUp(playerBase.get());
}

bool PlayerBarCard::Adjust(std::shared_ptr<PlayerBase> player) {
    bool adjusted = PlayerCardUI::Adjust(std::move(player));
    // Only position, character and grade are redrawn; level and level-up marker keep what the last
    // Apply drew. When the base refuses, the face stays untouched.
    if (adjusted && playerBaseUI) playerBaseUI->Apply(playerBase.get(), CardSize::Bar);
    return adjusted;
}

void PlayerBarCard::SetSelected(bool isActive, ChangeCardType type) {
    UIUtil::SetActive(selectGroup.get(), isActive);
    // A type other than Dest or Src switches both marks off.
    UIUtil::SetActive(sprite_Dest.get(), type == ChangeCardType::Dest);
    UIUtil::SetActive(sprite_Src.get(), type == ChangeCardType::Src);
}

void PlayerBarCard::SetEnableRaycase(bool isEnbale) {
    if (sprite_Raycast) sprite_Raycast->SetRaycastTarget(isEnbale);
}

void PlayerBarCard::SetActiveLevelUpMask(bool isActive) {
    if (playerBaseUI) playerBaseUI->SetActiveLevelUpMask(isActive);
}

void PlayerBarCard::OnClickCard() {
    if (onClickBase) onClickBase(playerBase);
}

void PlayerBarCard::Fields(engine::FieldVisitor& v) {
    v.Ref("playerBaseUI", playerBaseUI);
    v.Ref("sprite_Raycast", sprite_Raycast);
    v.Ref("selectGroup", selectGroup);
    v.Ref("sprite_Dest", sprite_Dest);
    v.Ref("sprite_Src", sprite_Src);
}
