#pragma once

namespace Zelt::Mechanism {

// Where a ball meets a fielder, seen from the fielder.
enum class DEFENSE_DIRECTION {
    None = 0,
    Front = 1,
    Back = 2,
    ForeHand = 3,
    BackHand = 4,
    Front_ForeHand = 5,
    Front_BackHand = 6,
    Back_ForeHand = 7,
    Back_BackHand = 8,
};

}  // namespace Zelt::Mechanism
