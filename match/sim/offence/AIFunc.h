#pragma once
#include "engine/Vector3.h"
#include "match/sim/core/MBaseType.h"
#include "match/sim/core/RunnerCountType.h"
#include "match/sim/core/batter_hitstep.h"
#include "match/sim/core/runner_runstep.h"

namespace Zelt::Mechanism {

class RunnerAI;

// The runner rulebook: the situation handlers that give every runner his orders, the batter's
// swing steps and the runner look-ups.
class AIFunc {
  public:
    static void OnEnterPitchAndSteal();
    static void SetAILeadPosition(int base);
    static void OnPitcherThrowMotionStart(bool bHold);
    static void SetBatterHitStep(batter_hitstep step, bool rewind);
    static void FakeStealAction();
    static void SetRunnerRunStep(RunnerAI* runner, runner_runstep step);
    static void SetBatterOnWildPitch();
    static void OnBaseOnBalls(bool bHBP);
    static void SetRunnerLeadReturn();
    static void SwitchBatterToRunnerParts();
    static void OnHomerun();
    static void OnGroundDouble();
    static void OnTurnEnd();
    static void OnChangeInning();
    static void OnStrikeOut();

    // Whether every runner is done with the play: always after a foul or a bunt out, otherwise when
    // no runner who is not out is still running or returning.
    static bool IsRunnerTurnEnd();
    // The runner heading for the base, or null.
    static RunnerAI* GetBaseAheadRunner(MBaseType base, bool bJudge);
    // How many runners are of the kind: over the runners on base (normal, alive, running) or over
    // them and the batter-runner (alive_include_batter, dead, score).
    static int GetRunnerCount(RunnerCountType type);

    // The catcher's catch motion (1 to 17) for a ball at Pos on the plate plane, the motion one
    // cell further out when the ball is outside the zone, and the ball's place in the zone as
    // rates (0 to 1 inside the zone, from the negative-x side and from low to high).
    static void GetCatcherCatchMotion(engine::Vector3 Pos, int& nMotion, int& nMotionEx, float& xRate,
                                      float& yRate);
    // The motion of a grid cell: columns -1 to 3 from the negative-x side, rows -1 to 3 from below.
    static int GetCatcherMotionNo(int x, int y);
    // A motion number outside 1 to 17 reads as 5.
    static int GetCatchPos(int motion);
    // Seconds from the start of a catch motion to the catch.
    static float GetCatcherCatchMotionTime(int motion);
    // The framing pulls the glove 0.04 toward the zone from its edges.
    static void GetFramingRate(float rateX, float rateY, float& framingX, float& framingY);
};

}  // namespace Zelt::Mechanism
