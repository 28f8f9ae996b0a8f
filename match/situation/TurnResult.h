/*
 * Lists the outcomes the display can show, from a single strike to a home run or a steal, and
 * gives each a printable name.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// What a pitch or a play came to, as the turn-result display shows it; Max is no result.
enum class TurnResult {
    Strike = 0,
    StrikeOut = 1,
    Out = 2,
    Safe = 3,
    Foul = 4,
    Ball = 5,
    BaseOnBalls = 6,
    HitByPitch = 7,
    GroundRuleDouble = 8,
    IntentionalWalk = 9,
    // The home runs are consecutive, in order of runs scored: SoloHomerun plus the runners on base
    // gives the value, so two runners make 10 + 2 = 12, ThreeRunHomerun.
    SoloHomerun = 10,
    TwoRunHomerun = 11,
    ThreeRunHomerun = 12,
    Grandslam = 13,
    NicePlay = 14,
    PassedBall = 15,
    Steal = 16,
    Max = 17,
};

template <>
struct EnumNames<TurnResult> {
    using T = TurnResult;
    // Rows follow the enumeration's order; a new outcome needs one here too.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Strike, "Strike"},
        {T::StrikeOut, "StrikeOut"},
        {T::Out, "Out"},
        {T::Safe, "Safe"},
        {T::Foul, "Foul"},
        {T::Ball, "Ball"},
        {T::BaseOnBalls, "BaseOnBalls"},
        {T::HitByPitch, "HitByPitch"},
        {T::GroundRuleDouble, "GroundRuleDouble"},
        {T::IntentionalWalk, "IntentionalWalk"},
        {T::SoloHomerun, "SoloHomerun"},
        {T::TwoRunHomerun, "TwoRunHomerun"},
        {T::ThreeRunHomerun, "ThreeRunHomerun"},
        {T::Grandslam, "Grandslam"},
        {T::NicePlay, "NicePlay"},
        {T::PassedBall, "PassedBall"},
        {T::Steal, "Steal"},
        {T::Max, "Max"},
    };
};
