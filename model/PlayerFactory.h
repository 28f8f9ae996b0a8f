#pragma once
#include <memory>

class PlayerBase;

// Makes player cards.
class PlayerFactory {
  public:
    // A new card for the definition of the id; null when no player table defines the id.
    static std::shared_ptr<PlayerBase> BuildPlayerBase(int playerTID);
};
