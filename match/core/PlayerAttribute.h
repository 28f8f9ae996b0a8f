#pragma once
#include <span>

#include "tables/PlayerPitchStat.h"

namespace Match {
class Player;
}

// Turns a match player's card into the per-pitch values the match reads.
class PlayerAttribute {
  public:
    // Binds the player and takes its card's repertoire of the current level (none without a card
    // or level row). The repertoire is the level row's own, not a copy.
    void Init(Match::Player* owner);

    // The current repertoire, in the level row's order.
    std::span<const PlayerPitchStat> PitchStat() const { return pitchValue; }

    Match::Player* player = nullptr;

  private:
    std::span<const PlayerPitchStat> pitchValue;
};
