/*
 * Shows a card in small size and passes the switches for level, level-up marker and veil on to
 * playerBaseUI, which also draws the face. Apply takes a new card and resets the extras, while
 * Adjust only redraws the face. Without a playerBaseUI those switches do nothing.
 */
#include "ui/PlayerSmallCard.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "ui/PlayerBaseUI.h"
#include "ui/UIUtil.h"

void PlayerSmallCard::Awake() {
    RegisterMethod("OnClickCard", [this] { OnClickCard(); });
}

void PlayerSmallCard::Apply(std::shared_ptr<PlayerBase> player) {
    PlayerCardUI::Apply(std::move(player));
    // The parameter has been moved from by now, so the face is drawn from playerBase.
    SetPlayerBaseUI(playerBase.get(), CardSize::Small);
    // The extras are hidden as the last steps, so a caller that wants the level or the mark has to
    // turn it on after Apply.
    SetActiveMainPlayerIcon(false);
    SetActiveLevel(false);
    SetLockActive(false);
}

bool PlayerSmallCard::Adjust(std::shared_ptr<PlayerBase> player) {
    bool adjusted = PlayerCardUI::Adjust(std::move(player));
    // The face is redrawn only when the base class reports success, and that answer goes back to
    // the caller unchanged.
    if (adjusted) SetPlayerBaseUI(playerBase.get(), CardSize::Small);
    return adjusted;
}

void PlayerSmallCard::SetPlayerBaseUI(PlayerBase* player, CardSize size) {
    if (playerBaseUI) playerBaseUI->Apply(player, size);
}

void PlayerSmallCard::SetActiveMainPlayerIcon(bool isActive) {
    UIUtil::SetActive(sprite_MainPlayer.get(), isActive);
}

void PlayerSmallCard::SetActiveLevel(bool isActive) {
    if (!playerBaseUI) return;
    playerBaseUI->SetActiveLevelBase(isActive);
    playerBaseUI->SetActiveLevelUpBase(isActive);
}

// Switches the marker alone, so it can be hidden while the level stays as it is.
void PlayerSmallCard::SetActiveLevelUp(bool isActive) {
    if (playerBaseUI) playerBaseUI->SetActiveLevelUpBase(isActive);
}

void PlayerSmallCard::SetActiveLevelUpMask(bool isActive) {
    if (playerBaseUI) playerBaseUI->SetActiveLevelUpMask(isActive);
}

void PlayerSmallCard::SetLockActive(bool isLock) {
    if (playerBaseUI) playerBaseUI->SetActiveCharacterMask(isLock);
}

void PlayerSmallCard::SetEnableRaycase(bool isEnable) {
    if (sprite_Raycast) sprite_Raycast->SetRaycastTarget(isEnable);
}

void PlayerSmallCard::SetSelected(bool isActive, ChangeCardType) {
    UIUtil::SetActive(selectGroup.get(), isActive);
}

void PlayerSmallCard::SetLevel(PlayerBase* player) {
    if (!playerBaseUI) return;
    playerBaseUI->SetLevel(player);
    playerBaseUI->SetLevelUp(player);
}

void PlayerSmallCard::SetLevel(PlayerBase* player, float fValue) {
    if (!playerBaseUI) return;
    playerBaseUI->SetLevel(player);
    playerBaseUI->SetLevelUp(player, fValue);
}

void PlayerSmallCard::OnClickCard() {
    // A click with no listener set does nothing.
    if (onClickBase) onClickBase(playerBase);
}

void PlayerSmallCard::Fields(engine::FieldVisitor& v) {
    v.Ref("playerBaseUI", playerBaseUI);
    v.Ref("sprite_MainPlayer", sprite_MainPlayer);
    v.Ref("sprite_Raycast", sprite_Raycast);
    v.Ref("selectGroup", selectGroup);
}
