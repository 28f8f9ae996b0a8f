#pragma once
#include <memory>

#include "match/core/PlayerAttribute.h"

class PlayerBase;

namespace Match {

// One player card taking part in a match.
class Player {
  public:
    // Binds the card and makes the player's attributes from it.
    explicit Player(std::shared_ptr<PlayerBase> card);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    std::shared_ptr<PlayerBase> playerBase;
    std::unique_ptr<PlayerAttribute> playerAttribute;
};

}  // namespace Match
