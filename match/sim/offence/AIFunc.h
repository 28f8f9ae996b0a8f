#pragma once
#include "engine/Vector3.h"
#include "match/sim/core/EnableRunCheck.h"
#include "match/sim/core/RunnerCountType.h"
#include "match/sim/core/batter_hitstep.h"
#include "match/sim/core/runDirection.h"
#include "match/sim/core/runner_runstep.h"
#include "match/sim/offence/BaseRunnerState.h"
#include "match/sim/offence/runnerIndex.h"
#include "match/situation/HITBALL_CATCH_TYPE.h"
#include "match/situation/MBaseType.h"
#include "match/situation/batter_swing.h"
#include "match/situation/strikezoneArea.h"

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

class RunnerAI;

// The runners' rulebook: static questions and orders over the current play, read through the
// registry. The run checks weigh a runner's expected time against the defence's; the bookkeeping
// validates base reaches and runs, keeps the forces and answers the runner counts and look-ups.
// A missing runner gives false from the checks, -1 from the times (0 from the speed and the
// throw margin) and true from IsRunnerOut.
class AIFunc {
  public:
    // Speed model of a start from rest: every run starts at 3 m/s and reaches full speed in 6 m.
    static constexpr float kAccelFirstSpeed = 3;
    static constexpr float kAccelMoveDist = 6;

    // Situation handlers: the orders of a pitch and of a batted ball.
    static void OnEnterPitchAndSteal();
    static void SetRunnerRunStep(RunnerAI* runner, runner_runstep step);
    // The lead of the runner on base: BaseLeadOffDistance plus his lead attribute.
    static void SetAILeadPosition(int base);
    static void OnPitcherThrowMotionStart(bool bHold);
    static void SetStealState(E_PLAYER_POSITION position, bool isSteal, float delayTime);
    static void FakeStealAction();
    static void SetRunnerLeadReturn();
    static void OnHitRunnerState(bool bFoul);
    // Whether the batted-ball handling follows: a fair hit or a wild pitch.
    static bool CheckState_Not_HitState(HITBALL_CATCH_TYPE t, bool bFoul);
    static void CheckState_Common();
    static void CheckState_NonHit();
    static void CheckState_Foul(HITBALL_CATCH_TYPE t);
    static void OnBallDead();
    static void HitState_FlyBall(HITBALL_CATCH_TYPE t);
    static void HitState_GroundBall(HITBALL_CATCH_TYPE t);
    static void HitState_Hit(HITBALL_CATCH_TYPE t);
    static void HitState_HomeRun(HITBALL_CATCH_TYPE t);
    static void CheckState_Tagup(HITBALL_CATCH_TYPE t);
    static void OnTagUpMove();
    static void OnCatchRunnerState(bool bSuccessCatch);
    static void CatchState_Common(bool bSuccess);
    static void CatchState_FlyBall(bool bSuccess);
    static void CatchState_GroundBall(bool bSuccess);
    static void CheckState_CatchFailed_RunnerValid();
    static void CheckState_CatchFailed_Batter_Process();
    static void OnHold_RunnerSet();
    static void OnHold_RunnerRun();
    static void OnHold(MBaseType b);
    // The defence throws or tags at the base: the runner heading there runs for that throw.
    static void SetRunnerReachMotion(MBaseType b);
    static void OnBaseOnBalls(bool bHBP);
    static void SetSituation(E_PLAYER_POSITION role, int nType, int nDetailType, bool bPlay);
    static void OnGroundDouble();
    static void OnHomerun();
    static void OnStrikeOut();
    static void OnTurnEnd();
    static void OnChangeInning();
    static void SetBatterHitStep(batter_hitstep step, bool rewind);
    // The batter clears his box.
    static void SetBatterOnWildPitch();
    static void SwitchBatterToRunnerParts();
    // True (nothing to stop) for a missing or not stealing runner; otherwise he leaves the heading
    // table and, with isReturnBase, is sent back to his base.
    static bool IsStealStopState(RunnerAI* runner, bool isReturnBase);

    // Speeds and expected times. A run of no speed never arrives: its expected time is the largest
    // float.
    static float CalcRunnerSpeed(const RunnerAI* runner, bool bRun, int expectedIndex);
    static float GetAccelFirstSpeed(const RunnerAI*) { return kAccelFirstSpeed; }
    static float GetAccelMoveDist(const RunnerAI*) { return kAccelMoveDist; }
    // Seconds for a start from rest over dist: the first 6 m accelerate evenly from 3 m/s to
    // speed (a shorter run ends part-way through the acceleration), the rest at speed.
    static float CalcStartRunTime(float dist, float speed);
    static float CalcExpectedRunTime(const RunnerAI* runner, engine::Vector3 startPos, engine::Vector3 endPos,
                                     bool isNextBase, bool basereach);
    // The defence's time from now for a play at base b + 1 on a runner not forced.
    static float CalcExpectedDefenseTime(MBaseType b);
    // Positive when the runner reaches his next base before the defence.
    static float CalcExpectedReachTime2Throw(const RunnerAI* runner);
    // Seconds the runner heading for the base still needs; -1 without one.
    static float GetRunnerRemainTime(MBaseType b);
    static engine::Vector3 CalcHalfwayPosition(const RunnerAI* runner);

