/*
 * Pairs the defence events with a compile-time table of their names, so code generic over an enum
 * can go between value and text through EnumNames<E>::entries. The table is written out separately
 * from the enum, so a new event needs an entry in both places.
 */
#pragma once
#include <string_view>
#include <utility>

// Only declared here, so using EnumNames with an enum that has no specialisation fails to compile.
// Being no definition, the declaration may be repeated in other enum headers.
template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The defence events the match layer sends through EventManager::OnEvent_Defense.
enum class DEFENSE_EVENT_TYPE {
    None = 0,
    Setup = 1,
    Clear = 2,
    Reset = 3,
    SetFormation = 4,
    Catcher_Camera_Parts_Set = 5,
    PitcherThrowWait = 6,
    HoldBase = 7,
    Ready2Hit = 8,
    PitcherThrowMotionStart = 9,
    PitcherThrowBall = 10,
    PitcherHoldMotionStart = 11,
    PitcherThrowEnd = 12,
    RunnerSteal = 13,
    Pitching_Catcher_Catch_Ready = 14,
    Pitching_Catcher_Return = 15,
    StrikeOut = 16,
    WildPitch = 17,
    Hit = 18,
    Hit_Defense_Setup = 19,
    HitRewind = 20,
    RunnerRun = 21,
    RunnerArrive = 22,
    HomeRun = 23,
    DefenseBase = 24,
    Update = 25,
};

}  // namespace Zelt::Mechanism

// The specialisation stands outside Zelt::Mechanism because the primary template is global.
template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_EVENT_TYPE> {
    using T = Zelt::Mechanism::DEFENSE_EVENT_TYPE;
    // Rows follow the enum's values, which run from 0 without gaps, so a row's index equals its
    // value: entries[18] holds Hit. Inserting an event in only one of the two lists breaks that
    // match.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Setup, "Setup"},
        {T::Clear, "Clear"},
        {T::Reset, "Reset"},
        {T::SetFormation, "SetFormation"},
        {T::Catcher_Camera_Parts_Set, "Catcher_Camera_Parts_Set"},
        {T::PitcherThrowWait, "PitcherThrowWait"},
        {T::HoldBase, "HoldBase"},
        {T::Ready2Hit, "Ready2Hit"},
        {T::PitcherThrowMotionStart, "PitcherThrowMotionStart"},
        {T::PitcherThrowBall, "PitcherThrowBall"},
        {T::PitcherHoldMotionStart, "PitcherHoldMotionStart"},
        {T::PitcherThrowEnd, "PitcherThrowEnd"},
        {T::RunnerSteal, "RunnerSteal"},
        {T::Pitching_Catcher_Catch_Ready, "Pitching_Catcher_Catch_Ready"},
        {T::Pitching_Catcher_Return, "Pitching_Catcher_Return"},
        {T::StrikeOut, "StrikeOut"},
        {T::WildPitch, "WildPitch"},
        {T::Hit, "Hit"},
        {T::Hit_Defense_Setup, "Hit_Defense_Setup"},
        {T::HitRewind, "HitRewind"},
        {T::RunnerRun, "RunnerRun"},
        {T::RunnerArrive, "RunnerArrive"},
        {T::HomeRun, "HomeRun"},
        {T::DefenseBase, "DefenseBase"},
        {T::Update, "Update"},
    };
};
