/*
 * Numbers the states of a match and pairs each with its name as text. Code that is generic over
 * enumerations can reach the names through EnumNames<GameStateType>::entries without knowing this
 * type.
 */
#pragma once
#include <string_view>
#include <utility>

// Declared without a body, so using it for an enumeration that has no specialization fails to
// compile. Repeating this declaration in several headers is legal; repeating a definition would
// not be.
template <typename E>
struct EnumNames;

// The states a match moves through, from the introduction to leaving the match.
enum class GameStateType {
    // Zero, so a value-initialized state is None.
    None = 0,
    Interrupt = 1,
    Wait = 2,
    MatchInfo = 3,
    PitcherAdmission = 4,
    BatterAdmission = 5,
    Ready2Hit = 6,
    ThrowWait = 7,
    ThrowStart = 8,
    ThrowDirecting = 9,
    ThrowDirectingEnd = 10,
    Throw = 11,
    HitDirecting = 12,
    HitDirectingEnd = 13,
    Hit = 14,
    ThrowEnd = 15,
    ThrowWildPitch = 16,
    Control = 17,
    ControlEnd = 18,
    TurnEnd = 19,
    HomeRun = 20,
    Score = 21,
    ChangeInning = 22,
    ChangeInningEnd = 23,
    ChangePlayer = 24,
    Pause = 25,
    GameEnd = 26,
    GameExit = 27,
    // One past the last real state. A state added at the end goes before it and raises this
    // number.
    Max = 28,
};

template <>
struct EnumNames<GameStateType> {
    using T = GameStateType;
    // Listed in value order without gaps, so the index equals the value: entries[11] is Throw.
    // Keep a new state in step here and in the enumeration; Max has an entry too, so a loop over
    // the table meets it as well.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Interrupt, "Interrupt"},
        {T::Wait, "Wait"},
        {T::MatchInfo, "MatchInfo"},
        {T::PitcherAdmission, "PitcherAdmission"},
        {T::BatterAdmission, "BatterAdmission"},
        {T::Ready2Hit, "Ready2Hit"},
        {T::ThrowWait, "ThrowWait"},
        {T::ThrowStart, "ThrowStart"},
        {T::ThrowDirecting, "ThrowDirecting"},
        {T::ThrowDirectingEnd, "ThrowDirectingEnd"},
        {T::Throw, "Throw"},
        {T::HitDirecting, "HitDirecting"},
        {T::HitDirectingEnd, "HitDirectingEnd"},
        {T::Hit, "Hit"},
        {T::ThrowEnd, "ThrowEnd"},
        {T::ThrowWildPitch, "ThrowWildPitch"},
        {T::Control, "Control"},
        {T::ControlEnd, "ControlEnd"},
        {T::TurnEnd, "TurnEnd"},
        {T::HomeRun, "HomeRun"},
        {T::Score, "Score"},
        {T::ChangeInning, "ChangeInning"},
        {T::ChangeInningEnd, "ChangeInningEnd"},
        {T::ChangePlayer, "ChangePlayer"},
        {T::Pause, "Pause"},
        {T::GameEnd, "GameEnd"},
        {T::GameExit, "GameExit"},
        {T::Max, "Max"},
    };
};
