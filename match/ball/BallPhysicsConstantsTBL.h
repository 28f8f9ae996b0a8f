#pragma once
#include <string_view>
#include <utility>

#include "tables/EnumArrayTable.h"

template <typename E>
struct EnumNames;

// The tuning constants of the ball path model.
enum class BallPhysicsConstantsType {
    BallSpeedDecreasePer10ThousandSec = 0,
    BallBounce_Min_Power = 1,
    BallBounce_Max_Power = 2,
    BallFirstBounce_XAngle_Correction = 3,
    BallAfterFirstBounce_XAngle_Correction = 4,
    Bound_Curve_Steepness = 5,
    ThrowBallSpeedDecrease = 6,
    Max = 7,
};

template <>
struct EnumNames<BallPhysicsConstantsType> {
    using T = BallPhysicsConstantsType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::BallSpeedDecreasePer10ThousandSec, "BallSpeedDecreasePer10ThousandSec"},
        {T::BallBounce_Min_Power, "BallBounce_Min_Power"},
        {T::BallBounce_Max_Power, "BallBounce_Max_Power"},
        {T::BallFirstBounce_XAngle_Correction, "BallFirstBounce_XAngle_Correction"},
        {T::BallAfterFirstBounce_XAngle_Correction, "BallAfterFirstBounce_XAngle_Correction"},
        {T::Bound_Curve_Steepness, "Bound_Curve_Steepness"},
        {T::ThrowBallSpeedDecrease, "ThrowBallSpeedDecrease"},
        {T::Max, "Max"}};
};

// One value per line in the first column; line n fills member n and lines past the last member
// are ignored. Destroy keeps the values. Every member must be there and in its range.
class BallPhysicsConstantsTBL : public EnumArrayTable<BallPhysicsConstantsTBL, BallPhysicsConstantsType,
                                                      float, ArrayFill::ByRowUpToMax> {
  public:
    // ToString reads "BallPhysicsConstants (7)".
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    // Where the path model still gives a ball that slows down and comes to rest.
    static std::pair<float, float> Range(BallPhysicsConstantsType member);
};
