/*
 * Shows a card in large size by calling PlayerCardUI directly, since PlayerSmallCard's own Apply
 * would draw it small and hide its level.
 */
#include "ui/PlayerLargeCard.h"

void PlayerLargeCard::Apply(std::shared_ptr<PlayerBase> player) {
    PlayerCardUI::Apply(std::move(player));
    SetPlayerBaseUI(playerBase.get(), CardSize::Large);
    SetLevel(playerBase.get());
    SetActiveMainPlayerIcon(false);
}

bool PlayerLargeCard::Adjust(std::shared_ptr<PlayerBase> player) {
    if (!playerBase) return false;
    PlayerCardUI::Adjust(std::move(player));
    SetPlayerBaseUI(playerBase.get(), CardSize::Large);
    return true;
}
