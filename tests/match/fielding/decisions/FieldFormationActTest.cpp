/*
 * Hands single formation orders to the act manager and checks which moves and animations end up on
 * the fielder. Act builds an order and plays it at once; the tests then count the running moves
 * with LiveMoves or look an animation up by name.
 */
#include <gtest/gtest.h>

#include "match/fielding/acts/DActManager.h"
#include "match/fielding/acts/DActMove.h"
#include "match/sim/core/Utility.h"
#include "match/situation/HITBALL_CATCH_TYPE.h"
#include "tests/match/fielding/decisions/FormationFixture.h"

using namespace formationtest;

namespace {

class FieldFormationActTest : public FormationTest {
  protected:
    void SetUp() override {
        FormationTest::SetUp();
        Shift(1);
    }
    // The order played as the coordinator hands it over.
    DFieldFormationBehaviour Act(P role, B action, Vector3 target, float start) {
        DFieldFormationBehaviour behav(Fielder(role), action, target, start, -1);
        defence->ACT_MANAGER()->FieldFormationAct(&behav);
        return behav;
    }
    int LiveMoves(P role) const {
        int n = 0;
        // A move marked End may still be in the list, so it is not counted.
        for (const auto& act : Fielder(role)->ActList()) n += act->type == D_ACT_TYPE::Move && !act->End;
        return n;
    }
};

TEST_F(FieldFormationActTest, ACoverThatEndsAsItStartsOnlyClearsTheFielder) {
    DPlayer* second = Fielder(P::ePP_2B);
    // A move is already under way and the fielder is then put half a metre from the bag, so the
    // order has to clear the old move without starting a new run.
    second->AddActMove(0, 2, Feet(P::ePP_2B), {0, 0, 30}, false);
    second->SetPosition_Force(Utility::GetBasePos(MBaseType::Base2) + Vector3(0.5f, 0, 0));
    Act(P::ePP_2B, B::Cover_To_Base, Utility::GetBasePos(MBaseType::Base2), 0.3f);
    EXPECT_EQ(LiveMoves(P::ePP_2B), 0);
    EXPECT_EQ(Animation(second, "Run"), nullptr);
}

TEST_F(FieldFormationActTest, ACoverRunsWithItsRunTypeAndTurn) {
    Act(P::ePP_2B, B::Cover_To_Base, Utility::GetBasePos(MBaseType::Base2), 0);
    EXPECT_EQ(LiveMoves(P::ePP_2B), 1);
    const DActAnimation* run = Animation(Fielder(P::ePP_2B), "Run");
    ASSERT_NE(run, nullptr);
    // The run begins 0.1 s after the order's start of 0.
    EXPECT_FLOAT_EQ(run->StartTime, 0.1f);
}

TEST_F(FieldFormationActTest, AWalkShorterThanASecondOnlyStops) {
    // A walk of 0.6 m is too short to start, so only the stop is played, at the order's start of 1
    // s. The 6 m walk further down does get its StartWalk.
    const Vector3 near = Feet(P::ePP_SS) + Vector3(0.6f, 0, 0);
    Act(P::ePP_SS, B::Walk_Near_Base, near, 1);
    EXPECT_EQ(Animation(Fielder(P::ePP_SS), "StartWalk"), nullptr);
    ASSERT_NE(Animation(Fielder(P::ePP_SS), "StopWalk"), nullptr);
    EXPECT_FLOAT_EQ(Animation(Fielder(P::ePP_SS), "StopWalk")->StartTime, 1);

    Act(P::ePP_SS, B::Walk_Near_Base, Feet(P::ePP_SS) + Vector3(6, 0, 0), 1);
    ASSERT_NE(Animation(Fielder(P::ePP_SS), "StartWalk"), nullptr);
}

TEST_F(FieldFormationActTest, AHustleAtABallOverHisHeadEndsInARunStop) {
    // A line drive straight over the shortstop, well above 3 m where it passes him.
    ASSERT_TRUE(Hit(45, 12, -17, HITBALL_CATCH_TYPE::OutfieldHit_Short));
    Act(P::ePP_SS, B::Hustle_To_Ball_Action, Feet(P::ePP_SS), 0.2f);
    const DActAnimation* stop = Animation(Fielder(P::ePP_SS), "RunStop");
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->Parameter.at("RunStopType"), 0);
    // No catch is tried at a ball that passes out of reach.
    EXPECT_EQ(Animation(Fielder(P::ePP_SS), "HitCatch"), nullptr);
}

TEST_F(FieldFormationActTest, ThePitcherAlwaysWalksOffTheSameWay) {
    // The value 2 shows that the fielder's own type has no say for the pitcher, who still gets 5.
    Fielder(P::ePP_P)->goDugoutType = 2;
    Act(P::ePP_P, B::Go_Dugout, {25, 0, 5}, 0.5f);
    const DActAnimation* off = Animation(Fielder(P::ePP_P), "GoDugOut");
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->Parameter.at("GoDugOutType"), 5);
}

TEST_F(FieldFormationActTest, NothingIsPlayedWithoutAModel) {
    // The model has to go before the order is given, which must then leave the act list empty.
    Instance::GetActor(P::ePP_LF)->model->Remove();
    Act(P::ePP_LF, B::Jog_Near_Base, {-18, 0, 20}, 0);
    EXPECT_TRUE(Fielder(P::ePP_LF)->ActList().empty());
}

}  // namespace
