/*
 * Lists the offence events with fixed numbers and pairs each with its spelling. The enum is the
 * value that code passes around, and the EnumNames specialisation is the table that templated code
 * reads to go between value and text. Both lists are kept by hand and have to change together.
 */
#pragma once
#include <string_view>
#include <utility>

// Declared without a body, so using it for an enum that has no specialisation fails to compile.
// Repeating this declaration in several headers is legal.
template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The offence events the match layer sends through EventManager::OnEvent_Offense.
enum class OFFENSE_EVENT_TYPE {
    None = 0,
    Reset = 1,
    EnterPitchAndSteal = 2,
    CalcRunnerLead = 3,
    PitcherThrowMotionStart = 4,
    EnterThrow = 5,
    Pitching_End = 6,
    RunnerWait = 7,
    BatterWait = 8,
    PressBunt = 9,
    ReleaseBunt = 10,
    BatterHitCancel = 11,
    WildPitch = 12,
    BaseOnBalls = 13,
    HitByPitch = 14,
    ThrowEnd = 15,
    BatterHit = 16,
    Hit = 17,
    HitRewind = 18,
    ChangeBatter2Runner = 19,
    OnBaseOut = 20,
    OnBaseSafe = 21,
    HomeRun = 22,
    GroundDouble = 23,
    Update = 24,
    ClearRunner = 25,
    TurnEnd = 26,
    ChangeInning = 27,
    StrikeOut = 28,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::OFFENSE_EVENT_TYPE> {
    using T = Zelt::Mechanism::OFFENSE_EVENT_TYPE;
    // A static constexpr member is implicitly inline, so including the header in many sources
    // creates no duplicate definition. The 29 rows run in value order without gaps, so entries[16]
    // is BatterHit, whose value is 16.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Reset, "Reset"},
        {T::EnterPitchAndSteal, "EnterPitchAndSteal"},
        {T::CalcRunnerLead, "CalcRunnerLead"},
        {T::PitcherThrowMotionStart, "PitcherThrowMotionStart"},
        {T::EnterThrow, "EnterThrow"},
        {T::Pitching_End, "Pitching_End"},
        {T::RunnerWait, "RunnerWait"},
        {T::BatterWait, "BatterWait"},
        {T::PressBunt, "PressBunt"},
        {T::ReleaseBunt, "ReleaseBunt"},
        {T::BatterHitCancel, "BatterHitCancel"},
        {T::WildPitch, "WildPitch"},
        {T::BaseOnBalls, "BaseOnBalls"},
        {T::HitByPitch, "HitByPitch"},
        {T::ThrowEnd, "ThrowEnd"},
        {T::BatterHit, "BatterHit"},
        {T::Hit, "Hit"},
        {T::HitRewind, "HitRewind"},
        {T::ChangeBatter2Runner, "ChangeBatter2Runner"},
        {T::OnBaseOut, "OnBaseOut"},
        {T::OnBaseSafe, "OnBaseSafe"},
        {T::HomeRun, "HomeRun"},
        {T::GroundDouble, "GroundDouble"},
        {T::Update, "Update"},
        {T::ClearRunner, "ClearRunner"},
        {T::TurnEnd, "TurnEnd"},
        {T::ChangeInning, "ChangeInning"},
        {T::StrikeOut, "StrikeOut"},
    };
};
