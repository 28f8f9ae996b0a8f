#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The phases of a net-play match as the match server announces them (one byte on the wire).
// Max: no status received yet.
enum class MatchStatus : std::uint8_t {
    Init = 0,
    Ready = 1,
    Load = 2,
    Intro = 3,
    PitcherAdmission = 4,
    BatterAdmission = 5,
    PlayerChange = 6,
    Ready2Throw = 7,
    InPlay = 8,
    TurnEnd = 9,
    ChangeInning = 10,
    Wait = 11,
    End = 12,
    Destroy = 13,
    Max = 14,
};

template <>
struct EnumNames<MatchStatus> {
    using T = MatchStatus;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Init, "Init"},
        {T::Ready, "Ready"},
        {T::Load, "Load"},
        {T::Intro, "Intro"},
        {T::PitcherAdmission, "PitcherAdmission"},
        {T::BatterAdmission, "BatterAdmission"},
        {T::PlayerChange, "PlayerChange"},
        {T::Ready2Throw, "Ready2Throw"},
        {T::InPlay, "InPlay"},
        {T::TurnEnd, "TurnEnd"},
        {T::ChangeInning, "ChangeInning"},
        {T::Wait, "Wait"},
        {T::End, "End"},
        {T::Destroy, "Destroy"},
        {T::Max, "Max"},
    };
};
