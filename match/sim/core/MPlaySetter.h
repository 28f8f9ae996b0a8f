#pragma once
#include "match/sim/core/EventDefenderRunToBase.h"
#include "match/sim/core/EventDefenderThrow.h"
#include "match/sim/core/EventFormationBehav.h"
#include "match/sim/core/EventRunnerBaseReach.h"

namespace Zelt::Mechanism {

// Applies a peer's checked play notice to this client's runners and fielders.
class MPlaySetter {
  public:
    // Puts the runner on the base its run state reached (scored for RunToH); states outside
    // RunTo1B..Return3B and missing runners change nothing.
    static void OnRunnerBaseReach(EventRunnerBaseReach e);
    // A run or throw for a fielder who does not hold the ball here yet waits in the defence's
    // reserve until he gets it.
    static void OnDefenderRunToBase(EventDefenderRunToBase e);
    static void OnDefenderThrow(EventDefenderThrow e);
    // The peer's formation behaviour is played as received.
    static void OnDefenderFormationBehaviour(EventFormationBehav e);
};

}  // namespace Zelt::Mechanism
