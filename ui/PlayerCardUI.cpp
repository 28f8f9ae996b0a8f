/*
 * Stores the card for the widgets that draw it. The id overloads build a new card and forward to
 * the virtual card overloads, so a derived widget's drawing runs for them as well.
 */
#include "ui/PlayerCardUI.h"

#include "model/PlayerFactory.h"

void PlayerCardUI::Apply(int playerTID) { Apply(GetPlayerBase(playerTID)); }

void PlayerCardUI::Apply(std::shared_ptr<PlayerBase> player) { playerBase = std::move(player); }

bool PlayerCardUI::Adjust(int playerTID) { return Adjust(GetPlayerBase(playerTID)); }

bool PlayerCardUI::Adjust(std::shared_ptr<PlayerBase> player) {
    // Only Apply can put the first card in. A null player passes this check, empties the widget
    // and still returns true.
    if (!playerBase) return false;
    playerBase = std::move(player);
    return true;
}

void PlayerCardUI::SetSelected(bool, ChangeCardType) {}

void PlayerCardUI::SetLockActive(bool) {}

void PlayerCardUI::SetCheckActive(bool) {}

void PlayerCardUI::SetSlotNo(int) {}

void PlayerCardUI::SetEnableRaycase(bool) {}

std::shared_ptr<PlayerBase> PlayerCardUI::GetPlayerBase(int playerTID) {
    return PlayerFactory::BuildPlayerBase(playerTID);
}
