/*
 * Checks what the act manager queues on a fielder for tags, runs to a base, throws and catches.
 * Each fixture places players and fills an info structure, a test hands its address to the
 * manager, and the queued moves, turns and animations are then read back with their times and
 * parameters. Nearly everything is inspected as a plan, without advancing the clock; one run is
 * played through to its end. Expected times are offsets from the start, arrival or catch time in
 * the info structure, so changing a fixture value shifts many expectations together.
 */
#include <gtest/gtest.h>

#include "match/fielding/DRunToBaseInfo.h"
#include "match/fielding/DTagInfo.h"
#include "match/fielding/DThrowCatchInfo.h"
#include "match/fielding/DThrowInfo.h"
#include "match/fielding/acts/DActManager.h"
#include "match/sim/core/CalculateUtility.h"
#include "match/sim/core/Utility.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tests/support/PlayFixture.h"

using namespace Zelt::Mechanism;
using engine::Vector3;

namespace {

// Turn targets lie at height zero, so positions that may carry a height are flattened before they
// are compared.
Vector3 OnGround(Vector3 p) { return {p.x, 0, p.z}; }

// Compares each axis with a tolerance, since the expected points come from float sums and
// rotations. A failure is reported at these lines, not at the caller's, so look at the running
// test's name to find the source.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Sets up a shortstop beside second base and an unforced runner heading for it. The tag is planned
// from 1.0 to 1.45, and tests add the motion and the hand before casting.
class TagActTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        shortstop = Fielder(P::ePP_SS);
        shortstop->SetPosition_Force({-1, 0, 37});
        GiveModel(shortstop);
        runner = AddRunner(P::ePP_RUNNER_1B, {10, 0, 29});
        runner->SetForce(false);
        HeadFor(runner, MBaseType::Base2, runDirection::RunTo2B);
        tag.Player = shortstop;
        tag.TargetRunner = runner;
        tag.Base = MBaseType::Base2;
        tag.StartTime = 1.0f;
        tag.Time = 1.45f;
        tag.End_Pos = Utility::GetBasePos(MBaseType::Base2);
    }
    DActManager& Acts() const { return *defence->ACT_MANAGER(); }
    // Sets the hand before the cast because the turn's side depends on it. The assertion inside
    // leaves only this helper when it fails, so the calling test still carries on with nothing
    // queued.
    void CastWith(int motion, bool leftHand = false) {
        shortstop->GetActor()->isLeftHand = leftHand;
        tag.motionInfo = DTagCastMotionInfoTBL::GetData(motion);
        ASSERT_NE(tag.motionInfo, nullptr);
        Acts().TagCastAct(&tag);
    }

    DPlayer* shortstop = nullptr;
    RunnerAI* runner = nullptr;
    DTagInfo tag;
};

// The step onto the bag and the turn both take half a second from the start at 1.0, so the move
// ends at 1.5, slightly after the tag time of 1.45. The turn has not started yet, so its
// fTargetTime is still a duration and reads 0.5 instead of 1.5.
TEST_F(TagActTest, AFrontTagStepsOnTheBagAndTurnsToTheRunner) {
    CastWith(200);
    EXPECT_EQ(shortstop->State, DEFENSE_STATE_TYPE::Tag);
    auto moves = Moves(shortstop);
    // Asserted, not merely expected, because the lines after it index the list; with an empty list
    // they would read past its end.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0]->m_StartTime, 1.0f);
    EXPECT_FLOAT_EQ(moves[0]->m_EndTime, 1.5f);
    EXPECT_TRUE(moves[0]->m_AtStartTimePos);
    EXPECT_EQ(moves[0]->m_EndPos, Utility::GetBasePos(MBaseType::Base2));
    const DActAnimation* ready = Animation(shortstop, "TagReady");
    ASSERT_NE(ready, nullptr);
    EXPECT_FLOAT_EQ(ready->StartTime, 1.0f);
    EXPECT_EQ(ready->Parameter.at("TagType"), 200);
    auto turns = Turns(shortstop);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_FLOAT_EQ(turns[0]->fTargetTime, 0.5f);
    ExpectNear(turns[0]->vEnd, {10, 0, 29});
}

