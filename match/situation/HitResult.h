/*
 * Numbers the outcomes of a pitch and pairs each with its name for lookups through EnumNames.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// How a pitch ended.
enum class HitResult {
    // Zero, so the value-initialized hitResult of an InfoContainer starts as None.
    None = 0,
    Strike = 1,
    Ball = 2,
    HitByPitch = 3,
    Balls = 4,
    StrikeOut = 5,
    FlyOut = 6,
    BuntOut = 7,
    SacrificeFly = 8,
    SacrificeBunt = 9,
    GroundBall = 10,
    GroundDouble = 11,
    Homerun = 12,
    Foul = 13,
};

template <>
struct EnumNames<HitResult> {
    using T = HitResult;
    // One row per outcome in value order, so entries[12] is Homerun; a new outcome needs a row
    // here as well.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Strike, "Strike"},
        {T::Ball, "Ball"},
        {T::HitByPitch, "HitByPitch"},
        {T::Balls, "Balls"},
        {T::StrikeOut, "StrikeOut"},
        {T::FlyOut, "FlyOut"},
        {T::BuntOut, "BuntOut"},
        {T::SacrificeFly, "SacrificeFly"},
        {T::SacrificeBunt, "SacrificeBunt"},
        {T::GroundBall, "GroundBall"},
        {T::GroundDouble, "GroundDouble"},
        {T::Homerun, "Homerun"},
        {T::Foul, "Foul"},
    };
};
