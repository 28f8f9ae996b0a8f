/*
 * Covers the step between a play being chosen and being acted out. A fielder is placed and given
 * the ball, the expected-time manager fills its table for him, and the entry for second base goes
 * to the run or tag manager, whose record is then played as an act. The order matters: the holder
 * must be set before the table is filled, and the entry is read only after that. The tests then
 * measure where his feet ended up, or check that the setup refused.
 */
#include <gtest/gtest.h>

#include "match/fielding/acts/DActManager.h"
#include "match/fielding/coordinator/DRunToBaseManager.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/decisions/DTagManager.h"
#include "match/fielding/decisions/DTimeExpectManager.h"
#include "match/sim/core/Utility.h"
#include "tests/support/PlayFixture.h"

using namespace Zelt::Mechanism;
using engine::Vector3;

namespace {

// Plays the expected-time table chooses, set up by the managers and played as acts.
class ChosenPlayTest : public PlayTest {
  protected:
    // The second baseman owns second base.
    void SetUp() override {
        PlayTest::SetUp();
        defence->FIELD_FORMATION_MANAGER()->SetBaseOwner(MBaseType::Base2, Fielder(P::ePP_2B));
    }
    void Holds(DPlayer* holder) {
        holder->State = DEFENSE_STATE_TYPE::HaveBall;
        // The catch delay ends at the current clock, so no wait left from a catch weighs on the
        // expected times.
        holder->CatchDelayEndTime = defence->CurTime();
        defence->SetBallHavePlayer(holder->DefenseRole());
    }
    DTimeExpectManager& Expect() const { return *defence->TIME_EXPECT_MANAGER(); }
};

TEST_F(ChosenPlayTest, AHolderNextToTheBagRunsItThereHimself) {
    DPlayer* shortstop = Fielder(P::ePP_SS);
    GiveModel(shortstop);
    // The holder starts 1.5 from the bag while its owner already stands on it. A throw is
    // therefore possible, and the run has to win on time.
    shortstop->SetPosition_Force(Utility::GetBasePos(MBaseType::Base2) + Vector3{-1.5f, 0, 0});
    Fielder(P::ePP_2B)->SetPosition_Force(Utility::GetBasePos(MBaseType::Base2));
    Holds(shortstop);
    Expect().ExpectTime_Simple(shortstop);
    const DBaseDefenseTimeInfo* entry = Expect().GetExpectDefense(MBaseType::Base2);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->Type, DEFENSE_STATE_TYPE::RunToBase) << "no throw beats his own run";
    DRunToBaseManager& run = *defence->RUN_TO_BASE_MANAGER();
    run.Setup(entry, defence->CurTime());
    ASSERT_TRUE(run.SetupDone);
    defence->ACT_MANAGER()->RunToBaseAct(&run.Info);
    PlayToEnd();
    // He set out from 1.5 away, so a finish under 0.6 cannot come from standing still.
    EXPECT_LT(Vector3::Distance(shortstop->GetFootStepPos(), Utility::GetBasePos(MBaseType::Base2)), 0.6f);
}

TEST_F(ChosenPlayTest, AStealOfSecondIsMetByATagAtTheBag) {
    DPlayer* second = Fielder(P::ePP_2B);
    GiveModel(second);
    second->SetPosition_Force(Utility::GetBasePos(MBaseType::Base2) + Vector3{0.5f, 0, 0});
    RunnerAI* runner = AddRunner(P::ePP_RUNNER_1B, {10, 0, 29});
    runner->SetForce(false);
    HeadFor(runner, MBaseType::Base2, runDirection::RunTo2B);
    Holds(second);
    Expect().ExpectTime_Simple(second);
    const DBaseDefenseTimeInfo* entry = Expect().GetExpectDefense(MBaseType::Base2);
    ASSERT_EQ(entry->Type, DEFENSE_STATE_TYPE::Tag);
    DTagManager& tag = *defence->TAG_MANAGER();
    ASSERT_TRUE(tag.Setup(entry, defence->CurTime()));
    EXPECT_FLOAT_EQ(tag.Time(), defence->CurTime() + DDefine::Default_Tag_Ready_Time);
    // The height is filled in by hand before SetDetail, and the motion is checked before the same
    // record is played as an act.
    tag.Info.Height = 100;
    tag.SetDetail();
    ASSERT_NE(tag.Info.motionInfo, nullptr);
    defence->ACT_MANAGER()->TagCastAct(&tag.Info);
    EXPECT_EQ(second->State, DEFENSE_STATE_TYPE::Tag);
    EXPECT_TRUE(tag.Update());
    PlayToEnd();
    EXPECT_LT(Vector3::Distance(second->GetFootStepPos(), Utility::GetBasePos(MBaseType::Base2)), 0.05f);
}

TEST_F(ChosenPlayTest, AForcedRunnerGetsNoTag) {
    DPlayer* second = Fielder(P::ePP_2B);
    second->SetPosition_Force(Utility::GetBasePos(MBaseType::Base2));
    RunnerAI* runner = AddRunner(P::ePP_RUNNER_1B, {10, 0, 29});
    HeadFor(runner, MBaseType::Base2, runDirection::RunTo2B);
    runner->SetForce(true);
    Holds(second);
    Expect().ExpectTime_Simple(second);
    const DBaseDefenseTimeInfo* entry = Expect().GetExpectDefense(MBaseType::Base2);
    // The entry is passed on whatever its type, so the refusal has to come from Setup itself, in
    // its return value and in SetupDone alike.
    EXPECT_FALSE(defence->TAG_MANAGER()->Setup(entry, defence->CurTime()));
    EXPECT_FALSE(defence->TAG_MANAGER()->SetupDone);
}

}  // namespace