struct SideTurnCase {
    const char* name;
    int motion;
    bool leftHand;
    // Degrees by which the line to the runner is rotated to get the facing. The left-hander's
    // value mirrors the right-hander's: motion 300 gives -100 for one and 100 for the other.
    float angle;
};

class TagSideTurnTest : public TagActTest, public ::testing::WithParamInterface<SideTurnCase> {};

// A side tag turns in 0.2 seconds against 0.5 for a front tag, and aims at a point rotated around
// the tagger's feet instead of at the runner. The offset being rotated is (10, 0, 29) - (-1, 0,
// 37) = (11, 0, -8).
TEST_P(TagSideTurnTest, ASideTagTurnsFastOffTheRunnersLine) {
    const SideTurnCase& c = GetParam();
    CastWith(c.motion, c.leftHand);
    auto turns = Turns(shortstop);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_FLOAT_EQ(turns[0]->fTargetTime, 0.2f);
    // Must equal the shortstop's position in the fixture's SetUp, since the turn target is built
    // around it.
    const Vector3 feet{-1, 0, 37};
    ExpectNear(turns[0]->vEnd,
               feet + CalculateUtility::RotateVectorToAngle(Vector3{10, 0, 29} - feet, c.angle));
}

INSTANTIATE_TEST_SUITE_P(Sides, TagSideTurnTest,
                         ::testing::Values(SideTurnCase{"ForeHand", 100, false, 90},
                                           SideTurnCase{"ForeHandHigh", 101, false, 120},
                                           SideTurnCase{"BackHand", 300, false, -100},
                                           SideTurnCase{"BackHandHigh", 301, false, -120},
                                           SideTurnCase{"LeftBackHand", 300, true, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Motion 4 still plays the ready animation, so the empty turn list means a tag without a turn, not
// a cast that was refused.
TEST_F(TagActTest, TheFallbackMotionTurnsNowhere) {
    CastWith(4);
    EXPECT_TRUE(Turns(shortstop).empty());
    EXPECT_NE(Animation(shortstop, "TagReady"), nullptr);
}

// The cast must give up before it changes anything: no act is queued and the state stays as it
// was, so the fielder is not left in a tag that never plays.
TEST_F(TagActTest, NoCastWithoutTheRunnersModel) {
    tag.motionInfo = DTagCastMotionInfoTBL::GetData(200);
    tag.TargetRunner->GetActor()->model.reset();
    Acts().TagCastAct(&tag);
    EXPECT_TRUE(shortstop->ActList().empty());
    EXPECT_NE(shortstop->State, DEFENSE_STATE_TYPE::Tag);
}

// Two outs plus this tag make three, so the tagger's play is over. The ready act from the cast is
// dropped, the tag itself plays at tag.Time, and the look to the dugout starts 1.5 seconds later,
// at 2.95.
TEST_F(TagActTest, TheThirdOutSendsTheTaggerLookingToHisDugout) {
    CastWith(200);
    Info().SetOutCount(2);
    tag.TagOut = true;
    Acts().TagAct(&tag);
    EXPECT_EQ(Animation(shortstop, "TagReady"), nullptr);
    const DActAnimation* action = Animation(shortstop, "TagAction");
    ASSERT_NE(action, nullptr);
    EXPECT_FLOAT_EQ(action->StartTime, 1.45f);
    // The hundreds carry the kind of ending and the rest carries the side, by integer division: a
    // TagType of 200 would give 300 + 2 = 302. The endings in the next two tests use 200 and 100
    // as their base.
    EXPECT_EQ(action->Parameter.at("TagEndAct"), 300 + shortstop->GetParameter("TagType") / 100);
    auto turns = Turns(shortstop);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_FLOAT_EQ(turns[0]->StartTime, 1.45f + 1.5f);
    EXPECT_FLOAT_EQ(turns[0]->fTargetTime, 0.5f);
    ExpectNear(turns[0]->vEnd, OnGround(Utility::GetDugOutPos(shortstop->isHomeTeam())));
}

// With no other runner left there is nothing to turn to and no return to readiness, so neither a
// turn nor a CatchEnd may be queued.
TEST_F(TagActTest, ATagWithNobodyElseAliveEndsTheTurn) {
    CastWith(200);
    Acts().TagAct(&tag);
    const DActAnimation* action = Animation(shortstop, "TagAction");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->Parameter.at("TagEndAct"), 200 + shortstop->GetParameter("TagType") / 100);
    EXPECT_TRUE(Turns(shortstop).empty());
    EXPECT_EQ(Animation(shortstop, "CatchEnd"), nullptr);
}

// Another live runner changes the ending: the tagger turns to where that runner stands at 1.45 +
// 1.0 = 2.45. He is busy until 1.45 + 2.0 = 3.45, which is also when CatchEnd starts, so the two
// times have to move together.
TEST_F(TagActTest, ALiveRunnerAheadKeepsTheTaggerInThePlay) {
    RunnerAI* lead = AddRunner(P::ePP_RUNNER_2B, {-12, 0, 25});
    HeadFor(lead, MBaseType::Base3, runDirection::RunTo3B);
    CastWith(200);
    Acts().TagAct(&tag);
    const DActAnimation* action = Animation(shortstop, "TagAction");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->Parameter.at("TagEndAct"), 100 + shortstop->GetParameter("TagType") / 100);
    auto turns = Turns(shortstop);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_FLOAT_EQ(turns[0]->StartTime, 2.45f);
    ExpectNear(turns[0]->vEnd, {-12, 0, 25});
    EXPECT_FLOAT_EQ(shortstop->EndMotionTime, 3.45f);
    const DActAnimation* end = Animation(shortstop, "CatchEnd");
    ASSERT_NE(end, nullptr);
    EXPECT_FLOAT_EQ(end->StartTime, 3.45f);
}

class RunToBaseActTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        first = Fielder(P::ePP_1B);
        first->SetPosition_Force({15, 0, 22});
        GiveModel(first);
        run.Player = first;
        // Taken after the forced position, so the run starts where the fielder now stands.
        run.Start_Pos = first->GetFootStepPos();
        run.End_Pos = Utility::GetBasePos(MBaseType::Base1);
        run.Base = MBaseType::Base1;
        run.StartTime = 1.0f;
        run.Time = 2.0f;
    }
    DPlayer* first = nullptr;
    DRunToBaseInfo run;
};

