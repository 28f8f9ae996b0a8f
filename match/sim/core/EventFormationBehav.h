#pragma once
#include <cstdint>

namespace Zelt::Mechanism {

// A peer's fielder takes a formation behaviour. Times on the defence play clock.
struct EventFormationBehav {
    std::uint8_t defenseRole = 0;  // fielder 1-9
    std::uint8_t actionType = 0;   // FIELD_FORMATION_BEHAVIOUR
    float startTime = 0;
    float endTime = 0;
    float posX = 0;  // end position
    float posZ = 0;
};

}  // namespace Zelt::Mechanism
