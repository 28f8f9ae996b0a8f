#pragma once
#include "ui/PlayerSmallCard.h"

// The large card of the detail popup and of the lineup's change panel: the card face in large
// size with its level and level-up marks, without the main-player mark.
class PlayerLargeCard : public PlayerSmallCard {
  public:
    using PlayerCardUI::Adjust;
    using PlayerCardUI::Apply;
    void Apply(std::shared_ptr<PlayerBase> player) override;
    // False (and nothing changes) before any Apply.
    bool Adjust(std::shared_ptr<PlayerBase> player) override;
};