TEST_F(RunToBaseActTest, ARealRunStopsShortAndStepsOnTheBag) {
    defence->ACT_MANAGER()->RunToBaseAct(&run);
    EXPECT_EQ(first->State, DEFENSE_STATE_TYPE::RunToBase);
    EXPECT_FLOAT_EQ(first->EndMotionTime, 2.8f);
    EXPECT_FLOAT_EQ(first->CatchDelayEndTime, 2.25f);
    auto moves = Moves(first);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0]->m_StartTime, 1.2f);
    EXPECT_FLOAT_EQ(moves[0]->m_EndTime, 2.0f);
    EXPECT_NEAR(Vector3::Distance(moves[0]->m_EndPos, run.End_Pos), 0.5f, 1e-4f);
    const DActAnimation* start = Animation(first, "Run");
    ASSERT_NE(start, nullptr);
    EXPECT_FLOAT_EQ(start->StartTime, 1.0f);
    // Four run animations are acceptable here, so the test checks a range and not one value.
    EXPECT_GE(start->Parameter.at("RunType"), 201);
    EXPECT_LE(start->Parameter.at("RunType"), 204);
    const DActAnimation* step = Animation(first, "BaseStep");
    ASSERT_NE(step, nullptr);
    EXPECT_FLOAT_EQ(step->StartTime, 1.55f);
    EXPECT_EQ(step->Parameter.at("BaseStepType"), 3);
    ASSERT_EQ(Turns(first).size(), 1u);
    EXPECT_FALSE(Turns(first)[0]->ReserveThrow);
}

// With just 0.4 seconds between start and arrival the run animation is left out, and the turn
// begins at once at 1.0 as a throw-style turn.
TEST_F(RunToBaseActTest, AShortRunOnlyTurnsAndSteps) {
    run.Time = 1.4f;
    defence->ACT_MANAGER()->RunToBaseAct(&run);
    EXPECT_EQ(Animation(first, "Run"), nullptr);
    auto turns = Turns(first);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_TRUE(turns[0]->ReserveThrow);
    EXPECT_FLOAT_EQ(turns[0]->StartTime, 1.0f);
    EXPECT_NE(Animation(first, "BaseStep"), nullptr);
}

