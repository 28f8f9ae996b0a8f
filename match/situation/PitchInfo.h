#pragma once
#include <string_view>
#include <utility>

#include "engine/Vector3.h"
#include "match/situation/PitchRelease.h"

template <typename E>
struct EnumNames;

// A pitch gone wrong: over the middle, at the batter, or past the catcher; Max none.
enum class CarelessPitchType { CenterPitch = 0, HitByPitch = 1, WildPitch = 2, Max = 3 };

template <>
struct EnumNames<CarelessPitchType> {
    using T = CarelessPitchType;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::CenterPitch, "CenterPitch"},
                                                                 {T::HitByPitch, "HitByPitch"},
                                                                 {T::WildPitch, "WildPitch"},
                                                                 {T::Max, "Max"}};
};

namespace Match {

// The current pitch.
struct PitchInfo {
    int pitchTID = 0;
    engine::Vector2 pitchPos;  // the aimed point on the plate's plane
    engine::Vector2 indicatorPos;
    engine::Vector2 indicatorStartPos;
    PitchRelease pitchRelease = PitchRelease::Max;
    CarelessPitchType carelessPitch = CarelessPitchType::Max;
    float ballSpeedRatio = 0.0f;
    float ballReachTime = 0.0f;  // seconds
    float ballMovement = 0.0f;

    // No pitch: the aim and the indicator at the strike zone's centre, the indicator's start at 0.
    void Reset();
    // The strike zone's centre from the common constants: (0, Szone_YPos + Szone_Height / 2, 0).
    static engine::Vector3 ZoneCenter();
};

// The current batted ball.
struct HitInfo {
    bool active = false;
    bool hitSlice = false;   // the ball curves
    engine::Vector3 hitPos;  // where bat met ball
    float LHValue = 0.0f;    // vertical launch angle, degrees
    float LRValue = 0.0f;    // horizontal angle, degrees, 0 toward centre field
    float hitForce = 0.0f;
    float sliceAngle = 0.0f;
    float slicePoint = 0.0f;  // the fraction of the flight where the curve sets in

    void Reset() { *this = HitInfo(); }
};

// The ball leaving the catcher on a wild pitch.
struct WildPitchInfo {
    bool active = false;
    float lh = 0.0f;
    float lr = 0.0f;
    float power = 0.0f;
    engine::Vector3 pos;

    void Reset() { *this = WildPitchInfo(); }
};

}  // namespace Match
