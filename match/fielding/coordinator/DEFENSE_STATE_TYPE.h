/*
 * Numbers the duties a fielder can have during a play and lists their names for lookup by enum
 * type.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// A fielder's current duty in a play.
enum class DEFENSE_STATE_TYPE {
    // Zero means no duty, which is also what a value-initialized variable holds.
    None = 0,
    PitcherHold = 1,
    CatcherCatch = 2,
    HitCatch = 3,
    LoseBallCatch = 4,
    HustleTry = 5,
    Throw = 6,
    ThrowToRelay = 7,
    BaseCover = 8,
    ThrowCatch = 9,
    RunToBase = 10,
    Tag = 11,
    HitBallWatchDelay = 12,
    JustWatch = 13,
    Backup = 14,
    Pitcher1BCoverGiveup = 15,
    HaveBall = 16,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_STATE_TYPE> {
    using T = Zelt::Mechanism::DEFENSE_STATE_TYPE;
    // The enum runs from 0 to 16 without a gap and the entries keep its order, so entry 6 is
    // Throw, whose value is 6. A duty inserted in the middle renumbers those after it and needs
    // its entry at the same place.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::PitcherHold, "PitcherHold"},
        {T::CatcherCatch, "CatcherCatch"},
        {T::HitCatch, "HitCatch"},
        {T::LoseBallCatch, "LoseBallCatch"},
        {T::HustleTry, "HustleTry"},
        {T::Throw, "Throw"},
        {T::ThrowToRelay, "ThrowToRelay"},
        {T::BaseCover, "BaseCover"},
        {T::ThrowCatch, "ThrowCatch"},
        {T::RunToBase, "RunToBase"},
        {T::Tag, "Tag"},
        {T::HitBallWatchDelay, "HitBallWatchDelay"},
        {T::JustWatch, "JustWatch"},
        {T::Backup, "Backup"},
        {T::Pitcher1BCoverGiveup, "Pitcher1BCoverGiveup"},
        {T::HaveBall, "HaveBall"},
    };
};