// MoveType 1 goes all the way to the bag, with no stop short and no base step. He idles from his
// arrival at 2.0, and a second turn one second later faces him to the mound.
TEST_F(RunToBaseActTest, ARunToTagIsAPlainRunThatEndsFacingTheMound) {
    run.MoveType = 1;
    defence->ACT_MANAGER()->RunToBaseAct(&run);
    auto moves = Moves(first);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]->m_EndPos, run.End_Pos);
    EXPECT_EQ(Animation(first, "Run")->Parameter.at("RunType"), 33);
    EXPECT_FLOAT_EQ(Animation(first, "Idle")->StartTime, 2.0f);
    auto turns = Turns(first);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_FLOAT_EQ(turns[1]->StartTime, 3.0f);
    ExpectNear(turns[1]->vEnd, Utility::MoundPos());
    EXPECT_EQ(Animation(first, "BaseStep"), nullptr);
}

// Plays the queue instead of inspecting it, to show that the acts together really bring the feet
// to the planned spot 0.5 from the bag. The 0.05 leaves room for the size of the time steps.
TEST_F(RunToBaseActTest, ThePlayedRunEndsOnTheBagWithNothingLeft) {
    defence->ACT_MANAGER()->RunToBaseAct(&run);
    PlayToEnd();
    EXPECT_NEAR(Vector3::Distance(first->GetFootStepPos(), run.End_Pos), 0.5f, 0.05f);
}

TEST_F(RunToBaseActTest, AWideThrowRunArrivesByTheCatchAndStopsOnlyWhenTheCatchComesLater) {
    DActManager& acts = *defence->ACT_MANAGER();
    const Vector3 ball{18, 1.2f, 25};
    acts.RunActFunction(first, ball, 0.5f, 5.0f, 0.0f, {0, 0, 0});
    auto moves = Moves(first);
    ASSERT_EQ(moves.size(), 1u);
    // The distance is the root of 3 * 3 + 3 * 3, about 4.24, which at 3 units per second takes
    // 1.41 seconds. Starting at 0.5 he arrives at about 1.91, well before the catch at 5.0.
    const float walk = Vector3::Distance({15, 0, 22}, {18, 0, 25}) / 3.0f;
    EXPECT_NEAR(moves[0]->m_EndTime, 0.5f + walk, 1e-4f);
    EXPECT_EQ(moves[0]->m_EndPos, (Vector3{18, 0, 25}));
    EXPECT_EQ(Animation(first, "Run")->Parameter.at("RunType"), 30);
    EXPECT_EQ(Animation(first, "RunStop"), nullptr);

    // Clears the first plan, so that index 0 below belongs to the second call.
    first->Reset(false);
    // The catch at 1.2 now comes before the 1.91 he would need at normal pace, so the move is
    // squeezed to end at 1.2. RunStop starts 0.3 before that, at 0.9.
    acts.RunActFunction(first, ball, 0.5f, 1.2f, 1.0f, {0, 0, 0});
    EXPECT_FLOAT_EQ(Moves(first)[0]->m_EndTime, 1.2f);
    const DActAnimation* stop = Animation(first, "RunStop");
    ASSERT_NE(stop, nullptr);
    EXPECT_FLOAT_EQ(stop->StartTime, 0.9f);
    EXPECT_EQ(stop->Parameter.at("RunStopType"), 2);
}

TEST_F(RunToBaseActTest, ARoundingReceiverFacesTheThrowerAndGetsReady) {
    DPlayer* pitcher = Fielder(P::ePP_P);
    defence->ACT_MANAGER()->RoundingReadyAct(3.0f, pitcher, first);
    EXPECT_FLOAT_EQ(Animation(pitcher, "RoundingReady")->StartTime, 3.2f);
    auto turns = Turns(pitcher);
    ASSERT_EQ(turns.size(), 1u);
    ExpectNear(turns[0]->vEnd, {15, 0, 22});
    // A null receiver must be tolerated. There is nothing to expect afterwards; getting past the
    // call is the check.
    defence->ACT_MANAGER()->RoundingReadyAct(3.0f, nullptr, first);
}