    // The run checks. A runner runs on when his time, with the further time, less his stat bonus
    // is strictly below the defence's.
    static bool IsRunBeforeDefense(float runTime, float runTimeToNextBase, float statBonus,
                                   float defenseTime) {
        return runTime + runTimeToNextBase - statBonus < defenseTime;
    }
    static bool IsEnableRunAI(EnableRunCheck type, RunnerAI* runner, bool isNextRunner, bool isHitBall);
    static bool Verify_not_reach_base_default(RunnerAI* runner, MBaseType& targetBase, float& statAttribute,
                                              float& runTime, float& runTimeToNextBase);
    static bool Verify_on_reach_base(RunnerAI* runner, MBaseType& targetBase, float& statAttribute,
                                     float& runTime);
    static bool Verify_on_groundball(RunnerAI* runner, bool isHitBall, MBaseType& targetBase,
                                     float& statAttribute, float& runTime);
    static bool Verify_on_flyball(RunnerAI* runner, bool isNextRunner, bool isHitBall, MBaseType& targetBase,
                                  float& statAttribute, float& runTime);
    static bool Verify_on_throw(RunnerAI* runner);
    static bool IsEnableUseAI(bool isHitBallState = false, bool isHalfWayState = false);
    static bool IsTagUpScene(const RunnerAI* runner, bool isFoul, bool nextRunnerCheck,
                             HITBALL_CATCH_TYPE catchType);
    static bool IsEnableOverrun_HitBallType();
    // The traffic rule: whether the runner of the slot may run to target without passing or
    // meeting another runner.
    static bool IsEnableRun2TargetBase(runnerIndex index, MBaseType target, bool bAdvance,
                                       bool bOverrunCheck);
    static bool IsEnableRun2TargetBase(E_PLAYER_POSITION position, MBaseType target, bool bAdvance,
                                       bool bOverrunCheck);
    // The player's base-running buttons.
    static void IsEnableRunManual(MBaseType target, bool isAdvance);
    static void Verify_Advance(MBaseType target);
    static void Verify_Return(MBaseType target);
    static bool IsEnableRunCheckDistance(const RunnerAI* runner, bool isAdvance);
    // A stealing runner caught by a hold whose way back is slower than the tag there turns back
    // anyway by his reverse-return chance; false when not stealing.
    static bool IsReverseReturnOnHold(RunnerAI* runner, bool isSteal);

    // Base reaches and runs.
    static bool IsValidBaseReach(RunnerAI* runner);
    static bool IsValidBaseReach_HitResult(const RunnerAI* runner, bool isBallDead);
    static bool IsValidScore(const RunnerAI* runner);
    static bool IsValidScore(E_PLAYER_POSITION position);
    static void Verify_NotScore_OnRunnerOut(E_PLAYER_POSITION position, bool isForce);
    static void Verify_CompleteRunner();

    // Forces.
    static void RefreshForcePlayer();
    static void RefreshForcePlayer_InPlay(E_PLAYER_POSITION position, bool isOut);
    static bool IsDoublePlay();

    // Counts and look-ups.
    // How many runners are of the kind: over the runners on base (normal, alive, running) or over
    // them and the batter-runner (alive_include_batter, dead, score).
    static int GetRunnerCount(RunnerCountType type);
    static bool IsEmptyRunner();
    static BaseRunnerState GetBaseRunnerState();
    static MBaseType GetFrontRunnerTargetBase();
    // The runner heading for the base, or null.
    static RunnerAI* GetBaseAheadRunner(MBaseType b, bool bJudge);
    static bool IsRunnerOut(E_PLAYER_POSITION position);
    // Whether every runner is done with the play: always after a foul or a bunt out, otherwise when
    // no runner who is not out is still running or returning, by his run direction or by a leg
    // that has not yet brought him to his base.
    static bool IsRunnerTurnEnd();
    // Whether an order to checkBase advances him and whether it reverses his direction; always true.
    static bool IsAdvancedRun(const RunnerAI* runner, MBaseType checkBase, bool& isTurn, bool& isAdvance);
    static runDirection GetNextRunState(runDirection state, bool bReturn);
    static runnerIndex ConvertPositionToRunnerIndex(E_PLAYER_POSITION position);
    // False only at two outs and a full count.
    static bool IsStealScene();
    static bool CheckFrontRunnerSteal(E_PLAYER_POSITION role);

    // Movers: the direction of a start from rest (15° off the line when a curve follows) and the
    // batter-runner's compare point in front of the plate.
    static engine::Vector3 CalcAccelDirection(bool isCurve, engine::Vector3 start, engine::Vector3 target);
    static engine::Vector3 GetBatterComparePos() { return {4.3f, 0, 3.5f}; }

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
    // How long a fielder waits before turning into a run of that directional run type, and how
    // long the turn takes.
    static float GetRunStartRotateDelay(E_PLAYER_POSITION role, int runType);
    static float GetRunStartRotateDuration(int runType);
    // The framing pulls the glove 0.04 toward the zone from its edges.
    static void GetFramingRate(float rateX, float rateY, float& framingX, float& framingY);

    // Batter swing steps. A fair hit schedules the batter-runner's start on the defence clock
    // ("offense_OnRun") after the step's time, in the hit rewind (or at once without rewinds).
    static float GetHitStepTime(batter_hitstep step, batter_swing swing, bool bBunt, bool isLeft);
    // A normal swing is timed by the pitch's zone and the batter's hand; 0 outside the nine zones.
    static float GetSwingTime(batter_swing swing, bool isLeft);
    // Without a batter: swing none, zone mid_center.
    static void GetSwingMotion(bool isBunt, engine::Vector3 hitPos, batter_swing& swingType,
                               strikezoneArea& zoneType);
    // A uniform draw in [0, 1] below the catcher's block chance; false without a catcher.
    static bool CalcWildPitchCatcherBlock();
    // The class of the batted ball the runners play by, from the defence's catch decision: fly or
    // ground, infield or outfield, short or long; HomeRun when nobody catches it.
    static HITBALL_CATCH_TYPE Decide_Hit_Catch_Type();
};

}  // namespace Zelt::Mechanism
