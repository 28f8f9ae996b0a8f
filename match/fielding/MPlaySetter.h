#pragma once
#include "match/sim/core/EventDefenderRunToBase.h"
#include "match/sim/core/EventDefenderTag.h"
#include "match/sim/core/EventDefenderThrow.h"
#include "match/sim/core/EventFormationBehav.h"
#include "match/sim/core/EventRunnerBaseReach.h"
#include "match/sim/core/EventRunnerChangeToBase.h"

namespace Zelt::Mechanism {

// Applies a peer's checked play notice to this client's runners and fielders. A notice for a
// runner or fielder who is not here changes nothing.
class MPlaySetter {
  public:
    // Puts the runner on the base its run state reached (scored for RunToH); states outside
    // RunTo1B..Return3B and missing runners change nothing.
    static void OnRunnerBaseReach(EventRunnerBaseReach e);
    // Sends the runner on the path the peer gave him, timed on the offence clock; a change to
    // RunTo1B or to a state that is not a run is never applied.
    static void OnRunnerChangeToBase(EventRunnerChangeToBase e);
    // A run or throw for a fielder who does not hold the ball here yet waits in the defence's
    // reserve until he gets it. Otherwise the play runs as the peer planned it; a throw first
    // finishes the catch still pending here (of a throw, then of the batted ball).
    static void OnDefenderRunToBase(EventDefenderRunToBase e);
    static void OnDefenderThrow(EventDefenderThrow e);
    // The tag's cast sets it up and starts it; its action and cancel end the tag this fielder
    // cast here, and only that one.
    static void OnDefenderTag(EventDefenderTag e);
    // The peer's formation behaviour is played as received.
    static void OnDefenderFormationBehaviour(EventFormationBehav e);
};

}  // namespace Zelt::Mechanism