// Shares one throw and its catch between shortstop and second baseman. The info structures point
// at motion data held in the fixture, so a test can change a motion after SetUp and the manager
// will see it.
class ThrowActTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        shortstop = Fielder(P::ePP_SS);
        second = Fielder(P::ePP_2B);
        shortstop->SetPosition_Force({-8, 0, 30});
        second->SetPosition_Force(Utility::GetBasePos(MBaseType::Base2));
        GiveModel(shortstop);
        GiveModel(second);
        motion.ParameterValue = 7;
        motion.MotionTime = 0.6f;
        motion.RotateType = 1;
        motion.RotateStartDelay = 0.1f;
        // Gives no usable length, yet the queued turn must still get a positive one: the waiting
        // throw below expects 0.4.
        motion.RotateTime = -1;
        throwInfo.Player = shortstop;
        throwInfo.Time = 1.0f;
        throwInfo.TargetPos = Utility::GetBasePos(MBaseType::Base2);
        throwInfo.MotionInfo = &motion;
        catchMotion.ParameterValue = 5;
        catchMotion.MotionTime = 0.5f;
        catchMotion.DelayTime = 0.3f;
        catchInfo.Player = second;
        catchInfo.ThrowPlayer = shortstop;
        catchInfo.ActionTime = 2.0f;
        catchInfo.TargetBase = MBaseType::Base2;
        catchInfo.MotionInfo = &catchMotion;
    }
    // Hides the fixture base's Acts template, so a test that wants the list of a player's acts has
    // to write PlayTest::Acts.
    DActManager& Acts() const { return *defence->ACT_MANAGER(); }

    DPlayer* shortstop = nullptr;
    DPlayer* second = nullptr;
    DThrowMotionInfo motion;
    DThrowInfo throwInfo;
    DThrowCatchMotionInfo catchMotion;
    DThrowCatchInfo catchInfo;
};

// The wait begins 0.3 before the throw, at 0.7, and its turn lasts 0.2, so he faces the target by
// 0.9, before the throw at 1.0. The throw's own turn follows at 1.0 plus its delay of 0.1. The
// CatchEnd planted at 5 shows that older acts are cleared.
TEST_F(ThrowActTest, AThrowerWhoWaitsTurnsToTheTargetFirst) {
    shortstop->AddActAnimation(5, "CatchEnd");
    throwInfo.WaitTime = 0.3f;
    Acts().ThrowAct(&throwInfo);
    EXPECT_EQ(shortstop->State, DEFENSE_STATE_TYPE::Throw);
    EXPECT_EQ(Animation(shortstop, "CatchEnd"), nullptr) << "the throw clears the thrower's acts";
    EXPECT_FLOAT_EQ(Animation(shortstop, "WaitForThrow")->StartTime, 0.7f);
    EXPECT_FLOAT_EQ(Animation(shortstop, "Throw")->StartTime, 1.0f);
    auto turns = Turns(shortstop);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_FLOAT_EQ(turns[0]->StartTime, 0.7f);
    EXPECT_FLOAT_EQ(turns[0]->fTargetTime, 0.2f);
    EXPECT_TRUE(turns[0]->ReserveThrow);
    EXPECT_FLOAT_EQ(turns[1]->StartTime, 1.1f);
    EXPECT_FLOAT_EQ(turns[1]->fTargetTime, 0.4f);
    EXPECT_TRUE(turns[1]->ReserveThrow);
    ExpectNear(turns[1]->vEnd, Utility::GetBasePos(MBaseType::Base2));
}

// Hold suppresses the wait even though WaitTime is set. The clock is already 0.5 past the throw
// time, so the throw has to start inside ThrowAct; the test makes no later Update call.
TEST_F(ThrowActTest, APickOffNeverWaitsAndALateThrowFiresAtOnce) {
    throwInfo.WaitTime = 0.3f;
    throwInfo.Hold = true;
    defence->SetCurTime(1.5f);
    Acts().ThrowAct(&throwInfo);
    EXPECT_EQ(Animation(shortstop, "WaitForThrow"), nullptr);
    bool fired = false;
    for (auto* a : PlayTest::Acts<DActAnimation>(shortstop, D_ACT_TYPE::Animation))
        fired |= a->Trigger == "Throw" && a->Start();
    EXPECT_TRUE(fired);
}

