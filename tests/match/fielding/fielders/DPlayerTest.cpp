/*
 * Drives a DPlayer through its speed model, its list of timed acts and its frame update, and
 * compares the outcome with worked numbers. Acts are queued with times on the defence clock, and
 * Update(time, ball manager) then runs those that are due. Later fixtures add a model made of
 * root, dummy and pelvis, a mound collider or a collider outside the field. Many of those cases
 * first step the fielder until his checks have settled, change one thing, and want the very next
 * frame to notice it. The cases are functions that take the fixture, so the members they touch are
 * public.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/acts/DActAnimation.h"
#include "match/fielding/acts/DActMove.h"
#include "match/fielding/acts/DActRotation.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "tests/support/World.h"

using namespace Zelt::Mechanism;
using engine::Vector3;

namespace {

// Base fixture: a shortstop without a model, standing 30 m out. The actor is declared before the
// fielder that points to it, so it is destroyed after him.
class DPlayerTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        actor.playerRole = E_PLAYER_POSITION::ePP_SS;
        // A fielder of the creation values.
        using A = ActorAttributeType;
        // The stats have to be set before SetPlayer, because binding copies them into the fielder.
        // Set afterwards they would stay unseen until a refresh is requested.
        for (auto [type, value] : {std::pair{A::Safe_Zone_Start_Speed, 1.0f},
                                   {A::Safe_Zone_Speed, 5.0f},
                                   {A::Tough_Zone_Start_Speed, 1.5f},
                                   {A::Tough_Zone_Speed, 8.0f},
                                   {A::Dynamic_Zone_Start_Speed, 1.75f},
                                   {A::Dynamic_Zone_Speed, 8.5f},
                                   {A::Full_Speed_Reach_Dist, 10.0f}})
            actor.actorAttrib.SetPositionStat(type, value);
        player.SetPlayer(&actor);
        player.SetPosition_Force({0, 0, 30});
    }
    // Takes effect without binding again: the fielder reads the role through his actor, which lets
    // a test switch roles halfway.
    void Role(E_PLAYER_POSITION role) { actor.playerRole = role; }

  public:
    Actor actor;
    DPlayer player;
};

struct ReachCase {
    const char* name;
    float distance;
    float angle;  // degrees around the fielder; the reach time must not depend on it
    HIT_CATCH_SPEED_TYPE zone;
    float expected;
};

class DPlayerReachTest : public DPlayerTest, public ::testing::WithParamInterface<ReachCase> {};

// The expected time is distance / (start + (top - start) * min(distance / 10, 1)). For 5 m in the
// Safe zone that is 5 / (1 + 4 * 0.5) = 5 / 3 s.
TEST_P(DPlayerReachTest, ReachTimeFollowsTheZoneSpeedModel) {
    const ReachCase& c = GetParam();
    float r = c.angle * engine::Mathf::Deg2Rad;
    Vector3 target = Vector3(0, 0, 30) + Vector3(std::sin(r), 0, std::cos(r)) * c.distance;
    EXPECT_NEAR(player.Catch_Reach_Time(target, c.zone), c.expected, 1e-4f);
    // From a foot point given, the run starts there, not where he stands.
    const Vector3 foot{7, 0, -3};
    // The target is shifted by the same amount as the foot point, so distance and angle stay as in
    // the row. Measuring from his standing place would give another time.
    EXPECT_NEAR(player.Catch_Reach_Time(foot, target - Vector3(0, 0, 30) + foot, c.zone), c.expected, 1e-4f);
}

// Safe 1 -> 5 m/s, tough 1.5 -> 8, dynamic 1.75 -> 8.5, all reaching top speed at 10 m.
INSTANTIATE_TEST_SUITE_P(
    Table, DPlayerReachTest,
    ::testing::Values(
        ReachCase{"OwnFootPoint", 0, 0, HIT_CATCH_SPEED_TYPE::SafeSpeed, 0},
        ReachCase{"SafeFiveMetres", 5, 0, HIT_CATCH_SPEED_TYPE::SafeSpeed, 5.0f / 3.0f},
        ReachCase{"SafeFiveMetresBehind", 5, 180, HIT_CATCH_SPEED_TYPE::SafeSpeed, 5.0f / 3.0f},
        ReachCase{"SafeTwentyMetresSideways", 20, 90, HIT_CATCH_SPEED_TYPE::SafeSpeed, 4.0f},
        ReachCase{"ToughTwoAndAHalfMetres", 2.5f, 45, HIT_CATCH_SPEED_TYPE::ToughSpeed, 2.5f / 3.125f},
        ReachCase{"ToughThirtyMetres", 30, -120, HIT_CATCH_SPEED_TYPE::ToughSpeed, 30.0f / 8.0f},
        ReachCase{"DynamicTenMetres", 10, 30, HIT_CATCH_SPEED_TYPE::DynamicSpeed, 10.0f / 8.5f},
        ReachCase{"DynamicFourMetres", 4, -60, HIT_CATCH_SPEED_TYPE::DynamicSpeed,
                  4.0f / (1.75f + 6.75f * 0.4f)}),
    [](const auto& info) { return std::string(info.param.name); });

// The pitcher stands on the target, so the 0.15 s is the bare delay. The catcher runs 20 m at 5
// m/s, 4 s, and gets the same 0.15 s on top.
TEST_F(DPlayerTest, PitcherAndCatcherNeedTheirDelayMore) {
    Role(E_PLAYER_POSITION::ePP_P);
    EXPECT_NEAR(player.Catch_Reach_Time({0, 0, 30}, HIT_CATCH_SPEED_TYPE::SafeSpeed), 0.15f, 1e-5f);
    Role(E_PLAYER_POSITION::ePP_C);
    EXPECT_NEAR(player.Catch_Reach_Time({0, 0, 50}, HIT_CATCH_SPEED_TYPE::SafeSpeed), 4.15f, 1e-4f);
}

// Cannot_Reach_In may only rule out what Catch_Reach_Time confirms as too late; it may leave a
// target in doubt, but must not reject one that could be reached.
TEST_F(DPlayerTest, NoTargetRuledOutOfReachCouldBeReachedInTime) {
    int ruledOut = 0;
    for (HIT_CATCH_SPEED_TYPE zone : {HIT_CATCH_SPEED_TYPE::SafeSpeed, HIT_CATCH_SPEED_TYPE::ToughSpeed,
                                      HIT_CATCH_SPEED_TYPE::DynamicSpeed})
        for (float d = 0; d <= 120; d += 0.37f)
            for (float t = -1; t <= 12; t += 0.29f) {
                if (!player.Cannot_Reach_In(d, t, zone)) continue;
                ++ruledOut;
                EXPECT_GE(player.Catch_Reach_Time({0, 0, 30 + d}, zone), t) << d << " m in " << t << " s";
            }
    // The sweep tries roughly 44,000 combinations. Without this floor the test would also pass if
    // the function never ruled anything out.
    EXPECT_GT(ruledOut, 10000);
    EXPECT_TRUE(player.Cannot_Reach_In(60, 2, HIT_CATCH_SPEED_TYPE::SafeSpeed));
    // A close call: 9 m takes 9 / (1 + 4 * 0.9), about 1.96 s, just under the 2 s allowed, so it
    // must not be ruled out. The 60 m above need 12 s.
    EXPECT_FALSE(player.Cannot_Reach_In(9, 2, HIT_CATCH_SPEED_TYPE::SafeSpeed));
    // A zone whose speed turns negative gives negative reach times: nothing is ruled out in it.
    player.Safe_Zone_Speed = -5;
    // 60 m at -5 m/s gives -12 s, which counts as less than 2. Ruling the target out would
    // contradict the reach time.
    ASSERT_LT(player.Catch_Reach_Time({0, 0, 90}, HIT_CATCH_SPEED_TYPE::SafeSpeed), 2);
    EXPECT_FALSE(player.Cannot_Reach_In(60, 2, HIT_CATCH_SPEED_TYPE::SafeSpeed));
}

TEST_F(DPlayerTest, ReachTimeCountsTheBallHeight) {
    // 3-4-5: five metres to a ball four metres up and three metres away.
    EXPECT_NEAR(player.Catch_Reach_Time({0, 4, 33}, HIT_CATCH_SPEED_TYPE::SafeSpeed), 5.0f / 3.0f, 1e-4f);
}

// The ramp over time lasts full-speed distance / top speed. In the Safe zone that is 2 s, so 1 s
// gives 1 + 4 * 0.5 = 3; in the Tough zone it is 10 / 8 = 1.25 s, the exact point where 8 is
// reached.
TEST_F(DPlayerTest, SpeedAfterRunningReachesTopSpeedOverTheFullSpeedDistance) {
    EXPECT_FLOAT_EQ(player.Safe_Speed_By_Time(0), 1.0f);
    EXPECT_FLOAT_EQ(player.Safe_Speed_By_Time(1), 3.0f);  // top speed after 10 / 5 = 2 s
    EXPECT_FLOAT_EQ(player.Safe_Speed_By_Time(5), 5.0f);
    EXPECT_FLOAT_EQ(player.Tough_Speed_By_Time(1.25f), 8.0f);
}

// The result adds up the time passed in, the delay and the run from the stopping point to the
// target. A hard hit stops him farther from the fence and brings in Fence_Play_Delay, while a soft
// one has no delay.
TEST_F(DPlayerTest, FencePlayStopDistanceAndDelayFollowTheForce) {
    player.Fence_Play_Delay = 0.6f;
    Vector3 impact{0, 1, 100}, target{0, 0, 95};
    Vector3 stop;
    float stopTime = 0, delay = 0;
    float soft = player.FencePlay_Reach_Time(10, 0.5f, impact, target, stop, stopTime, delay);
    EXPECT_NEAR(stop.z, 97.0f, 1e-3f);  // 3 m short of the fence, on the fielder's side
    EXPECT_FLOAT_EQ(delay, 0.0f);
    // From the stop at 97 to the target at 95 are 2 m, run at 1.5 + 6.5 * 0.2 = 2.8 m/s, so the
    // result is about 10.71.
    EXPECT_NEAR(soft, 10 + 2.0f / player.Tough_Speed_By_Dist(2), 1e-4f);
    float hard = player.FencePlay_Reach_Time(10, 5, impact, target, stop, stopTime, delay);
    EXPECT_NEAR(stop.z, 90.0f, 1e-3f);  // 10 m short
    EXPECT_FLOAT_EQ(delay, 0.6f);
    // Here the run goes from 90 up to 95: 5 m at 4.75 m/s, about 1.05 s, plus the delay of 0.6 s.
    EXPECT_NEAR(hard, 10 + 0.6f + 5.0f / player.Tough_Speed_By_Dist(5), 1e-4f);
}

TEST_F(DPlayerTest, FencePlayTooFarToStopInTimeRunsAsFarAsItCan) {
    Vector3 stop;
    float stopTime = 0, delay = 0;
    player.FencePlay_Reach_Time(2.3f, 1, {0, 1, 100}, {0, 0, 95}, stop, stopTime, delay);
    // The stop time comes out 0.3 s before the 2.3 s passed in. In those 2 s he covers 2 * 8 = 16
    // m and stops at 46, far short of the fence at 100.
    EXPECT_FLOAT_EQ(stopTime, 2.0f);
    EXPECT_NEAR(stop.z, 30 + 2.0f * player.Tough_Speed_By_Time(2.0f), 1e-3f);
}

// The zone follows from the speed the run needs, distance over time, held against the zone speeds
// 5 and 8. The answer for the two harder zones also depends on the ToughCatch and DynamicCatch
// flags.
TEST_F(DPlayerTest, BoundBallCatchCheckSortsTheRunIntoItsZone) {
    uint8_t zone = 0;
    EXPECT_TRUE(player.BoundBallCatchCheck({0, 0, 50}, 5, zone));  // 4 m/s over 20 m: safe
    EXPECT_EQ(zone, 1);
    EXPECT_FLOAT_EQ(player.GetBestBackupTime(), 5.0f);
    player.ToughCatch = false;
    EXPECT_FALSE(player.BoundBallCatchCheck({0, 0, 50}, 3, zone));  // 6.7 m/s: tough
    // The refused catch still leaves its time as the best hustle time.
    EXPECT_FLOAT_EQ(player.GetBestHustleTime(), 3.0f);
    player.ToughCatch = true;
    EXPECT_TRUE(player.BoundBallCatchCheck({0, 0, 50}, 3, zone));
    EXPECT_EQ(zone, 2);
    player.DynamicCatch = true;
    EXPECT_TRUE(player.BoundBallCatchCheck({0, 0, 50}, 2, zone));  // 10 m/s: dynamic
    EXPECT_EQ(zone, 3);
}

TEST_F(DPlayerTest, CatchChanceDrawsFollowTheChancesAndThePitcherNeverDives) {
    // A fixed seed makes the draws the same on each run.
    engine::Random::InitState(3);
    player.Tough_Zone_Chance = 0;
    // With a chance of 100 the dynamic draw would succeed for another role, so the false results
    // in the second loop come from the pitcher's role and not from luck.
    player.Dynamic_Zone_Chance = 100;
    for (int i = 0; i < 50; ++i) {
        player.SetToughDynamicCatchChance();
        EXPECT_FALSE(player.ToughCatch);
    }
    Role(E_PLAYER_POSITION::ePP_P);
    for (int i = 0; i < 50; ++i) {
        player.SetToughDynamicCatchChance();
        EXPECT_FALSE(player.DynamicCatch);
    }
}

// The first update falls inside the move and the second after its end, so neither the run nor its
// final placement may touch a fielder without an actor.
TEST_F(DPlayerTest, WithoutAnActorTheFrameUpdateDoesNothing) {
    DPlayer bare;
    bare.AddActMove(0, 1, {0, 0, 0}, {0, 0, 10}, false);
    bare.Update(0.5f, nullptr);
    bare.Update(2.0f, nullptr);
    EXPECT_EQ(bare.GetFootStepPos(), Vector3(0, 0, 0));
    EXPECT_EQ(bare.DefenseRole(), E_PLAYER_POSITION::ePP_NONE);
    EXPECT_FALSE(bare.isLeftHand());
}

TEST_F(DPlayerTest, MoveActCarriesTheFielderOnTheDefenceClock) {
    // The 25 m in 3 s split into a one-second ramp from rest up to 10 m/s, covering 5 m, and two
    // seconds at 10 m/s, covering 20 m.
    player.AddActMoveAccel(1, 4, {0, 0, 30}, {0, 0, 55}, false);
    // The frame in which a move starts only marks the start; the position changes from the
    // following frame on.
    player.Update(1.01f, nullptr);
    EXPECT_EQ(player.GetFootStepPos(), Vector3(0, 0, 30));
    player.Update(2.0f, nullptr);
    EXPECT_NEAR(player.GetFootStepPos().z, 35.0f, 1e-3f);  // 5 m in the first second
    player.Update(3.0f, nullptr);
    EXPECT_NEAR(player.GetFootStepPos().z, 30 + 10 * 1.5f, 1e-3f);
    player.Update(4.0f, nullptr);
    EXPECT_EQ(player.GetFootStepPos(), Vector3(0, 0, 55));
}

TEST_F(DPlayerTest, FrameForEveryFielderPassesByTheEmptyPlacesAndRunsEachOnce) {
    Actor secondActor;
    secondActor.playerRole = E_PLAYER_POSITION::ePP_2B;
    DPlayer second;
    second.SetPlayer(&secondActor);
    player.AddActMove(0, 2, {0, 0, 30}, {0, 0, 40}, false);
    second.AddActMove(0, 2, {10, 0, 30}, {10, 0, 50}, false);
    // Empty places stand first, between and last, so the walk over the array has to skip them
    // wherever they are.
    DPlayer* const fielders[] = {nullptr, &player, nullptr, &second, nullptr};
    DPlayer::UpdateAll(fielders, 0.5f, nullptr);  // each move marks its start
    DPlayer::UpdateAll(fielders, 1.0f, nullptr);
    // Halfway through their two seconds the moves of 10 m and 20 m have covered 5 m and 10 m.
    EXPECT_NEAR(player.GetFootStepPos().z, 35.0f, 1e-4f);
    EXPECT_NEAR(second.GetFootStepPos().z, 40.0f, 1e-4f);
    EXPECT_FLOAT_EQ(player.CurTime, 1.0f);
    EXPECT_FLOAT_EQ(second.CurTime, 1.0f);
}

// Both triggers are due at 0.5 and the earlier one in the list wins the frame. The other is not
// lost: it stays pending and fires one frame later.
TEST_F(DPlayerTest, OnlyOneAnimationActFiresAFrame) {
    player.AddActAnimation(0.5f, "HitCatch", "HitCatchType", 105);
    player.AddActAnimation(0.5f, "CatchEnd");
    player.Update(0.6f, nullptr);
    const auto& acts = player.ActList();
    EXPECT_TRUE(acts[0]->Start());
    EXPECT_FALSE(acts[1]->Start());
    player.Update(0.7f, nullptr);
    EXPECT_TRUE(acts[1]->Start());
}

// One act of each kind is queued, some running and some waiting. When RoundingReady fires it also
// ends the move already under way, and only the trigger itself, at index 1, and the turn toward
// the ball stay open.
TEST_F(DPlayerTest, RoundingReadyClearsEverythingPendingButTurnsTowardTheBall) {
    player.AddActMove(0, 5, {0, 0, 30}, {0, 0, 40}, false);
    player.AddActAnimation(0.1f, "RoundingReady");
    player.AddActAnimation(3, "Throw");
    player.AddActParameter(3, DPlayer::Param::PitchMotionSpeed, 1, false);
    player.AddActRotation(3, 0.5f, {0, 0, 0}, {1, 0, 0}, false, true, false);
    player.AddActStandAndTurn(true, 0);
    player.AddActRotationToBall(3, 1);
    player.Update(0.2f, nullptr);
    const auto& acts = player.ActList();
    for (size_t i = 0; i < acts.size(); ++i) {
        if (acts[i]->type == D_ACT_TYPE::RotationToBall || i == 1)
            EXPECT_FALSE(acts[i]->End) << i;
        else
            EXPECT_TRUE(acts[i]->End) << i;
    }
}

// The amount passed is subtracted from the times of pending acts: with 3, the move from 3.5 to 5
// becomes 0.5 to 2 and the animation at 4 becomes 1. The length of the move stays 1.5 s.
TEST_F(DPlayerTest, ReCalcCurTimeShiftsPendingActsToTheRestartedClock) {
    player.AddActMove(3.5f, 5, {0, 0, 30}, {0, 0, 40}, false);
    player.AddActAnimation(4, "Throw");
    player.ReCalcCurTime(3);
    const auto& acts = player.ActList();
    auto* move = static_cast<DActMove*>(acts[0].get());
    EXPECT_FLOAT_EQ(move->m_StartTime, 0.5f);
    EXPECT_FLOAT_EQ(move->m_EndTime, 2.0f);
    EXPECT_FLOAT_EQ(static_cast<DActAnimation*>(acts[1].get())->StartTime, 1.0f);
}

// At 0.5 "Run" has fired and "CatchEnd" is still waiting for 2. Both are animations, so only
// having run keeps the first one open.
TEST_F(DPlayerTest, ClearNotStartActEndsOnlyWhatHasNotRun) {
    player.AddActAnimation(0.1f, "Run");
    player.AddActAnimation(2, "CatchEnd");
    player.Update(0.5f, nullptr);
    player.ClearNotStartAct(D_ACT_TYPE::Animation, 1);
    EXPECT_FALSE(player.ActList()[0]->End);
    EXPECT_TRUE(player.ActList()[1]->End);
}

// The catch end is queued first but due later; firing "Run" has to end it wherever it stands in
// the list.
TEST_F(DPlayerTest, RunTriggerDropsAWaitingCatchEnd) {
    player.AddActAnimation(3, "CatchEnd");
    player.AddActAnimation(0.1f, "Run");
    player.Update(0.5f, nullptr);
    EXPECT_TRUE(player.ActList()[0]->End);
}

TEST_F(DPlayerTest, ResetLeavesAnIdleFielder) {
    player.State = DEFENSE_STATE_TYPE::HitCatch;
    player.StateParameter = 7;
    player.CatchDelayEndTime = 3;
    player.fullStep.IsHitCatchState = true;
    player.AddActMove(0, 1, {}, {}, false);
    player.RenewBestHustle(2);
    player.Reset(true);
    EXPECT_EQ(player.State, DEFENSE_STATE_TYPE::None);
    EXPECT_EQ(player.StateParameter, 0);
    EXPECT_TRUE(player.ActList().empty());
    // The largest float stands for no hustle time yet, so the 2 s recorded above is gone.
    EXPECT_FLOAT_EQ(player.GetBestHustleTime(), std::numeric_limits<float>::max());
    EXPECT_TRUE(player.fullStep.IsHitCatchState);  // cleared by the frame update, not by the reset
    EXPECT_EQ(actor.IKStateMachineHash, -1);
}

TEST_F(DPlayerTest, CatchStateEndsOnceTheClockPassesItsEndTime) {
    // Each flag alone, the other three clear, must send the frame the full way.
    struct Case {
        // Pointers to members let one loop body set a flag and its own end time for both pairs.
        bool DPlayer::FullStep::*flag;
        float DPlayer::*endTime;
    };
    for (const Case c :
         {Case{&DPlayer::FullStep::IsHitCatchState, &DPlayer::CatchDelayEndTime},
          Case{&DPlayer::FullStep::IsThrowCatchState, &DPlayer::ThrowCatchToThrowMotionEndTime}}) {
        player.fullStep = {};
        player.fullStep.*c.flag = true;
        player.*c.endTime = 1;
        player.Update(1.0f, nullptr);
        // The end time itself still belongs to the state: at exactly 1.0 the flag stays, and the
        // first frame past it clears the flag.
        EXPECT_TRUE(player.fullStep.*c.flag);
        player.Update(1.1f, nullptr);
        EXPECT_FALSE(player.fullStep.*c.flag);
    }
}

// Changing the actor's stats alone does nothing to the fielder's copies. The frame update copies
// them again when the refresh flag is set, and clears the flag so that the copy is made once for
// each request.
TEST_F(DPlayerTest, AttributesAreCopiedAtBindingAndOnARefreshRequest) {
    EXPECT_FLOAT_EQ(player.Tough_Zone_Speed, 8.0f);
    actor.actorAttrib.SetPositionStat(ActorAttributeType::Tough_Zone_Speed, 7.2f);
    actor.actorAttrib.SetPositionStat(ActorAttributeType::Catcher_Block_Probability, 0.3f);
    player.Update(0.1f, nullptr);
    EXPECT_FLOAT_EQ(player.Tough_Zone_Speed, 8.0f);
    actor.actorAttrib.SetIsDefenseRefresh(true);
    player.Update(0.2f, nullptr);
    EXPECT_FLOAT_EQ(player.Tough_Zone_Speed, 7.2f);
    EXPECT_FLOAT_EQ(player.Catcher_Block_Probability, 0.3f);
    EXPECT_FALSE(actor.actorAttrib.IsDefenseRefresh());
}

// Asking for a timing that was not recorded gives the zero vector and the identity rotation, so a
// caller gets usable values without checking first.
TEST_F(DPlayerTest, RecordedPositionsOfUnrecordedTimingsAreNeutral) {
    EXPECT_EQ(player.GetRecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit), Vector3(0, 0, 0));
    EXPECT_EQ(player.GetRecordRotation(DEFENSE_REWIND_TIMING::Timing_Ball_Hit),
              engine::Quaternion::identity());
}

}  // namespace

namespace {

// The run type comes from the kind of run, the angle between the facing and the target, and the
// role. Facing -z from 30 m out, a target with a smaller z lies ahead.
TEST_F(DPlayerTest, DirectionalRunTypes) {
    const Vector3 forward{0, 0, -1};  // facing home from short
    auto run = [&](DEFENSE_RUN_TYPE type, Vector3 target) {
        return DPlayerFunc::GetDirectionalRunType(&player, type, target, forward);
    };
    EXPECT_EQ(run(DEFENSE_RUN_TYPE::Fast, {0, 0, 20}), 33);   // ahead
    // The offset (10, 0, -5) lies about 63 degrees off the facing, so the forward run still
    // applies.
    EXPECT_EQ(run(DEFENSE_RUN_TYPE::Fast, {10, 0, 25}), 33);  // within 110 degrees
    EXPECT_EQ(run(DEFENSE_RUN_TYPE::Fast, {10, 0, 38}), 31);  // 129 degrees to the glove side
    EXPECT_EQ(run(DEFENSE_RUN_TYPE::Fast, {0, 0, 45}), 32);   // straight back
    EXPECT_EQ(run(DEFENSE_RUN_TYPE::Normal, {0, 0, 45}), 20);
    EXPECT_EQ(run(DEFENSE_RUN_TYPE::RunToBase, {0, 0, 45}), 204);
    // The catcher keeps the forward run 33 even for a target straight behind him, while the
    // pitcher has run numbers of his own, 133 ahead and 134 behind.
    Role(E_PLAYER_POSITION::ePP_C);
    EXPECT_EQ(run(DEFENSE_RUN_TYPE::Fast, {0, 0, 45}), 33);
    Role(E_PLAYER_POSITION::ePP_P);
    EXPECT_EQ(run(DEFENSE_RUN_TYPE::Fast, {0, 0, 45}), 134);
    EXPECT_EQ(run(DEFENSE_RUN_TYPE::Fast, {0, 0, 20}), 133);
}

}  // namespace

// A fielder with a model: root "F", its "Root_Dummy", and the pelvis under that.
class DPlayerModelTest : public DPlayerTest {
  protected:
    // The pelvis starts at the root's own place, so the standing point is 30 m out until a test
    // moves a link. The tree is built before Setting is handed its root.
    void SetUp() override {
        DPlayerTest::SetUp();
        root = engine::GameObject::Create("F");
        dummy = engine::GameObject::Create("Root_Dummy", root->transform());
        pelvis = engine::GameObject::Create("Bip001 Pelvis", dummy->transform());
        actor.model = std::make_unique<ActorObject>();
        actor.model->Setting(root, false);
        // Placed in the scene directly and not through the player, as the tests below do whenever
        // something else moves the model.
        root->transform()->SetPosition({0, 0, 30});
        // Another character, made beforehand, standing on the mound.
        spare = engine::GameObject::Create("G");
        auto* spareDummy = engine::GameObject::Create("Root_Dummy", spare->transform());
        engine::GameObject::Create("Bip001 Pelvis", spareDummy->transform());
        spare->transform()->SetPosition({0, 0, 19});
    }

  public:
    using DPlayerTest::Frames;
    // Made public, like Frames above, because the table entries are plain functions outside the
    // class that reach the fixture through a reference.
    engine::GameObject* root = nullptr;
    engine::GameObject* dummy = nullptr;
    engine::GameObject* pelvis = nullptr;
    engine::GameObject* spare = nullptr;
    Actor other;
};

// A move and a turn walked side by side each run every frame until their own end, whichever ends first.
TEST_F(DPlayerModelTest, AMoveAndATurnRunSideBySideToTheirEnds) {
    player.AddActMove(0, 1, {0, 0, 30}, {10, 0, 30}, false);
    player.AddActRotation(0, 0.5f, {0, 0, 30}, {10, 0, 30}, false, true, false);
    // Yaw is 0 along +z and 90 along +x, in degrees. The turn goes from (0, 0, 30) toward (10, 0,
    // 30), so it ends at 90.
    const auto yaw = [&] {
        const Vector3 f = root->transform()->forward();
        return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
    };
    // The early frame starts both acts; at 0.25 the move has done a quarter of its 10 m and the
    // turn half of its 90 degrees.
    for (float t : {0.02f, 0.25f}) player.Update(t, nullptr);
    EXPECT_NEAR(root->transform()->position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(yaw(), 45.0f, 1.0f);
    // The turn ended at 0.5, between the two frame times before and here, and the move has to
    // carry on to 8 m without it.
    for (float t : {0.6f, 0.8f}) player.Update(t, nullptr);
    EXPECT_NEAR(yaw(), 90.0f, 1e-3f);
    EXPECT_NEAR(root->transform()->position().x, 8.0f, 1e-3f);
    player.Update(1.1f, nullptr);
    // The frame at 1.1 lies past the end of the move, so he stands exactly on the target and does
    // not overshoot to 11 m.
    EXPECT_FLOAT_EQ(root->transform()->position().x, 10.0f);
    EXPECT_FLOAT_EQ(root->transform()->position().z, 30.0f);
    // A turn that has finished must not be left in the list reporting itself as started.
    for (const auto& act : player.ActList()) EXPECT_FALSE(act->Start() && act->type == D_ACT_TYPE::Rotation);
}

// A fielder off the mound is placed on the ground; a position that is not finite leaves him where
// he stands and is logged once; a model that has lost its object keeps the point as his own.
TEST_F(DPlayerModelTest, APlacementGroundsTheFielderAndRefusesNonFinitePoints) {
    player.SetPosition({1, 5, 2});
    // The 5 m of height passed in are replaced by a hair above the ground; x and z are taken as
    // given.
    EXPECT_EQ(root->transform()->position(), Vector3(1, 0.0001f, 2));
    engine::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    player.SetPosition({nan, 0, 4});
    player.SetPosition({3, 0, std::numeric_limits<float>::infinity()});
    EXPECT_EQ(root->transform()->position(), Vector3(1, 0.0001f, 2));
    int errors = 0;
    // Two refused placements, one with a NaN and one with an infinity, must add up to a single
    // logged line.
    for (const engine::LogLine& line : log.lines())
        errors += line.text.find("Position Error") != std::string::npos;
    EXPECT_EQ(errors, 1);
    actor.model->Remove();
    player.SetPosition({7, 5, 8});
    // Without a model object the point is kept whole, height included, and the old root stays
    // where it was.
    EXPECT_EQ(player.FootStepPosY(), Vector3(7, 5, 8));
    EXPECT_EQ(root->transform()->position(), Vector3(1, 0.0001f, 2));
}

// A way of getting the standing point to within 3 m of the mound centre at z = 18.8, mostly by
// reaching z = 19.
struct OntoMoundCase {
    const char* name;
    std::function<void(DPlayerModelTest&)> move;
};

class DPlayerOntoMoundTest : public DPlayerModelTest, public ::testing::WithParamInterface<OntoMoundCase> {};

// Off the mound the check is skipped while the standing point keeps its pose; every way of
// bringing the pelvis onto the mound must still be found on the next frame.
TEST_P(DPlayerOntoMoundTest, AStandingPointBroughtOntoTheMoundIsFound) {
    // Two frames without a change let the check settle into being skipped. Moving things earlier
    // would only test the first look at the pose.
    player.Update(0.1f, nullptr);
    player.Update(0.2f, nullptr);
    ASSERT_FALSE(player.fullStep.ActivateMoundCheck);
    GetParam().move(*this);
    player.Update(0.3f, nullptr);
    EXPECT_TRUE(player.fullStep.ActivateMoundCheck);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DPlayerOntoMoundTest,
    ::testing::Values(OntoMoundCase{"RootPlaced",
                                    [](DPlayerModelTest& f) {
                                        f.root->transform()->SetPosition({0, 0, 19});
                                    }},
                      OntoMoundCase{"RootDummyMoved",
                                    [](DPlayerModelTest& f) {
                                        // The root stays at 30 and only the middle link moves, 30
                                        // - 11 = 19, so watching the root's pose alone would miss
                                        // it.
                                        f.dummy->transform()->SetLocalPosition({0, 0, -11});
                                    }},
                      OntoMoundCase{"PelvisMoved",
                                    [](DPlayerModelTest& f) {
                                        // The pelvis lands on (1, 0, 18), about 1.3 m from the
                                        // centre, with both links above it unchanged.
                                        f.pelvis->transform()->SetLocalPosition({1, 0, -12});
                                    }},
                      OntoMoundCase{"RootTurnedAboutAnOffsetPelvis",
                                    [](DPlayerModelTest& f) {
                                        f.root->transform()->SetPosition({0, 0, 24});
                                        f.pelvis->transform()->SetLocalPosition({0, 0, 5});
                                        f.player.Update(0.25f, nullptr);  // still off, now kept at 29 m
                                        ASSERT_FALSE(f.player.fullStep.ActivateMoundCheck);
                                        // No position changes here, only the angle: the pelvis
                                        // swings from 24 + 5 = 29 to 24 - 5 = 19.
                                        f.root->transform()->SetLocalEulerAngles({0, 180, 0});
                                    }},
                      OntoMoundCase{"RootPutUnderAMovedParent",
                                    [](DPlayerModelTest& f) {
                                        auto* holder = engine::GameObject::Create("Holder");
                                        holder->transform()->SetPosition({0, 0, -11});
                                        f.root->transform()->SetParent(holder->transform(), false);
                                        // The local position is the same 30 as before, but the
                                        // parent at -11 turns it into 19 in the world. Comparing
                                        // local poses only would not see it.
                                        f.root->transform()->SetLocalPosition({0, 0, 30});
                                    }},
                      OntoMoundCase{"ModelUnboundWithItsOwnPositionOnTheMound",
                                    [](DPlayerModelTest& f) {
                                        f.actor.model->Remove();
                                        // With the model unbound the fielder's own position
                                        // counts, so the check has to change its source as well as
                                        // its point.
                                        f.player.SetPosition_Force({0, 0, 19});
                                    }},
                      OntoMoundCase{"ModelBoundAgainToACharacterOnTheMound",
                                    [](DPlayerModelTest& f) {
                                        f.actor.model->Remove();
                                        f.actor.model->Setting(f.spare, false);
                                    }},
                      OntoMoundCase{"AnotherActorOnTheMoundTakesThePlace",
                                    [](DPlayerModelTest& f) {
                                        f.other.playerRole = E_PLAYER_POSITION::ePP_SS;
                                        f.other.model = std::make_unique<ActorObject>();
                                        f.other.model->Setting(f.spare, false);
                                        f.player.SetPlayer(&f.other);
                                    }},
                      OntoMoundCase{
                          "RootDestroyedWhileItsPelvisLivesElsewhere",
                          [](DPlayerModelTest& f) {
                              auto* holder = engine::GameObject::Create("Holder");
                              // Keeping the world position leaves the pelvis 30 m out under its
                              // new parent, so destroying the root does not take it along.
                              f.pelvis->transform()->SetParent(holder->transform(), true);
                              f.player.Update(0.25f, nullptr);  // still off, kept under its new parent
                              ASSERT_FALSE(f.player.fullStep.ActivateMoundCheck);
                              engine::GameObject::Destroy(f.root);
                              // Lets a frame pass so that the destruction takes effect before the
                              // next update.
                              f.Frames(1);
                              f.player.SetPosition_Force({0, 0, 19});  // no model left: his own position
                          }},
                      OntoMoundCase{"PelvisMovedAsAnObjectIsMadeElsewhere",
                                    [](DPlayerModelTest& f) {
                                        // Creating an object changes the scene tree in the same
                                        // frame as the pelvis moves. Handling the first change
                                        // must not hide the second.
                                        engine::GameObject::Create("Elsewhere");
                                        f.pelvis->transform()->SetLocalPosition({1, 0, -12});
                                    }},
                      OntoMoundCase{"RootDummyMovedAfterThePelvisSwayed",
                                    [](DPlayerModelTest& f) {
                                        // Only the pelvis moves for three frames, so a check that
                                        // has come to watch that link alone would then miss the
                                        // dummy moving.
                                        for (int i = 1; i <= 3; ++i) {
                                            f.pelvis->transform()->SetLocalPosition({0.01f * i, 1, 0});
                                            f.player.Update(0.2f + 0.01f * i, nullptr);
                                            ASSERT_FALSE(f.player.fullStep.ActivateMoundCheck);
                                        }
                                        f.dummy->transform()->SetLocalPosition({0, 0, -11});
                                    }},
                      OntoMoundCase{"RootDummyMovedAsAnObjectIsMadeAfterThePelvisSwayed",
                                    [](DPlayerModelTest& f) {
                                        f.pelvis->transform()->SetLocalPosition({0.01f, 1, 0});
                                        f.player.Update(0.25f, nullptr);
                                        ASSERT_FALSE(f.player.fullStep.ActivateMoundCheck);
                                        engine::GameObject::Create("Elsewhere");
                                        // Gives the fielder one frame to take in the changed tree
                                        // while he is still off the mound; only after that does
                                        // the dummy move.
                                        f.player.Update(0.27f, nullptr);  // still off after the tree changed
                                        ASSERT_FALSE(f.player.fullStep.ActivateMoundCheck);
                                        f.dummy->transform()->SetLocalPosition({0, 0, -11});
                                    }},
                      OntoMoundCase{"PelvisDestroyedAndTheRootOnTheMound",
                                    [](DPlayerModelTest& f) {
                                        engine::GameObject::Destroy(f.pelvis);
                                        f.Frames(1);
                                        f.root->transform()->SetPosition({0, 0, 19});
                                        auto* again =
                                            engine::GameObject::Create("Bip001 Pelvis", f.dummy->transform());
                                        // The field held the destroyed pelvis, so the new one is
                                        // put in by hand. The standing point then follows a
                                        // different object from the one watched before.
                                        f.actor.model->footStep_byPelvis = again;
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// A change made during a run, with the answer wanted on the next frame. Unlike the standing table,
// this one also has a row that must stay off the mound.
struct RunOntoMoundCase {
    const char* name;
    std::function<void(DPlayerModelTest&)> move;
    bool onMound;
};

class DPlayerRunOntoMoundTest : public DPlayerModelTest,
                                public ::testing::WithParamInterface<RunOntoMoundCase> {};

// On the run (his root placed anew every frame) the mound check is passed by while a bound on the
// rig's reach keeps the standing point off the mound; whatever lengthens that reach must still be
// found on the frame it happens, and a point just off the mound stays off.
TEST_P(DPlayerRunOntoMoundTest, AStandingPointOnTheRunIsFoundOnTheMound) {
    // Raised before each use, so the root stands at 30.5, 31 and 31.5 in the three frames and
    // never rests between them.
    float z = 30;
    for (float t : {0.1f, 0.2f, 0.3f}) {
        root->transform()->SetPosition({0, 0, z += 0.5f});
        player.Update(t, nullptr);
        ASSERT_FALSE(player.fullStep.ActivateMoundCheck);
    }
    GetParam().move(*this);
    player.Update(0.4f, nullptr);
    EXPECT_EQ(player.fullStep.ActivateMoundCheck, GetParam().onMound);
}

// The mound is at 18.8 m with a radius of 3 m; the root runs at 31.5 m when the case starts.
INSTANTIATE_TEST_SUITE_P(
    Table, DPlayerRunOntoMoundTest,
    ::testing::Values(
        RunOntoMoundCase{"RootRunsOntoTheMound",
                         [](DPlayerModelTest& f) {
                             f.root->transform()->SetPosition({0, 0, 20});
                         },
                         true},
        RunOntoMoundCase{"RootJustInsideTheRadius",
                         [](DPlayerModelTest& f) {
                             // 21.79 - 18.8 = 2.99 m is inside the radius of 3 and the next row's
                             // 3.01 m is outside, so the bound may be off by less than a
                             // centimetre.
                             f.root->transform()->SetPosition({0, 0, 21.79f});
                         },
                         true},
        RunOntoMoundCase{"RootJustOutsideTheRadius",
                         [](DPlayerModelTest& f) {
                             f.root->transform()->SetPosition({0, 0, 21.81f});
                         },
                         false},
        // 2.97 m from the mound's centre aslant: a bound that overstates the distance off the axis lets
        // it pass.
        RunOntoMoundCase{"RootRunsOntoTheMoundAslant",
                         [](DPlayerModelTest& f) {
                             // Both offsets are 2.1 m, and their root of squares is 2.97. Adding
                             // them up instead would give 4.2 and pass him by.
                             f.root->transform()->SetPosition({2.1f, 0, 20.9f});
                         },
                         true},
        RunOntoMoundCase{"PelvisReachesFarAhead",
                         [](DPlayerModelTest& f) {
                             f.root->transform()->SetPosition({0, 0, 32});
                             // The pelvis ends at 32 - 12.5 = 19.5 while the root stays over 13 m
                             // from the centre.
                             f.pelvis->transform()->SetLocalPosition({0, 0, -12.5f});
                         },
                         true},
        RunOntoMoundCase{"RootDummyScaledUp",
                         [](DPlayerModelTest& f) {
                             f.pelvis->transform()->SetLocalPosition({0, 0, -1});
                             // The pelvis is only 1 m behind the dummy, but the scale of 12
                             // stretches that to 12 m, so it stands at 20. A reach taken from
                             // local offsets alone would be far too short.
                             f.dummy->transform()->SetLocalScale({1, 1, 12});
                             f.root->transform()->SetPosition({0, 0, 32});
                         },
                         true},
        RunOntoMoundCase{"RootScaledUp",
                         [](DPlayerModelTest& f) {
                             f.pelvis->transform()->SetLocalPosition({0, 0, -1});
                             // The same stretch one link higher: the root's own scale also
                             // lengthens the offset of the pelvis.
                             f.root->transform()->SetLocalScale({12, 12, 12});
                             f.root->transform()->SetPosition({0, 0, 32});
                         },
                         true},
        RunOntoMoundCase{"RootTurnedAboutAPelvisBehindIt",
                         [](DPlayerModelTest& f) {
                             f.pelvis->transform()->SetLocalPosition({0, 0, 12.5f});
                             // The half turn takes the pelvis from behind the root to in front of
                             // it, 32 - 12.5 = 19.5. The length of the offset stays the same and
                             // only its direction changes.
                             f.root->transform()->SetLocalEulerAngles({0, 180, 0});
                             f.root->transform()->SetPosition({0, 0, 32});
                         },
                         true},
        // Not a unit rotation: it turns the pelvis around and lengthens its offset sevenfold.
        RunOntoMoundCase{"RootDummyTurnedByARotationThatStretches",
                         [](DPlayerModelTest& f) {
                             // 1.8 m stretched sevenfold and turned around is -12.6 m, which puts
                             // the pelvis at 19.4. A reach that takes rotations to keep lengths
                             // would allow only 1.8 m.
                             f.pelvis->transform()->SetLocalPosition({0, 0, 1.8f});
                             f.dummy->transform()->SetLocalRotation({0, 2, 0, 0});
                             f.root->transform()->SetPosition({0, 0, 32});
                         },
                         true},
        RunOntoMoundCase{"RootPutUnderAParentNearTheMound",
                         [](DPlayerModelTest& f) {
                             auto* holder = engine::GameObject::Create("Holder");
                             holder->transform()->SetPosition({0, 0, -12});
                             f.root->transform()->SetParent(holder->transform(), false);
                             // The local 32 under a parent at -12 is 20 in the world; the root's
                             // local position alone still looks far from the mound.
                             f.root->transform()->SetLocalPosition({0, 0, 32});
                         },
                         true},
        RunOntoMoundCase{"RootPutUnderAParentScaledUp",
                         [](DPlayerModelTest& f) {
                             auto* holder = engine::GameObject::Create("Holder");
                             holder->transform()->SetLocalScale({12, 12, 12});
                             f.root->transform()->SetParent(holder->transform(), true);
                             // Attaching with the world pose kept has shrunk the local scale to
                             // make up for the parent; setting it back to 1 makes the parent's
                             // scale of 12 count. The pelvis then stands at 32 - 12 = 20.
                             f.root->transform()->SetLocalScale({1, 1, 1});
                             f.pelvis->transform()->SetLocalPosition({0, 0, -1});
                             f.root->transform()->SetPosition({0, 0, 32});
                         },
                         true},
        RunOntoMoundCase{"ModelBoundAgainToACharacterOnTheMound",
                         [](DPlayerModelTest& f) {
                             f.actor.model->Remove();
                             f.actor.model->Setting(f.spare, false);
                             // The old root keeps moving far from the mound, so an answer based on
                             // it would say no while the bound character stands at 19.
                             f.root->transform()->SetPosition({0, 0, 32});  // the old root runs on
                         },
                         true},
        RunOntoMoundCase{"AnotherActorOnTheMoundTakesThePlace",
                         [](DPlayerModelTest& f) {
                             f.other.playerRole = E_PLAYER_POSITION::ePP_SS;
                             f.other.model = std::make_unique<ActorObject>();
                             f.other.model->Setting(f.spare, false);
                             f.player.SetPlayer(&f.other);
                             // The new actor's model has moved in the same frame as the binding,
                             // and it is the one that counts, not the old root running on at 32.
                             f.spare->transform()->SetPosition({0, 0, 19.5f});
                             f.root->transform()->SetPosition({0, 0, 32});  // the old root runs on
                         },
                         true},
        RunOntoMoundCase{"RootStopsThenItsDummyMovesOntoTheMound",
                         [](DPlayerModelTest& f) {
                             // A frame with the root at rest lets the fielder go from the running
                             // check to the standing one before the dummy brings the pelvis to
                             // 31.5 - 12.5 = 19.
                             f.player.Update(0.35f, nullptr);  // the root has stopped
                             ASSERT_FALSE(f.player.fullStep.ActivateMoundCheck);
                             f.dummy->transform()->SetLocalPosition({0, 0, -12.5f});
                         },
                         true},
        RunOntoMoundCase{"RootRunsOntoTheMoundAsAnObjectIsMade",
                         [](DPlayerModelTest& f) {
                             // The tree changes in the same frame as the root arrives at 20, so
                             // rebuilding what is kept about the rig must not use up the look at
                             // the mound.
                             engine::GameObject::Create("Elsewhere");
                             f.root->transform()->SetPosition({0, 0, 20});
                         },
                         true},
        RunOntoMoundCase{"PelvisLeavesTheRootForOneOnTheMound",
                         [](DPlayerModelTest& f) {
                             // The pelvis now hangs under the other character at 19, so the
                             // distance of the old root, 60 m, says nothing about where it is.
                             f.pelvis->transform()->SetParent(f.spare->transform(), false);
                             f.root->transform()->SetPosition({0, 0, 60});
                         },
                         true},
        // The same local pose under a link of the same rig that stretches it: the reach kept for the
        // old chain must not serve the new one.
        RunOntoMoundCase{"PelvisMovesToAStretchingLinkKeepingItsLocalPose",
                         [](DPlayerModelTest& f) {
                             f.pelvis->transform()->SetLocalPosition({0, 0, -1});
                             f.player.Update(0.35f, nullptr);
                             ASSERT_FALSE(f.player.fullStep.ActivateMoundCheck);
                             auto* link = engine::GameObject::Create("Link", f.root->transform());
                             // The pelvis keeps its local -1, but the link's scale makes it -12,
                             // which puts it at 32 - 12 = 20.
                             link->transform()->SetLocalScale({1, 1, 12});
                             f.pelvis->transform()->SetParent(link->transform(), false);
                             f.root->transform()->SetPosition({0, 0, 32});
                         },
                         true}),
    [](const auto& info) { return std::string(info.param.name); });

// A standing fielder asks where the ball is only when his turn check is due: every 0.1 s, and 3 s
// after a turn.
TEST_F(DPlayerModelTest, AStandTurnAsksForTheBallOnlyWhenItsCheckIsDue) {
    Vector3 ball{0, 0, 60};  // straight ahead
    int asked = 0;
    // Counting the calls shows how often the fielder looks for the ball. An answer straight ahead
    // needs no turn, so the first steps test the interval alone.
    player.ballOrCatcherPos = [&] {
        ++asked;
        return ball;
    };
    player.AddActStandAndTurn(true, 0);
    struct Step {
        float time;
        int asked;
        bool turned;
    };
    bool turnedSide = false;
    // The check at 0.1 puts the next one at 0.2, so 0.15 does not ask and 0.25 does. That one puts
    // the next at 0.35, so 0.3 does not.
    for (Step s : {Step{0.1f, 1, false}, {0.15f, 1, false}, {0.25f, 2, false}, {0.3f, 2, false}}) {
        player.Update(s.time, nullptr);
        EXPECT_EQ(asked, s.asked) << s.time;
    }
    ball = {60, 0, 30};  // off to his side: the next due check turns him
    for (Step s :
         {Step{0.32f, 2, false}, {0.4f, 4, true}, {1.0f, 4, true}, {3.3f, 4, true}, {3.45f, 5, true}}) {
        player.Update(s.time, nullptr);
        EXPECT_EQ(asked, s.asked) << s.time;
        // Collected over the steps, since a turn seen in one frame has to stay counted in the
        // later ones.
        for (const auto& act : player.ActList()) turnedSide |= act->type == D_ACT_TYPE::Rotation;
        EXPECT_EQ(turnedSide, s.turned) << s.time;
    }
}

// A turn toward the ball finds it through the ball manager when it starts (a ball without a path
// is at home); without a manager there is no ball to turn to.
TEST_F(DPlayerModelTest, ATurnTowardTheBallFindsTheBallThroughItsManager) {
    // The ball object is made before Initialize so that the manager has a ball to work with.
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    BallManager balls;
    balls.Initialize();
    root->transform()->SetPosition({-30, 0, 0});
    const auto yaw = [&] {
        const Vector3 f = root->transform()->forward();
        return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
    };
    player.AddActRotationToBall(0.1f, 0.2f);
    // The three frames fall before the turn, inside it and after its end at 0.3. With no manager
    // the fielder keeps his facing.
    for (float t : {0.05f, 0.2f, 0.4f}) player.Update(t, nullptr);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
    player.AddActRotationToBall(0.5f, 0.2f);
    for (float t : {0.45f, 0.6f, 0.8f}) player.Update(t, &balls);
    // From (-30, 0, 0) home lies toward +x, which is a yaw of 90.
    EXPECT_NEAR(yaw(), 90.0f, 1e-3f);
}

// Spent acts leave the frame walk but stay in the list; the kinds that are set up again in place
// run again once they are.
TEST_F(DPlayerTest, SpentActsStayListedAndARevivedStandTurnRunsAgain) {
    player.AddActAnimation(0.1f, "Idle");
    player.AddActRotation(0.1f, 0.1f, {0, 0, 0}, {1, 0, 0}, false, true, false);
    player.AddActStandAndTurn(true, 0.1f);
    player.Update(0.2f, nullptr);
    player.Update(0.5f, nullptr);
    // Switching the stand turn off ends the act at index 2 but does not erase it, so the list
    // still holds three.
    player.AddActStandAndTurn(false, -1);
    // A reference to the fielder's own list, so the checks further down see what the later calls
    // do to it.
    const auto& acts = player.ActList();
    ASSERT_EQ(acts.size(), 3u);
    EXPECT_TRUE(acts[0]->Start());
    EXPECT_TRUE(acts[2]->End);
    player.Update(0.6f, nullptr);
    player.AddActStandAndTurn(true, 0.7f);
    // Setting it up again reuses the entry at index 2 and takes back its started mark, so it waits
    // for 0.7 as a new act would.
    EXPECT_FALSE(acts[2]->Start());
    player.Update(0.8f, nullptr);
    EXPECT_TRUE(acts[2]->Start());
    EXPECT_FALSE(acts[2]->End);
}

// A fielder whose acts all wait for their times is not walked until one is due, and whatever sets an
// act up or moves its time in the meantime must still reach it on its time. Each case queues acts,
// steps once so that they wait, and may change them; the checked act must not have run at `quiet`
// and must have run at `due`.
struct WaitCase {
    const char* name;
    std::function<void(DPlayer&)> queue;
    // Index into the act list of the act to watch; it is not the first one when the case queues
    // another act before it.
    size_t act;
    float quiet;
    float due;
};

// Lets GoogleTest print a case by its name; without it a failure would show the raw bytes of the
// struct.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class DPlayerWaitTest : public DPlayerTest, public ::testing::WithParamInterface<WaitCase> {};

// A turn shows that it has begun by dropping its Reserve flag, while the other kinds raise Start,
// so one check needs both ways.
bool Ran(const DAct& act) {
    if (act.type == D_ACT_TYPE::Rotation) return !static_cast<const DActRotation&>(act).Reserve;
    return act.Start();
}

TEST_P(DPlayerWaitTest, AWaitingActRunsOnItsTime) {
    const WaitCase& c = GetParam();
    c.queue(player);
    const auto& acts = player.ActList();
    // Stops the test before a wrong index is used on the list.
    ASSERT_LT(c.act, acts.size());
    player.Update(c.quiet, nullptr);
    EXPECT_FALSE(Ran(*acts[c.act]));
    player.Update(c.due, nullptr);
    EXPECT_TRUE(Ran(*acts[c.act]));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DPlayerWaitTest,
    ::testing::Values(WaitCase{"AnAnimationFiresOnlyPastItsTime",
                               [](DPlayer& p) {
                                   p.AddActAnimation(1, "Idle");
                                   p.Update(0.5f, nullptr);
                               },
                               0, 1.0f, 1.02f},
                      WaitCase{"AMoveStartsOnlyPastItsTime",
                               [](DPlayer& p) {
                                   p.AddActMove(1, 2, {0, 0, 30}, {0, 0, 40}, false);
                                   p.Update(0.5f, nullptr);
                               },
                               0, 1.0f, 1.02f},
                      WaitCase{"AReservedTurnStartsOnItsTime",
                               [](DPlayer& p) {
                                   p.AddActRotation(1, 0.5f, {0, 0, 0}, {1, 0, 0}, false, true, false);
                                   p.Update(0.5f, nullptr);
                               },
                               0, 0.98f, 1.0f},
                      WaitCase{"AnActQueuedWhileAllWaitRunsOnItsTime",
                               [](DPlayer& p) {
                                   p.AddActAnimation(1, "Idle");
                                   p.Update(0.5f, nullptr);
                                   // Its time of 0.2 is already past on the clock at 0.5, and
                                   // earlier than that of the act being waited for. A wait that
                                   // still ended at 1 would hold it back.
                                   p.AddActAnimation(0.2f, "Run");
                               },
                               1, 0.2f, 0.6f},
                      WaitCase{"AStandTurnSetUpAgainEarlierStartsOnItsNewTime",
                               [](DPlayer& p) {
                                   p.AddActStandAndTurn(true, 1);
                                   p.Update(0.5f, nullptr);
                                   // The same act is set up again and keeps index 0, so the wait
                                   // has to follow the new time although the list has not grown.
                                   p.AddActStandAndTurn(true, 0.2f);
                               },
                               0, 0.2f, 0.6f},
                      WaitCase{"TheRestartedClockBringsAWaitingActForward",
                               [](DPlayer& p) {
                                   p.AddActAnimation(4, "Throw");
                                   p.Update(0.5f, nullptr);
                                   // Moves the animation from 4 to 1 without adding anything to
                                   // the list.
                                   p.ReCalcCurTime(3);
                               },
                               0, 1.0f, 1.1f}),
    [](const auto& info) { return std::string(info.param.name); });

// A reaction that takes acts out of the list in the middle of a frame: the rest of the list, as it
// now is, still runs in that frame.
TEST_F(DPlayerTest, ActsAfterOnesRemovedByAReactionStillRunThatFrame) {
    player.AddActStandAndTurn(true, 0);
    player.AddActCatchWalk(true, {0, 0, 35}, 0, 5);
    // Last in the list and due in the same frame as the reaction, so it is the act that would be
    // skipped if the walk lost its place after the removal.
    player.AddActMove(0.3f, 1, {0, 0, 30}, {0, 0, 40}, false);
    player.Update(0.1f, nullptr);
    int asked = 0;
    player.ballOrCatcherPos = [&] {
        // Only the first question takes the walk out; later ones just answer. The removal happens
        // inside Update, while the list is being walked.
        if (asked++ == 0) player.AddActCatchWalk(false, {}, 0, 0);
        return Vector3(0, 0, 0);
    };
    player.Update(0.5f, nullptr);
    const auto& acts = player.ActList();
    ASSERT_EQ(acts.size(), 2u);
    EXPECT_EQ(acts[1]->type, D_ACT_TYPE::Move);
    // Its index fell from 2 to 1 when the catch walk went, and it must still start in this frame.
    EXPECT_TRUE(acts[1]->Start());  // it began in the frame the walk was taken out
    EXPECT_TRUE(acts[0]->End);      // and the start of the run ended the stand turn
    player.Update(2, nullptr);
    EXPECT_EQ(player.GetFootStepPos(), Vector3(0, 0, 40));
}

// A reaction that resets the fielder mid-frame leaves an empty list and nothing left to walk: the
// act whose look asked for it is gone and is not touched again (the sanitizer build sees that).
TEST_F(DPlayerTest, AResetFromAReactionEndsTheFrameWalk) {
    player.AddActStandAndTurn(true, 0);
    player.AddActMove(0.3f, 1, {0, 0, 30}, {0, 0, 40}, false);
    player.Update(0.1f, nullptr);
    player.ballOrCatcherPos = [&] {
        // Empties the act list from inside the look of one of its own acts, so the frame has to
        // stop using that act as soon as the call returns.
        player.Reset(false);
        return Vector3(0, 0, 0);
    };
    player.Update(0.5f, nullptr);
    EXPECT_TRUE(player.ActList().empty());
    player.AddActCatchWalk(true, {0, 0, 10}, 0, 1);
    // The resetting callback is still in place for this frame, and the list is empty again when it
    // ends.
    player.Update(0.55f, nullptr);
    EXPECT_TRUE(player.ActList().empty());
    // Taken out before the next run so that nothing resets the fielder; the move then shows that
    // he takes acts normally after a mid-frame reset.
    player.ballOrCatcherPos = nullptr;
    player.AddActMove(0.5f, 1, {0, 0, 30}, {0, 0, 20}, false);
    player.Update(0.6f, nullptr);
    player.Update(2, nullptr);
    EXPECT_EQ(player.GetFootStepPos(), Vector3(0, 0, 20));
}

// A fielder checking his steps for leaving the field, standing still 1 m up at 30 m out, with a
// thin collider 1 m under the ground a long way off. While he stands still the casts of his check
// are kept; each change to what they meet must reach the next frame.
class DPlayerOutsideTest : public DPlayerTest {
  protected:
    void SetUp() override {
        DPlayerTest::SetUp();
        // Of the two layers only "VisCollision" marks the outside. "Seats" is there so that a case
        // can have a collider under him that does not count.
        engine::LayerMask::SetLayerName(8, "VisCollision");
        engine::LayerMask::SetLayerName(9, "Seats");
        stand = engine::GameObject::Create("stand");
        stand->SetLayer(8);
        box = stand->AddComponent<engine::BoxCollider>();
        box->SetCenter({0, -1, 0});
        box->SetSize({4, 0.2f, 4});
        stand->transform()->SetPosition({40, 0, 30});
        engine::Physics::SyncTransforms();
        player.SetPosition_Force({0, 1, 30});
        // Switched on after he is placed, so the check starts from the point where he stands.
        player.ActiveCheckOutSide();
    }
    void TearDown() override {
        engine::Resources::RemoveText(engine::LayerMask::kAssetName);
        engine::LayerMask::Reload();
        DPlayerTest::TearDown();
    }

  public:
    engine::GameObject* stand = nullptr;
    engine::BoxCollider* box = nullptr;
};

struct OutsideCase {
    const char* name;
    std::function<void(DPlayerOutsideTest&)> change;
};

class DPlayerOutsideEvents : public DPlayerOutsideTest, public ::testing::WithParamInterface<OutsideCase> {};

// Found outside, he is put back on his last step, which drops his height.
TEST_P(DPlayerOutsideEvents, ACollisionBroughtUnderAStillFielderIsFound) {
    player.Update(0.1f, nullptr);
    player.Update(0.2f, nullptr);
    // Still at 1 m, so the two frames found nothing and the change below is the only cause of what
    // follows.
    ASSERT_FLOAT_EQ(player.FootStepPosY().y, 1.0f);
    GetParam().change(*this);
    player.Update(0.3f, nullptr);
    EXPECT_FLOAT_EQ(player.FootStepPosY().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, DPlayerOutsideEvents,
                         ::testing::Values(OutsideCase{"ColliderMovedUnderHim",
                                                       [](DPlayerOutsideTest& f) {
                                                           // Brings the box from x = 40 to x = 0, under his
                                                           // feet; the sync passes the new pose on to the
                                                           // physics.
                                                           f.stand->transform()->SetPosition({0, 0, 30});
                                                           engine::Physics::SyncTransforms();
                                                       }},
                                           OutsideCase{"ColliderGrownUnderHim",
                                                       [](DPlayerOutsideTest& f) {
                                                           // The box stays centred at x = 40, but a width of 90
                                                           // makes it reach from -5 to 85, which takes in x =
                                                           // 0.
                                                           f.box->SetSize({90, 0.2f, 4});
                                                       }},
                                           OutsideCase{"ColliderJoinedUnderHim",
                                                       [](DPlayerOutsideTest&) {
                                                           auto* more = engine::GameObject::Create("more");
                                                           more->SetLayer(8);
                                                           auto* under =
                                                               more->AddComponent<engine::BoxCollider>();
                                                           under->SetCenter({0, -1, 30});
                                                           under->SetSize({4, 0.2f, 4});
                                                       }},
                                           OutsideCase{"LayerOfAColliderUnderHimChanged",
                                                       [](DPlayerOutsideTest& f) {
                                                           // The collider is moved under him on a layer that
                                                           // does not count, and a frame confirms that. After
                                                           // that the layer alone decides, with the collider at
                                                           // rest.
                                                           f.stand->SetLayer(9);
                                                           f.stand->transform()->SetPosition({0, 0, 30});
                                                           engine::Physics::SyncTransforms();
                                                           f.player.Update(
                                                               0.25f,
                                                               nullptr);  // a seat under him: still inside
                                                           ASSERT_FLOAT_EQ(f.player.FootStepPosY().y, 1.0f);
                                                           f.stand->SetLayer(8);
                                                       }},
                                           OutsideCase{"LayerNamesChanged",
                                                       [](DPlayerOutsideTest& f) {
                                                           f.stand->SetLayer(9);
                                                           f.stand->transform()->SetPosition({0, 0, 30});
                                                           engine::Physics::SyncTransforms();
                                                           f.player.Update(0.25f, nullptr);
                                                           ASSERT_FLOAT_EQ(f.player.FootStepPosY().y, 1.0f);
                                                           // The collider keeps its place and its layer number
                                                           // 9; only the name of that number changes. Layer 8
                                                           // gives the name up first.
                                                           engine::LayerMask::SetLayerName(8, "Floor");
                                                           engine::LayerMask::SetLayerName(9, "VisCollision");
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pitcher on a mound of 0.25 m, 18.8 m out, his feet kept on its surface.
class DPlayerOnMoundTest : public DPlayerModelTest {
  protected:
    void SetUp() override {
        DPlayerModelTest::SetUp();
        engine::LayerMask::SetLayerName(9, "Floor_Mound");
        mound = engine::GameObject::Create("mound");
        mound->SetLayer(9);
        box = mound->AddComponent<engine::BoxCollider>();
        box->SetCenter({0, 0.125f, 18.8f});
        box->SetSize({6, 0.25f, 6});
        engine::Physics::SyncTransforms();
        // Set before the mound check is switched on, so that it starts with him as the pitcher.
        Role(E_PLAYER_POSITION::ePP_P);
        root->transform()->SetPosition({0.5f, 0, 18.8f});
        player.ActiveMoundCheck();
    }
    void TearDown() override {
        engine::Resources::RemoveText(engine::LayerMask::kAssetName);
        engine::LayerMask::Reload();
        DPlayerModelTest::TearDown();
    }

  public:
    engine::GameObject* mound = nullptr;
    engine::BoxCollider* box = nullptr;
};

struct OnMoundCase {
    const char* name;
    std::function<void(DPlayerOnMoundTest&)> change;
    float height;  // of the model's root on the next frame
};

class DPlayerStandsOnMoundTest : public DPlayerOnMoundTest,
                                 public ::testing::WithParamInterface<OnMoundCase> {};

// Standing still he is not placed again while that would change nothing; whatever changes where he
// would be placed must reach him on the next frame.
TEST_P(DPlayerStandsOnMoundTest, AChangeUnderAStandingPitcherReachesHisFeet) {
    float t = 0;
    // Three quiet frames let him settle on the surface, and the heights confirm that he was lifted
    // and is staying there.
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        player.Update(t += 0.02f, nullptr);
        ASSERT_TRUE(player.fullStep.ActivateMoundCheck);
        ASSERT_NEAR(root->transform()->position().y, 0.25f, 1e-4f);
    }
    GetParam().change(*this);
    Frames(1);
    player.Update(t + 0.02f, nullptr);
    // Read through the actor's model and not through root, because one case binds another
    // character whose root is the one to be placed.
    EXPECT_NEAR(actor.model->GetPosition().y, GetParam().height, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DPlayerStandsOnMoundTest,
    ::testing::Values(OnMoundCase{"Nothing", [](DPlayerOnMoundTest&) {}, 0.25f},
                      OnMoundCase{"ColliderMoved",
                                  [](DPlayerOnMoundTest& f) {
                                      f.mound->transform()->SetPosition({0, 0.5f, 0});
                                      engine::Physics::SyncTransforms();
                                  },
                                  0.75f},
                      OnMoundCase{"ShapeChanged",
                                  [](DPlayerOnMoundTest& f) {
                                      f.box->SetSize({6, 1, 6});
                                  },
                                  0.625f},
                      OnMoundCase{"ColliderJoined",
                                  [](DPlayerOnMoundTest&) {
                                      engine::GameObject* step = engine::GameObject::Create("step");
                                      step->SetLayer(9);
                                      auto* higher = step->AddComponent<engine::BoxCollider>();
                                      higher->SetCenter({0, 2, 18.8f});
                                      higher->SetSize({2, 0.5f, 2});
                                  },
                                  2.25f},
                      OnMoundCase{"HeightModifierChanged",
                                  [](DPlayerOnMoundTest& f) { f.player.SetMoundCheckHeightModify(0.1f); },
                                  0.35f},
                      OnMoundCase{"RootLiftedBySomethingElse",
                                  [](DPlayerOnMoundTest& f) {
                                      // The surface is the same as before, but the root is no
                                      // longer where he put it, so he has to be placed again.
                                      f.root->transform()->SetPosition({0.5f, 3, 18.8f});
                                  },
                                  0.25f},
                      OnMoundCase{"ObjectMadeElsewhere",
                                  [](DPlayerOnMoundTest&) { engine::GameObject::Create("Elsewhere"); },
                                  0.25f},
                      OnMoundCase{"RootPutUnderARaisedParent",
                                  [](DPlayerOnMoundTest& f) {
                                      auto* holder = engine::GameObject::Create("Holder");
                                      holder->transform()->SetPosition({0, 1, 0});
                                      // Keeping the local pose lifts him by the parent's 1 m in
                                      // the world; he has to come back down to the surface at
                                      // 0.25.
                                      f.root->transform()->SetParent(holder->transform(), false);
                                  },
                                  0.25f},
                      OnMoundCase{"ModelBoundAgainToACharacterOnTheMound",
                                  [](DPlayerOnMoundTest& f) {
                                      f.actor.model->Remove();
                                      f.actor.model->Setting(f.spare, false);
                                  },
                                  0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs the new state with the whole root position, since leaving the mound lowers him but must
// not shift him sideways.
struct OffMoundCase {
    const char* name;
    std::function<void(DPlayerOnMoundTest&)> change;
    bool onMound;  // on the next frame
    Vector3 root;  // the model's root then
};

class DPlayerLeavesMoundTest : public DPlayerOnMoundTest,
                               public ::testing::WithParamInterface<OffMoundCase> {};

// Standing on the mound his standing point is not looked at again while it keeps its pose; whatever
// takes it off the mound, his root staying put or not, must let him go on the next frame, down on
// the ground where his root stood.
TEST_P(DPlayerLeavesMoundTest, AStandingPointTakenOffTheMoundLetsThePitcherGo) {
    float t = 0;
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        player.Update(t += 0.02f, nullptr);
        ASSERT_TRUE(player.fullStep.ActivateMoundCheck);
    }
    GetParam().change(*this);
    Frames(1);
    player.Update(t + 0.02f, nullptr);
    EXPECT_EQ(player.fullStep.ActivateMoundCheck, GetParam().onMound);
    const Vector3 p = actor.model->GetPosition();
    EXPECT_NEAR(p.x, GetParam().root.x, 1e-4f);
    EXPECT_NEAR(p.y, GetParam().root.y, 1e-4f);
    EXPECT_NEAR(p.z, GetParam().root.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DPlayerLeavesMoundTest,
    ::testing::Values(OffMoundCase{"Nothing", [](DPlayerOnMoundTest&) {}, true, {0.5f, 0.25f, 18.8f}},
                      OffMoundCase{"PelvisSwaysOff",
                                   [](DPlayerOnMoundTest& f) {
                                       // Only the pelvis moves, to z = 22.8, about 4 m from the
                                       // centre. The root stays within the mound's radius but
                                       // still has to go down to the ground.
                                       f.pelvis->transform()->SetLocalPosition({0, 0, 4});
                                   },
                                   false,
                                   {0.5f, 0, 18.8f}},
                      OffMoundCase{"RootDummyMovedOff",
                                   [](DPlayerOnMoundTest& f) {
                                       // The dummy takes the pelvis to x = 0.5 + 3.5 = 4, off to
                                       // the side, while its own local pose is unchanged.
                                       f.dummy->transform()->SetLocalPosition({3.5f, 0, 0});
                                   },
                                   false,
                                   {0.5f, 0, 18.8f}},
                      OffMoundCase{"RootMovedOffBySomethingElse",
                                   [](DPlayerOnMoundTest& f) {
                                       // The root is left at the height of the mound, 0.25, over
                                       // bare ground, so letting him go also has to lower him.
                                       f.root->transform()->SetPosition({0.5f, 0.25f, 25});
                                   },
                                   false,
                                   {0.5f, 0, 25}},
                      OffMoundCase{"PelvisSwaysWithinTheMound",
                                   [](DPlayerOnMoundTest& f) {
                                       // At (0.5, 20.8) the pelvis is about 2.06 m from the centre
                                       // and so still inside the 3 m: looking at the point again
                                       // must not let him go by itself.
                                       f.pelvis->transform()->SetLocalPosition({0, 0, 2});
                                   },
                                   true,
                                   {0.5f, 0.25f, 18.8f}}),
    [](const auto& info) { return std::string(info.param.name); });
