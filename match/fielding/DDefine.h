#pragma once

namespace Zelt::Mechanism {

// The fixed tuning values of the fielding AI.
struct DDefine {
    // Cap of the corrected horizontal part of a ground bounce's departure.
    static constexpr float Ball_Bounce_Correction_Max = 0.95f;
    // Multipliers of a ground bounce's departure under the older bounce rule.
    static constexpr float Ground_Bound_Angle_Correction_X = 1.25f;
    static constexpr float Ground_Bound_Angle_Correction_Y = 0.8f;
};

}  // namespace Zelt::Mechanism