// Turning his back means aiming at the target mirrored through the thrower, twice his position
// minus the target. For a target at (0, 0, 38) that is (-16, 0, 22).
TEST_F(ThrowActTest, ATurnOfTypeFourShowsTheTargetHisBack) {
    motion.RotateType = 4;
    Acts().ThrowAct(&throwInfo);
    auto turns = Turns(shortstop);
    ASSERT_EQ(turns.size(), 1u);
    ExpectNear(turns[0]->vEnd, Vector3{-8, 0, 30} * 2.0f - Utility::GetBasePos(MBaseType::Base2));
}

// The motion lasts 0.5 and the catch is at 2.0, so the animation starts at 1.5 and the computed
// start is written back into the info. The delay of 0.3 after the catch keeps him busy until 2.3.
// He already stands on the bag, so no move is queued.
TEST_F(ThrowActTest, TheReceiverStartsHisCatchMotionItsTimeBeforeTheCatch) {
    Acts().ThrowCatchAct(&catchInfo, {0, 1.2f, 38});
    EXPECT_EQ(second->State, DEFENSE_STATE_TYPE::ThrowCatch);
    EXPECT_FLOAT_EQ(catchInfo.CatchAnimationStartTime, 1.5f);
    EXPECT_EQ(second->StateParameter, 5);
    EXPECT_FLOAT_EQ(second->CatchDelayEndTime, 2.3f);
    EXPECT_FLOAT_EQ(second->EndMotionTime, 2.3f);
    const DActAnimation* catching = Animation(second, "ThrowCatch");
    ASSERT_NE(catching, nullptr);
    EXPECT_FLOAT_EQ(catching->StartTime, 1.5f);
    EXPECT_EQ(catching->Parameter.at("ThrowCatchType"), 5);
    auto turns = Turns(second);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_TRUE(turns[0]->ReserveThrow);
    ExpectNear(turns[0]->vEnd, {-8, 0, 30});
    EXPECT_TRUE(Moves(second).empty());
}

// No catch motion is given, so the animation starts a fixed reaction time before the catch and its
// type is 0. He runs to the point on the ground below the ball and must be there no later than the
// catch at 2.0.
TEST_F(ThrowActTest, AWideThrowIsRunDownByTheCatch) {
    catchInfo.throwWide = true;
    catchInfo.MotionInfo = nullptr;
    Acts().ThrowCatchAct(&catchInfo, {3, 1.2f, 36});
    EXPECT_FLOAT_EQ(catchInfo.CatchAnimationStartTime, 2.0f - DDefine::CatchReactionTime);
    auto moves = Moves(second);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]->m_EndPos, (Vector3{3, 0, 36}));
    EXPECT_LE(moves[0]->m_EndTime, 2.0f);
    EXPECT_EQ(Animation(second, "ThrowCatch")->Parameter.at("ThrowCatchType"), 0);
}

// He arrives exactly at the catch, 0.7 short of the bag. His turn is worked out from that stopping
// point, not from where he starts, and mirrors the thrower through it, so he runs with his back to
// the throw.
TEST_F(ThrowActTest, ARunningCatchMovesOntoTheBagShortOfIt) {
    second->SetPosition_Force({6, 0, 34});
    catchInfo.RunCatch = true;
    catchMotion.ParameterValue = 101;
    Acts().ThrowCatchAct(&catchInfo, {0, 1.2f, 38});
    auto moves = Moves(second);
    ASSERT_EQ(moves.size(), 1u);
    const Vector3 bag = Utility::GetBasePos(MBaseType::Base2);
    EXPECT_NEAR(Vector3::Distance(moves[0]->m_EndPos, bag), 0.7f, 1e-4f);
    EXPECT_FLOAT_EQ(moves[0]->m_EndTime, 2.0f);
    auto turns = Turns(second);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_FALSE(turns[0]->ReserveThrow);
    ExpectNear(turns[0]->vEnd, moves[0]->m_EndPos * 2.0f - Vector3{-8, 0, 30});
}

}  // namespace
