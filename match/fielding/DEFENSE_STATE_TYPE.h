#pragma once

namespace Zelt::Mechanism {

// A fielder's current duty in a play.
enum class DEFENSE_STATE_TYPE {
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
