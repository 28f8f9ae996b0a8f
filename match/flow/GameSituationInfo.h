#pragma once
#include <cstdint>

#include "match/flow/GameSituationType.h"

enum class InningType;
enum class PlayerPosition;

namespace Match {

// One entry of the play-by-play.
struct GameSituationInfo {
    int32_t sequence = 0;  // 1, 2, 3 ... in the order of events; 0 or less: not yet numbered
    int32_t inning = 0;
    InningType inningType{};  // the top half
    int32_t playerTID = 0;
    GameSituationType situation = GameSituationType::Max;
    PlayerPosition position{};  // None
    int32_t index = 0;          // the player's lineup slot
    int32_t overall = 0;        // the player's overall
    int32_t extraValue = 0;     // the event's detail, such as the runs that scored on a hit

    GameSituationInfo Clone() const { return *this; }
};

}  // namespace Match
