/*
 * Starts from a fielder holding the ball, lets the coordinator set up and carry out the play, and
 * advances the clock in small steps. The fixture registers itself as the receiver of judge reports
 * and as the sender of notices, so tests can assert on what was announced as well as on the
 * managers' state. A reported tag is fed back as an out event, which closes the loop a match would
 * close. Pending callbacks are watched by name, so a test can stop right where the ball is caught
 * or missed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DCatchIdleManager.h"
#include "match/fielding/coordinator/DLoseBallCatchManager.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/decisions/DTagManager.h"
#include "match/fielding/decisions/DTimeExpectManager.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Utility.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tests/support/PlayFixture.h"

using namespace Zelt::Mechanism;
using engine::Vector3;

namespace {

// Plays the coordinator decides and carries out itself, from a fielder holding the ball, with the
// reports and notices it sends recorded.
class CoordinatorPlayTest : public PlayTest,
                            public CallBackManager::IAction,
                            public CallBackManager::ISender {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        Instance::CALLBACK_MANAGER()->SetAction(this);
        Instance::CALLBACK_MANAGER()->SetSender(this);
        defence->FIELD_FORMATION_MANAGER()->SetBaseOwner(MBaseType::Base1, Fielder(P::ePP_1B));
        defence->FIELD_FORMATION_MANAGER()->SetBaseOwner(MBaseType::Base2, Fielder(P::ePP_2B));
        // These four are the ones who hold, throw or catch the ball in the plays below.
        for (P role : {P::ePP_P, P::ePP_1B, P::ePP_2B, P::ePP_SS}) GiveModel(Fielder(role));
        // An average arm (the actor attribute table gives a bare actor none).
        for (int idx = 0; idx < 9; ++idx) {
            // All nine get identical figures with no deviation, so no choice of play rests on one
            // fielder having a better arm than another.
            DPlayer* fielder = defence->GetDPlayer(idx);
            fielder->Base_Throw_Speed = 33;
            fielder->Throw_Speed_Deviation = 0;
            fielder->Throw_Front_Speed_Rate = 95;
            fielder->Throw_Back_Speed_Rate = 75;
            fielder->Throw_ForeHand_Speed_Rate = 90;
            fielder->Throw_BackHand_Speed_Rate = 70;
        }
    }
    // Three things make a holder here: his own state, a catch delay that ends now, and the
    // coordinator's record of who has the ball. Setting only some of them would leave the fielder
    // and the coordinator disagreeing.
    void Holds(DPlayer* holder) {
        holder->State = DEFENSE_STATE_TYPE::HaveBall;
        holder->CatchDelayEndTime = defence->CurTime();
        defence->SetBallHavePlayer(holder->DefenseRole());
    }
    // A stealing runner off first, not forced, with the second baseman at the bag.
    RunnerAI* StealOfSecond() {
        Fielder(P::ePP_2B)->SetPosition_Force(Utility::GetBasePos(MBaseType::Base2) + Vector3{0.5f, 0, 0});
        RunnerAI* runner = AddRunner(P::ePP_RUNNER_1B, {10, 0, 29});
        // The forced-runner test turns this flag on after the call, so the force is the one thing
        // that sets its opening apart from a plain steal.
        runner->SetForce(false);
        HeadFor(runner, MBaseType::Base2, runDirection::RunTo2B);
        return runner;
    }

    // A tag puts the runner out, as the match's judge would of a runner still off the bag.
    void OnJudgeReport(AI_REPORT report, P position, MBaseType base) override {
        reports.push_back({report, position, base});
        // Only a tag raises the out event. A catch at a base is recorded and nothing more.
        if (report == AI_REPORT::eAR_DEFENDER_BASE_TAG)
            Instance::EVENT_MANAGER()->OnEvent_Offense(OFFENSE_EVENT_TYPE::OnBaseOut,
                                                       static_cast<int>(position));
    }
    // The empty overrides are there because the interfaces demand them; no test here asserts on
    // what they would carry.
    void OnSetCamTarget(engine::GameObject*) override {}
    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo) override {}
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo&) override {}
    void OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo& info, const DThrowCatchInfo&) override {
        // A throw without a player is kept as ePP_NONE, so the number of throws stays right even
        // then.
        throws.push_back(info.Player ? info.Player->DefenseRole() : P::ePP_NONE);
    }
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo&) override {}
    void OnSend_N_MATCH_TAG(const DTagInfo&, BASE_TAG_TYPE type) override { tags.push_back(type); }
    void OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour&) override {}

    struct Report {
        AI_REPORT report;
        P position;
        MBaseType base;
        // Lets a test compare a whole report in one EXPECT_EQ.
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> reports;
    std::vector<P> throws;  // the thrower of each throw sent
    std::vector<BASE_TAG_TYPE> tags;
};

TEST_F(CoordinatorPlayTest, ATagIsCancelledWhenAnotherRunnerHeadsForTheBag) {
    RunnerAI* runner = StealOfSecond();
    DPlayer* second = Fielder(P::ePP_2B);
    Holds(second);
    // Both base arguments are None, so the tag is the coordinator's own choice and not one asked
    // for by the test.
    defence->BaseDefense(MBaseType::None, MBaseType::None);
    DTagManager& tag = *defence->TAG_MANAGER();
    ASSERT_TRUE(tag.SetupDone);
    EXPECT_EQ(tag.TargetRunner(), runner);
    EXPECT_EQ(tags, std::vector<BASE_TAG_TYPE>{BASE_TAG_TYPE::Base_Tag_Cast});
    // Long enough for the tag to be under way, but short enough that it is not made yet. The next
    // assertion guards this, because a tag already made would leave nothing to cancel.
    Play(0.1f);
    ASSERT_FALSE(tag.PlayDone);
    // The batter-runner now heads there: the tag of the runner off first is off.
    RunnerAI* batter = AddRunner(P::ePP_BATTER, {20, 0, 22});
    HeadFor(batter, MBaseType::Base2, runDirection::RunTo2B);
    // A single frame is played, so the cancel has to follow at once when the second runner turns
    // for the bag.
    Play(1.0f / 60);
    // The size is asserted first because tags[1] is read next. More than two is allowed, since
    // another tag may be cast in the same frame.
    ASSERT_GE(tags.size(), 2u);
    EXPECT_EQ(tags[1], BASE_TAG_TYPE::Base_Tag_Cancel);
    // The queued action must go together with the tag. Left in the queue, it could still fire
    // later and report the runner as tagged.
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnTagAction"));
    EXPECT_EQ(second->State, DEFENSE_STATE_TYPE::HaveBall);
    PlayToEnd();
    // Only a tag of the runner off first is ruled out; the batter may still be played on during
    // the rest of the ball.
    for (const Report& r : reports)
        EXPECT_FALSE(r.report == AI_REPORT::eAR_DEFENDER_BASE_TAG && r.position == P::ePP_RUNNER_1B)
            << "the cancelled tag reported nothing";
}

// A forced runner is put out at the bag, never by a tag: the holder by the bag keeps the ball and
// watches.
TEST_F(CoordinatorPlayTest, AForcedRunnerGetsNoTag) {
    RunnerAI* runner = StealOfSecond();
    runner->SetForce(true);
    DPlayer* second = Fielder(P::ePP_2B);
    Holds(second);
    defence->BaseDefense(MBaseType::None, MBaseType::None);
    // The table still offers a tag, as it does not settle the question of force. The refusal shows
    // in the tag manager, and the coordinator falls back to the idle watch.
    EXPECT_EQ(defence->TIME_EXPECT_MANAGER()->GetExpectDefense(MBaseType::Base2)->Type,
              DEFENSE_STATE_TYPE::Tag);
    EXPECT_FALSE(defence->TAG_MANAGER()->SetupDone);
    EXPECT_EQ(second->State, DEFENSE_STATE_TYPE::HaveBall);
    EXPECT_TRUE(defence->CATCH_IDLE_MANAGER()->SetupDone);
    PlayToEnd();
    EXPECT_TRUE(tags.empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(CoordinatorPlayTest, TheIdleHolderThrowsOnceTheRunnerBreaks) {
    RunnerAI* runner = AddRunner(P::ePP_RUNNER_1B, Utility::GetBasePos(MBaseType::Base1));
    DPlayer* pitcher = Fielder(P::ePP_P);
    Holds(pitcher);
    Fielder(P::ePP_2B)->SetPosition_Force(Utility::GetBasePos(MBaseType::Base2));
    defence->BaseDefense(MBaseType::None, MBaseType::None);
    ASSERT_TRUE(defence->CATCH_IDLE_MANAGER()->SetupDone) << "nothing to play: he watches";
    // Half a second of watching shows that the holder does not throw while the runner stays on his
    // base.
    Play(0.5f);
    EXPECT_TRUE(throws.empty());
    // The runner is put down off the bag and sent to second between two frames, so the clock read
    // below is the moment he broke.
    runner->model()->SetPosition({12, 0, 24}, true);
    runner->SetForce(false);
    HeadFor(runner, MBaseType::Base2, runDirection::RunTo2B);
    const float broke = defence->CurTime();
    while (throws.empty() && tags.empty() && defence->CurTime() < broke + 1) Play(1.0f / 60);
    // The loop also ends on a tag or after one second, so this check is what proves that it ended
    // on a throw, and that the pitcher made it.
    ASSERT_EQ(throws, std::vector<P>{P::ePP_P}) << "the holder decides again and throws to second";
    // The holder looks again at intervals of Idle_Check_Time. The two extra frames, 2/60 or about
    // 0.033, allow for the check and the loop both falling on whole frames.
    EXPECT_LE(defence->CurTime() - broke, DDefine::Idle_Check_Time + 2.0f / 60);
    EXPECT_EQ(defence->THROW_CATCH_MANAGER()->Base(), MBaseType::Base2);
    PlayToEnd();
    EXPECT_EQ(reports.front(), (Report{AI_REPORT::eAR_DEFENDER_BASE_CATCH, P::ePP_2B, MBaseType::Base2}));
}

TEST_F(CoordinatorPlayTest, AMissedThrowIsChasedDownAndPlayedOn) {
    DPlayer* shortstop = Fielder(P::ePP_SS);
    Holds(shortstop);
    Fielder(P::ePP_1B)->SetPosition_Force(Utility::GetBasePos(MBaseType::Base1) + Vector3{-0.5f, 0, 0.5f});
    RunnerAI* batter = AddRunner(P::ePP_BATTER, {5, 0, 5});
    HeadFor(batter, MBaseType::Base1, runDirection::RunTo1B);
    batter->SetForce(true);
    // The table is filled and the throw started by hand instead of through BaseDefense, which ties
    // the play to the entry for first base.
    defence->TIME_EXPECT_MANAGER()->ExpectTime_Simple(shortstop);
    DBaseDefenseTimeInfo* entry = defence->TIME_EXPECT_MANAGER()->GetExpectDefense(MBaseType::Base1);
    ASSERT_EQ(entry->Type, DEFENSE_STATE_TYPE::Throw);
    defence->Play_Throw(entry);
    ASSERT_TRUE(defence->THROW_CATCH_MANAGER()->SetupDone);
    // The miss is set after Play_Throw has set up the catch and before the ball is away. By the
    // time the throw manager is done, the choice between the catch and the miss callback has
    // already been made.
    defence->THROW_CATCH_MANAGER()->Info.catchMiss = true;
    while (!defence->THROW_MANAGER()->PlayDone && defence->CurTime() < 3) Play(1.0f / 60);
    // A miss drops the on-base catch and queues the miss callback in place of the normal one. With
    // both pending, the fielder would miss the ball and catch it too.
    EXPECT_FALSE(defence->THROW_CATCH_MANAGER()->Info.OnBaseCatch);
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnThrowCatchMiss"));
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnThrowCatch"));
    while (DInvokeManager::IsInvoking("OnThrowCatchMiss")) Play(1.0f / 60);
    // The loop stops in the frame in which the miss callback runs, so everything below has to be
    // in place by then: no holder, the catch closed, the formation event changed and the pick-up
    // set up.
    EXPECT_EQ(defence->BallHavePlayer(), P::ePP_NONE);
    EXPECT_TRUE(defence->THROW_CATCH_MANAGER()->PlayDone);
    EXPECT_EQ(defence->FIELD_FORMATION_MANAGER()->GetCurEvent(),
              FIELD_FORMATION_EVENT::Throw_Ball_Catch_Miss);
    DLoseBallCatchManager& pickUp = *defence->LOSE_BALL_CATCH_MANAGER();
    ASSERT_TRUE(pickUp.SetupDone);
    // The man who missed the ball goes after it himself.
    EXPECT_EQ(pickUp.CatchPlayer(), Fielder(P::ePP_1B));
    EXPECT_TRUE(reports.empty()) << "a dropped ball is no out";
    PlayToEnd();
    EXPECT_TRUE(pickUp.PlayDone);
    EXPECT_EQ(defence->BallHavePlayer(), P::ePP_1B);
}

// The first baseman's stretch catches the throw nearer the bag than an arm's length short of
// it: the catch is timed again on the ball's flight.
TEST_F(CoordinatorPlayTest, TheStretchAtFirstIsTimedOnItsOwnReach) {
    DPlayer* shortstop = Fielder(P::ePP_SS);
    Holds(shortstop);
    Fielder(P::ePP_1B)->SetPosition_Force(Utility::GetBasePos(MBaseType::Base1) + Vector3{-0.5f, 0, 0.5f});
    RunnerAI* batter = AddRunner(P::ePP_BATTER, {5, 0, 5});
    HeadFor(batter, MBaseType::Base1, runDirection::RunTo1B);
    batter->SetForce(true);
    defence->TIME_EXPECT_MANAGER()->ExpectTime_Simple(shortstop);
    defence->Play_Throw(defence->TIME_EXPECT_MANAGER()->GetExpectDefense(MBaseType::Base1));
    // This is a reference to the manager's own record, so later reads see what the throw has
    // changed in it.
    const DThrowCatchInfo& catchInfo = defence->THROW_CATCH_MANAGER()->Info;
    while (!defence->THROW_MANAGER()->PlayDone && defence->CurTime() < 3) Play(1.0f / 60);
    // The timing below only makes sense for a motion that adjusts its catch position with
    // calculation type 1, so any other choice from the motion table stops the test here.
    ASSERT_NE(catchInfo.MotionInfo, nullptr);
    ASSERT_TRUE(catchInfo.MotionInfo->CatchPosAdjust);
    ASSERT_EQ(catchInfo.MotionInfo->AdjustCalcType, 1);
    // Copied once the ball is away and before it is caught, to keep the arm's-length estimate for
    // comparison.
    const float armsLength = catchInfo.ActionTime;
    // DUpdate is called directly here, and the defence clock runs only while play is on. Steps of
    // 1/1000 are needed because the shift being measured may be as small as 0.003, while a frame
    // of 1/60 is about 0.017.
    defence->SetPlay(true);
    while (defence->BallHavePlayer() != P::ePP_1B && defence->CurTime() < armsLength + 1) {
        engine::Engine::Step(1.0 / 1000);
        defence->DUpdate();
    }
    // The stretch takes the ball nearer the bag than an arm's length short of it: a little later.
    const float later = defence->CurTime() - armsLength;
    // The lower bound is three steps of the loop, so a catch at the estimated moment that is
    // noticed one step late does not count as a later one.
    EXPECT_GT(later, 0.003f);
    EXPECT_LT(later, 0.25f);
    PlayToEnd();
}

}  // namespace
