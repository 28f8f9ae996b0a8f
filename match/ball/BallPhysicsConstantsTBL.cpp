#include "match/ball/BallPhysicsConstantsTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo BallPhysicsConstantsTBL::info{"BallPhysicsConstants ", "TBL", "BallPhysicsConstants"};

std::pair<float, float> BallPhysicsConstantsTBL::Range(BallPhysicsConstantsType member) {
    using T = BallPhysicsConstantsType;
    switch (member) {
        case T::BallSpeedDecreasePer10ThousandSec:
            // Per tenth of a millisecond: below this the ball stops in the air within a second.
            return {0.99f, 1.0f};
        case T::BallBounce_Min_Power:
        case T::BallBounce_Max_Power:
            // A bounce keeps at most all of the ball's speed.
            return {0.0f, 1.0f};
        case T::BallFirstBounce_XAngle_Correction:
        case T::BallAfterFirstBounce_XAngle_Correction:
            return {0.0f, 10.0f};
        case T::Bound_Curve_Steepness:
            // The curve is tan(s k) / tan(k): past a right angle it turns back.
            return {0.01f, 1.5f};
        case T::ThrowBallSpeedDecrease:
            return {0.0f, 100.0f};
        case T::Max:
            break;
    }
    return {0.0f, 0.0f};
}

template class EnumArrayTable<BallPhysicsConstantsTBL, BallPhysicsConstantsType, float,
                              ArrayFill::ByRowUpToMax>;
