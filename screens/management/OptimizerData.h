#pragma once
#include <memory>

#include "tables/PlayerTypes.h"

class PlayerBase;

// One lineup entry of the optimizer: the card, its fielding position and its slot (batting order
// 0 to 7, 8 the bench batter; 0 or 1 for the pitchers).
class OptimizerData {
  public:
    OptimizerData() = default;
    OptimizerData(std::shared_ptr<PlayerBase> pb, PlayerPosition pos, int index = 0)
        : playerBase(std::move(pb)), position(pos), lineupIndex(index) {}

    std::shared_ptr<PlayerBase> playerBase;
    PlayerPosition position = PlayerPosition::None;
    int lineupIndex = 0;
};
