/*
 * Numbers the fielders' animation parameters without gaps from 0 to 14 and pairs each number with
 * its parameter name, so a table can be indexed by the enum and still reach the animator by name.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// Animation parameters of the fielders, by name: t trigger, b bool, n int; PitcherWait is a trigger,
// CatcherCatchType, CatcherCatchDetailType, SituationType and SituationDetailType are ints.
enum class E_PARAMETER_DEFENDER {
    PitcherWait = 0,
    bPitcherThrow = 1,
    bPitcherHold = 2,
    bHit = 3,
    nPitcherThrowType = 4,
    bCatcherCatch = 5,
    bCatcherCatchEnd = 6,
    CatcherCatchType = 7,
    CatcherCatchDetailType = 8,
    tSituationP = 9,
    tSituationC = 10,
    tSituationD = 11,
    SituationType = 12,
    SituationDetailType = 13,
    bHomerunDerbyMode = 14,
    // One past the last parameter, so it equals their count of 15; a new parameter goes before it
    // and raises it by one.
    TOTAL = 15,
};

template <>
struct EnumNames<E_PARAMETER_DEFENDER> {
    using T = E_PARAMETER_DEFENDER;
    // Holds 16 pairs, since TOTAL is listed too; a loop that wants parameters alone has to skip
    // it.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::PitcherWait, "PitcherWait"},
        {T::bPitcherThrow, "bPitcherThrow"},
        {T::bPitcherHold, "bPitcherHold"},
        {T::bHit, "bHit"},
        {T::nPitcherThrowType, "nPitcherThrowType"},
        {T::bCatcherCatch, "bCatcherCatch"},
        {T::bCatcherCatchEnd, "bCatcherCatchEnd"},
        {T::CatcherCatchType, "CatcherCatchType"},
        {T::CatcherCatchDetailType, "CatcherCatchDetailType"},
        {T::tSituationP, "tSituationP"},
        {T::tSituationC, "tSituationC"},
        {T::tSituationD, "tSituationD"},
        {T::SituationType, "SituationType"},
        {T::SituationDetailType, "SituationDetailType"},
        {T::bHomerunDerbyMode, "bHomerunDerbyMode"},
        {T::TOTAL, "TOTAL"},
    };
};
