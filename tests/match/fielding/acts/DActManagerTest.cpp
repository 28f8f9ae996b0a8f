/*
 * Has DActManager plan catches for one fielder and inspects the acts it queues on him. No act is
 * played: the tests read planned start times, end times and positions from the player's list. The
 * fixture shares one motion row and one catch record, which the tests adjust before calling
 * CatchAct or CatchEndAct.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/fielding/acts/DActAnimation.h"
#include "match/fielding/acts/DActManager.h"
#include "match/fielding/acts/DActMove.h"
#include "match/fielding/acts/DActParameter.h"
#include "match/fielding/acts/DActRotation.h"
#include "match/fielding/fielders/DHitCatchInfo.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "tests/support/World.h"

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;
using Move = HIT_CATCH_MOVE_TYPE;
using engine::Vector3;

namespace {

class DActManagerTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        actor.playerRole = P::ePP_SS;
        player.SetPlayer(&actor);
        player.SetPosition_Force({-10, 0, 37});
        player.Safe_Zone_Start_Speed = 1;
        player.Safe_Zone_Speed = 5;
        player.Dynamic_Zone_Start_Speed = 1.75f;
        player.Dynamic_Zone_Speed = 8.5f;
        player.Full_Speed_Reach_Dist = 10;
        motion.ParameterValue = 3011;
        // These three times are laid around the moment of the catch. For a catch at 1.5 the motion
        // starts 0.4 earlier at 1.1, the delay ends 0.5 later at 2.0, and the end motion comes 1.2
        // later at 2.7.
        motion.MotionTime = 0.4f;
        motion.DelayTime = 0.5f;
        motion.CommonEndMotionTime = 1.2f;
        motion.MoveType = static_cast<int>(Move::AT_BALL_REACH_TIME);
        // The record points at the fixture's own player and motion, so a test can still edit
        // either one after SetUp.
        info.Player = &player;
        info.MotionInfo = &motion;
    }
    // Collects the acts of one type in the order they were queued. The cast is unchecked, so T
    // must be the class that goes with the type. The player keeps ownership, and the pointers last
    // only as long as his acts do.
    template <typename T>
    std::vector<T*> Acts(D_ACT_TYPE type) const {
        std::vector<T*> found;
        for (const auto& act : player.ActList())
            if (act->type == type) found.push_back(static_cast<T*>(act.get()));
        return found;
    }
    // Returns the first animation with that trigger, or null, so tests can also check that an
    // animation was not queued.
    const DActAnimation* Animation(const std::string& trigger) const {
        for (DActAnimation* a : Acts<DActAnimation>(D_ACT_TYPE::Animation))
            if (a->Trigger == trigger) return a;
        return nullptr;
    }
    // Writes the move type into the shared motion row, overwriting what SetUp or the test put
    // there, and passes on the end time that CatchAct reports.
    float Catch(Vector3 at, float time, Move move) {
        motion.MoveType = static_cast<int>(move);
        info.Position = at;
        info.Time = time;
        return acts.CatchAct(&player, 0, nullptr, &info);
    }
    Actor actor;
    DPlayer player;
    DHitCatchMotionInfo motion;
    DHitCatchInfo info;
    DActManager acts{nullptr};
};

TEST_F(DActManagerTest, RunToTheBallAcceleratesAndCatchesAtTheMotionStart) {
    float end = Catch({-14, 0, 33}, 1.5f, Move::AT_BALL_REACH_TIME);
    EXPECT_FLOAT_EQ(end, 1.5f);
    auto moves = Acts<DActMove>(D_ACT_TYPE::Move);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(moves[0]->m_Accel);
    EXPECT_FLOAT_EQ(moves[0]->m_StartTime, 0.0f);
    EXPECT_FLOAT_EQ(moves[0]->m_EndTime, 1.5f);
    ASSERT_NE(Animation("HitCatch"), nullptr);
    EXPECT_FLOAT_EQ(Animation("HitCatch")->StartTime, 1.1f);
    ASSERT_NE(Animation("Run"), nullptr);
    EXPECT_FLOAT_EQ(player.CatchDelayEndTime, 2.0f);
    EXPECT_FLOAT_EQ(player.EndMotionTime, 2.7f);
    EXPECT_EQ(player.StateParameter, 3011);
}

TEST_F(DActManagerTest, PitcherStartsHisApproachLater) {
    // The role is changed on the actor after SetPlayer, and the plan still follows it. The
    // shortstop's move in the test above starts at 0.
    actor.playerRole = P::ePP_P;
    Catch({2, 0, 20}, 1.5f, Move::AT_BALL_REACH_TIME);
    EXPECT_FLOAT_EQ(Acts<DActMove>(D_ACT_TYPE::Move)[0]->m_StartTime, 0.15f);
}

TEST_F(DActManagerTest, TooLateForTheCatchMotionTurnsAndMovesStraight) {
    Catch({-10, 0, 36}, 0.3f, Move::AT_BALL_REACH_TIME);  // the motion would start at -0.1
    EXPECT_EQ(Acts<DActRotation>(D_ACT_TYPE::Rotation).size(), 2u);
    auto moves = Acts<DActMove>(D_ACT_TYPE::Move);
    ASSERT_EQ(moves.size(), 1u);
    // Without acceleration the move is linear over the 0.3 s that are left.
    EXPECT_FALSE(moves[0]->m_Accel);
    EXPECT_FLOAT_EQ(moves[0]->m_EndTime, 0.3f);
}

TEST_F(DActManagerTest, GroundBallHeCannotWaitForIsRunAtInstead) {
    // The ball is about 23.9 m away, and even at the top speed of 8.5 m/s he covers far less in
    // one second. Waiting is impossible, so the run ends when the ball arrives.
    float end = Catch({-30, 0, 50}, 1.0f, Move::GROUND_ARRIVE_AND_WAIT);
    EXPECT_FLOAT_EQ(end, 1.0f);
    auto moves = Acts<DActMove>(D_ACT_TYPE::Move);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0]->m_EndTime, 1.0f);
}

TEST_F(DActManagerTest, GroundBallHeReachesEarlyIsWaitedFor) {
    float end = Catch({-12, 0, 35}, 3.0f, Move::GROUND_ARRIVE_AND_WAIT);
    // Here he has under 3 m to go and three seconds to do it, so the plan ends at his own arrival,
    // not at the ball's time. The expected value comes from the player's speed settings and
    // follows them if they change.
    float arrive = player.Catch_Reach_Time({-12, 0, 35}, HIT_CATCH_SPEED_TYPE::DynamicSpeed);
    EXPECT_FLOAT_EQ(end, arrive);
    ASSERT_NE(Animation("DefenseReady"), nullptr);
    EXPECT_NEAR(Animation("DefenseReady")->StartTime, arrive - 0.1f, 1e-5f);
}

TEST_F(DActManagerTest, WaitingFlyWithinFiveMetresIsOneMove) {
    float end = Catch({-12, 0, 39}, 4.0f, Move::FLY_ARRIVE_AND_WAIT);
    auto moves = Acts<DActMove>(D_ACT_TYPE::Move);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0]->m_EndTime, end);
    // A short run is only steps: the step-only run stop at the approach start.
    const DActAnimation* stop = Animation("RunStop");
    ASSERT_NE(stop, nullptr);
    EXPECT_FLOAT_EQ(stop->StartTime, 0.0f);
    // Values above 1100 are the step-only stops; a stop after a real run stays below, as the next
    // test checks.
    EXPECT_GT(stop->Parameter.at("RunStopType"), 1100);
    EXPECT_EQ(Animation("Run"), nullptr);
}

TEST_F(DActManagerTest, WaitingFlyFarAwaySettlesOverTheLastTwoMetresInSevenTenths) {
    // The catch point is 30 m away, so the approach is split in two and the second move covers
    // only the final 2 m.
    float end = Catch({-10, 0, 67}, 6.0f, Move::FLY_ARRIVE_AND_WAIT);
    auto moves = Acts<DActMove>(D_ACT_TYPE::Move);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NEAR(moves[1]->m_EndTime - moves[1]->m_StartTime, 0.7f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(moves[1]->m_StartPos, moves[1]->m_EndPos), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(moves[1]->m_EndTime, end);
    ASSERT_NE(Animation("Run"), nullptr);
    EXPECT_LT(Animation("RunStop")->Parameter.at("RunStopType"), 1100);
    ASSERT_NE(Animation("CallPlay"), nullptr);  // the ball is still far off: he calls for it
}

TEST_F(DActManagerTest, PitcherLineDriveRampsHisThrowMotionDown) {
    actor.playerRole = P::ePP_P;
    info.IsLinedrive = true;
    motion.MoveType = static_cast<int>(Move::LINEDRIVE_NO_MOVE);
    info.Position = {0.5f, 0, 17};
    info.Time = 0.6f;
    acts.CatchAct(&player, 0, nullptr, &info);
    bool ramp = false;
    // Other parameter acts may be queued too, so the act is picked by name. If there are several,
    // the last one decides the result.
    for (DActParameter* p : Acts<DActParameter>(D_ACT_TYPE::Parameter))
        if (p->Parameter == "PitchMotionSpeed") ramp = p->Lerp && std::fabs(p->StartTime - 0.0f) < 1e-5f;
    EXPECT_TRUE(ramp);  // to 0.1 by 0.2 s before the catch motion starts at 0.2
    EXPECT_FLOAT_EQ(Animation("HitCatch")->StartTime, 0.2f);
}

TEST_F(DActManagerTest, LineDriveRowThatCannotWaitRunsAtTheBallOnce) {
    // The same unreachable ball as in the ground ball test, now flagged as a line drive. A single
    // move shows that the run replaces the waiting approach and is not queued on top of it.
    info.IsLinedrive = true;
    float end = Catch({-30, 0, 50}, 1.0f, Move::GROUND_ARRIVE_AND_WAIT);
    EXPECT_FLOAT_EQ(end, 1.0f);
    EXPECT_EQ(Acts<DActMove>(D_ACT_TYPE::Move).size(), 1u);
}

TEST_F(DActManagerTest, CatchWithoutAMotionRowMovesWithoutAdjustments) {
    // Without a row there is no offset to apply, so the move ends exactly on the ball's position.
    info.MotionInfo = nullptr;
    info.Position = {-14, 0, 33};
    info.Time = 1.5f;
    acts.CatchAct(&player, 0, nullptr, &info);
    auto moves = Acts<DActMove>(D_ACT_TYPE::Move);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]->m_EndPos, Vector3(-14, 0, 33));
    EXPECT_FLOAT_EQ(Animation("HitCatch")->StartTime, 1.1f);  // the default reaction time
}

TEST_F(DActManagerTest, CatchEndQueuesTheEndMotionAndTheTurnAfterTheDelay) {
    // CatchAct normally fills in these two times. They are set by hand because CatchEndAct is
    // called alone here, and both lie after the 1.5 passed to it.
    player.EndMotionTime = 2.5f;
    player.CatchDelayEndTime = 2.0f;
    acts.CatchEndAct(&player, 1.5f, MBaseType::Relay, false);
    ASSERT_NE(Animation("CatchEnd"), nullptr);
    EXPECT_FLOAT_EQ(Animation("CatchEnd")->StartTime, 2.5f);
    auto turns = Acts<DActRotation>(D_ACT_TYPE::Rotation);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_FLOAT_EQ(turns[0]->StartTime, 2.0f);
    EXPECT_TRUE(turns[0]->ReserveThrow);
    EXPECT_EQ(turns[0]->vEnd, Vector3(0, 0, 18.8f));
}

TEST_F(DActManagerTest, NoRecordNoActs) {
    // An act is queued first so that the empty list below proves that CatchAct clears old acts
    // even when it has no record.
    player.AddActMove(0, 1, {}, {}, false);
    EXPECT_FLOAT_EQ(acts.CatchAct(&player, 0, nullptr, nullptr), 0.0f);
    EXPECT_TRUE(player.ActList().empty());
}

}  // namespace
