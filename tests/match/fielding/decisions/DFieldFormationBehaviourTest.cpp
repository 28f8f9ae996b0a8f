/*
 * Checks what a fielder's order works out for itself when it is built: when it starts and ends,
 * where the fielder stops, and which motion code the pitcher gets. The orders are constructed
 * directly, without the formation manager, so nothing is played or reserved and the settled values
 * can be read at once. Since they are settled in the constructor, positions, throwing hand and
 * random seed have to be in place before Order is called. Two tests at the end check the point
 * where the relay man waits.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "match/fielding/decisions/DFieldFormationFunction.h"
#include "match/sim/core/Utility.h"
#include "tests/match/fielding/decisions/FormationFixture.h"

using namespace formationtest;

namespace {

class FormationBehaviourTest : public FormationTest {
  protected:
    void SetUp() override {
        FormationTest::SetUp();
        Shift(1);
    }
    // Builds the order from the fielder's present position. A parameter of -1 gives no code, so
    // the order chooses one where its action needs it.
    DFieldFormationBehaviour Order(P role, B action, Vector3 target, float start, int param) {
        return DFieldFormationBehaviour(Fielder(role), action, target, start, param);
    }
};

TEST_F(FormationBehaviourTest, ACoverCloseToTheBagStaysAndAFarOneStopsAMetreShort) {
    DPlayer* second = Fielder(P::ePP_2B);
    const Vector3 bag = Utility::GetBasePos(MBaseType::Base2);
    // Half a metre off counts as being there: he ends at his own feet and the order ends as it
    // starts, at 0.4.
    second->SetPosition_Force(bag + Vector3(0.5f, 0, 0));
    DFieldFormationBehaviour near = Order(P::ePP_2B, B::Cover_To_Base, bag, 0.4f, -1);
    EXPECT_EQ(near.endPos, Feet(P::ePP_2B));
    EXPECT_FLOAT_EQ(near.endTime, 0.4f);

    // He stands 11.5 m to the side of the bag at the same depth, so stopping a metre short leaves
    // x = 1 and a run of 10.5 m.
    second->SetPosition_Force({11.5f, 0, 38.5f});
    DFieldFormationBehaviour far = Order(P::ePP_2B, B::Cover_To_Base, bag, 0, -1);
    EXPECT_FLOAT_EQ(far.startTime, 0.1f);
    EXPECT_NEAR(far.endPos.x, 1.0f, 1e-4f);
    EXPECT_NEAR(far.endPos.z, 38.5f, 1e-4f);
    EXPECT_NEAR(far.endTime, 0.1f + 10.5f / second->Safe_Speed_By_Dist(10.5f), 1e-4f);
}

// The settled start can differ from the one asked for. A negative seconds value means the time
// depends on the fielder and is worked out in the test.
struct TimingCase {
    const char* name;
    B action;
    float start;
    float settledStart;
    float seconds;  // endTime - start for a run of 10 m; negative: at his safe speed
};

class BehaviourTimingTest : public FormationBehaviourTest,
                            public ::testing::WithParamInterface<TimingCase> {};

TEST_P(BehaviourTimingTest, TheOrderSettlesItsStartAndEnd) {
    const TimingCase& c = GetParam();
    // The target is 10 m straight ahead and 5 m up. Height does not count: the run is 10 m long
    // and ends on the ground.
    Fielder(P::ePP_3B)->SetPosition_Force({-10, 0, 30});
    DFieldFormationBehaviour behav = Order(P::ePP_3B, c.action, {-10, 5, 40}, c.start, -1);
    EXPECT_FLOAT_EQ(behav.startTime, c.settledStart);
    const float seconds = c.seconds < 0 ? 10 / Fielder(P::ePP_3B)->Safe_Speed_By_Dist(10) : c.seconds;
    EXPECT_NEAR(behav.endTime - behav.startTime, seconds, 1e-4f);
    EXPECT_EQ(behav.endPos, Vector3(-10, 0, 40));
}

// Over 10 m, 2 s is a run at 5 m/s, 4 s a jog at 2.5 m/s, and the walk goes at 1.2 m/s. The
// approach takes half a second whatever the distance. A start of -1 becomes 0, and the relay's 0
// becomes 0.1, as for a cover.
INSTANTIATE_TEST_SUITE_P(
    Orders, BehaviourTimingTest,
    ::testing::Values(TimingCase{"FullSpeedCover", B::Cover_To_Base_Full_Speed, 0.3f, 0.3f, 2.0f},
                      TimingCase{"Jog", B::Jog_Near_Base, 0, 0, 4.0f},
                      TimingCase{"Walk", B::Walk_Near_Base, 1, 1, 10 / 1.2f},
                      TimingCase{"Approach", B::Approching_Base, 2, 2, 0.5f},
                      TimingCase{"HustleStartsAtOnce", B::Hustle_To_Ball, -1, 0, -1},
                      TimingCase{"RelayAfterTheCoverDelay", B::Move_To_Relay, 0, 0.1f, -1},
                      TimingCase{"HoldEndsAsItStarts", B::Base_Hold_Ready, 0.2f, 0.2f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One look of the pitcher: where the ball goes, whether he is left-handed, the parameter given,
// the code expected, and the seconds from the start of the motion to the end of the order.
struct LookCase {
    const char* name;
    Vector3 end;
    bool left;
    int param;
    int code;
    float activeToEnd;
};

class PitcherLookTest : public FormationBehaviourTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(PitcherLookTest, ThePitchersLookCodeFollowsTheBall) {
    const LookCase& c = GetParam();
    // The code depends on the throwing hand and is chosen while the order is built, so the hand is
    // set first.
    Instance::GetActor(P::ePP_P)->isLeftHand = c.left;
    // A fixed seed makes every draw repeat, so a case gives the same result each time.
    engine::Random::InitState(3);
    DFieldFormationBehaviour look = Order(P::ePP_P, B::Look_Hit_Ball_Pitcher, c.end, 0.2f, c.param);
    EXPECT_EQ(look.parameter(), c.code);
    // Measured from the moment the motion begins, which may be later than the order's start but
    // never before it, as the next check shows.
    EXPECT_NEAR(look.endTime - look.motionActivateTime, c.activeToEnd, 1e-4f);
    EXPECT_GE(look.motionActivateTime, 0.2f);
}

// The side is seen from the pitcher's own hand: a left-hander looking wide right gets 2001, the
// same code as a right-hander looking wide left. A parameter of 1 selects the high fly looks, and
// a full code such as 2011 is kept as given.
INSTANTIATE_TEST_SUITE_P(Looks, PitcherLookTest,
                         ::testing::Values(LookCase{"WideRightRightHander", {30, 0, 25}, false, 0, 2012, 5},
                                           LookCase{"WideRightLeftHander", {30, 0, 25}, true, 0, 2001, 5},
                                           LookCase{"WideLeftRightHander", {-30, 0, 25}, false, 0, 2001, 5},
                                           LookCase{"BehindHome", {3, 0, -2}, false, 0, 2020, 2.5f},
                                           LookCase{"InFrontRightSide", {5, 0, 10}, false, 0, 2010, 2.5f},
                                           LookCase{
                                               "InFrontRightSideLeftHander", {5, 0, 10}, true, 0, 2000, 2.5f},
                                           LookCase{"HighFlyLeftSide", {-10, 0, 40}, false, 1, 2005, 4},
                                           LookCase{"HighFlyRightSide", {10, 0, 40}, false, 1, 2015, 4},
                                           LookCase{"GivenCode", {10, 0, 40}, false, 2011, 2011, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both codes are right for a ball this straight, so several seeds are tried and either answer is
// accepted.
TEST_F(FormationBehaviourTest, AStraightAwayLookDrawsOneOfTwoTurns) {
    for (int seed = 0; seed < 8; ++seed) {
        engine::Random::InitState(seed);
        const int code = Order(P::ePP_P, B::Look_Hit_Ball_Pitcher, {5, 0, 60}, 0, 0).parameter();
        EXPECT_TRUE(code == 2011 || code == 2012) << code;
    }
}

// The target is an offset from the pitcher's feet, so its y is the height at which the ball
// reaches him.
struct LineDriveCase {
    const char* name;
    Vector3 target;
    int code;
};

class LineDriveCodeTest : public FormationBehaviourTest,
                          public ::testing::WithParamInterface<LineDriveCase> {};

TEST_P(LineDriveCodeTest, TheLineDriveReactionIsChosenByHeightAndSide) {
    const LineDriveCase& c = GetParam();
    const Vector3 feet = Feet(P::ePP_P);
    DFieldFormationBehaviour reaction =
        Order(P::ePP_P, B::Hustle_LineDrive_Pitcher, feet + c.target, 0.3f, -1);
    EXPECT_EQ(reaction.parameter(), c.code);
    EXPECT_NEAR(reaction.endTime - reaction.motionActivateTime, 3, 1e-4f);
}

// A height of 1.0 gives the codes from 1011 to 1013 and 0.5 those from 1021 to 1023; x then picks
// the side. The last digits do not follow the same order at both heights: across the body is 1012
// at the waist but 1023 when low.
INSTANTIATE_TEST_SUITE_P(Reactions, LineDriveCodeTest,
                         ::testing::Values(LineDriveCase{"WaistGloveSide", {1, 1.0f, 0}, 1011},
                                           LineDriveCase{"WaistJustOff", {0.3f, 1.0f, 0}, 1013},
                                           LineDriveCase{"WaistAcross", {-1, 1.0f, 0}, 1012},
                                           LineDriveCase{"LowGloveSide", {1, 0.5f, 0}, 1021},
                                           LineDriveCase{"LowAcross", {-1, 0.5f, 0}, 1023},
                                           LineDriveCase{"LowAtHim", {0.2f, 0.5f, 0}, 1022}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormationBehaviourTest, TheRelayManStaysWithUnderASecondLeft) {
    DPlayer* shortstop = Fielder(P::ePP_SS);
    // From 0.2 to 1.0 leaves 0.8 s, so he stays where he is.
    EXPECT_EQ(DFieldFormationFunction::CalcRelayPos(shortstop, 0.2f, P::ePP_NONE, 1.0f, {-40, 0, 90}),
              Feet(P::ePP_SS));
}

TEST_F(FormationBehaviourTest, TheRelayPointIsThirtyMetresOutFromTheMoundTowardADeepCatch) {
    DPlayer* shortstop = Fielder(P::ePP_SS);
    const Vector3 mound{0, 0, 18.8f};
    // The direction has length 1 after normalizing, so the catch is 100 m from the mound, at (-60,
    // 0, 98.8).
    const Vector3 deep = mound + Vector3(-60, 0, 80).normalized() * 100;
    // From 0.1 to 20 he has ample time, so the relay point itself is returned.
    const Vector3 relay = DFieldFormationFunction::CalcRelayPos(shortstop, 0.1f, P::ePP_NONE, 20, deep);
    EXPECT_NEAR(Vector3::Distance(relay, mound), 30, 1e-3f);
    // With little time he only gets part of the way, jogging.
    const Vector3 jog = DFieldFormationFunction::CalcRelayPos(shortstop, 0.1f, P::ePP_NONE, 1.6f, deep);
    // From 0.1 to 1.6 he has 1.5 s, and 4.5 m in that time is a jog at 3 m/s.
    EXPECT_NEAR(Vector3::Distance(jog, Feet(P::ePP_SS)), 4.5f, 1e-3f);
}

}  // namespace
