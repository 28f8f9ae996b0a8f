/*
 * Plays batted balls, a steal and a rewind through the formation logic, then checks who gets which
 * behaviour, who owns which base and where the fielders end up. A play is prepared in a fixed
 * order: runner and shift, then the ball and its catch, then the pitch and contact events that
 * hand out the behaviours. Some checks read those behaviours at once, others step time with Play
 * until the fielders have settled. Where a result could depend on a random draw, the generator is
 * seeded first.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Random.h"
#include "foundation/EnumName.h"
#include "match/sim/core/Utility.h"
#include "match/situation/HITBALL_CATCH_TYPE.h"
#include "tests/match/fielding/decisions/FormationFixture.h"

using namespace formationtest;

namespace {

// The two expectations are read at different moments: first after a single frame of 1/60 s, at
// only after seven more seconds. A fielder may have moved on to another behaviour in between.
struct Stand {
    P role;
    B first;     // his behaviour once the ball is in play
    Vector3 at;  // where he stands when the play has settled
};

// A negative heading goes to the left side and a positive one to the right, so -23 is a grounder
// to short and 30 a single to right. The relay and secondBase roles are the expected owners of
// those posts, and ePP_NONE as backup means that no infielder may dash to the ball.
struct PlayCase {
    const char* name;
    float speed, elevation, heading;  // m/s, degrees
    HITBALL_CATCH_TYPE type;
    bool runnerOn1B;
    P catcher;
    P relay;
    P secondBase;
    P backup;  // the infielder dashing behind an infield catch
    std::vector<Stand> stands;
};

// These are filled before any SetUp runs, so the two helpers must give their results without a
// match having been created.
const Vector3 kFirst = Utility::GetBasePos(MBaseType::Base1);
const Vector3 kSecond = Utility::GetBasePos(MBaseType::Base2);
const Vector3 kNearFirst = Utility::GetBaseNearPos(MBaseType::Base1);
const Vector3 kNearSecond = Utility::GetBaseNearPos(MBaseType::Base2);
const Vector3 kNearThird = Utility::GetBaseNearPos(MBaseType::Base3);

class FormationPlayTest : public FormationTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(FormationPlayTest, EveryFielderWithoutTheBallTakesHisPlace) {
    const PlayCase& play = GetParam();
    // Runner and shift come before Hit because the catch is decided inside it, with the fielders
    // where they stand at that moment.
    if (play.runnerOn1B) AddRunner(P::ePP_RUNNER_1B);
    Shift(1);
    engine::Random::InitState(5);
    ASSERT_TRUE(Hit(play.speed, play.elevation, play.heading, play.type));
    ASSERT_EQ(defence->HIT_CATCH_MANAGER()->CatchPlayerRole(), play.catcher);
    // Taken before PitchAndHit sends him off, so that the distance check at the end compares with
    // his true starting place.
    const Vector3 backupStart = play.backup != P::ePP_NONE ? Feet(play.backup) : Vector3{};
    PitchAndHit();
    Play(1.0f / 60);
    EXPECT_EQ(Owner(MBaseType::Relay), play.relay);
    EXPECT_EQ(Owner(MBaseType::Base2), play.secondBase);
    // The comparison works both ways: the backup must be dashing and the other roles in the loop
    // must not. In the bunt case the second baseman has to dash while the rest stay off the ball;
    // in the single to right, with no backup, nobody in the loop may dash.
    for (int r = 3; r <= 6; ++r) {
        const auto role = static_cast<P>(r);
        if (role == play.catcher) continue;
        EXPECT_EQ(Action(role) == B::Dash_To_Ball, role == play.backup) << EnumToName(role);
    }
    for (const Stand& s : play.stands) EXPECT_EQ(Action(s.role), s.first) << EnumToName(s.role);
    // Stays at its default when the relay man is busy with something else, and the test against
    // zero further down then skips the relay checks. In the bunt case the second baseman owns the
    // relay but is also the backup, so he is dashing to the ball and has no relay point.
    Vector3 relayPoint;
    if (Action(play.relay) == B::Move_To_Relay)
        relayPoint = Formation().GetFormationBehaviour(Fielder(play.relay))->endPos;

    Play(7);
    for (const Stand& s : play.stands)
        EXPECT_LT(Vector3::Distance(Feet(s.role), s.at), 0.1f)
            << EnumToName(s.role) << " at " << Feet(s.role).x << ", " << Feet(s.role).z;
    if (relayPoint != Vector3::zero()) {
        // Having arrived, he must have switched from moving to waiting, on the very point that was
        // read from his behaviour at the start of the play. That point may lie at most 30 m from
        // the given spot on the centre line; the extra 0.01 absorbs rounding when it sits right on
        // the limit.
        EXPECT_EQ(Action(play.relay), B::Relay_Ready);
        EXPECT_LT(Vector3::Distance(Feet(play.relay), relayPoint), 0.1f);
        EXPECT_LE(Vector3::Distance(relayPoint, {0, 0, 18.8f}), 30.01f);
    }
    if (play.backup != P::ePP_NONE) {
        // He closes in behind the catch, never nearer than 5 m.
        const Vector3 catchPos = defence->HIT_CATCH_MANAGER()->CatchPos();
        EXPECT_LT(Vector3::Distance(Feet(play.backup), catchPos), Vector3::Distance(backupStart, catchPos));
        EXPECT_GT(Vector3::Distance(Feet(play.backup), catchPos), 5);
    }
    // Everything decided here went to the peer too.
    EXPECT_FALSE(sent.empty());
}

// The side of the field decides how the middle infielders share the work. On the two balls to the
// left the shortstop has the relay and the second baseman second base; on the two to the right
// they swap. On infield balls the listed fielders cover the bag itself, while on outfield hits
// they jog to the point near it, hence kFirst in one case and kNearFirst in another.
INSTANTIATE_TEST_SUITE_P(Plays, FormationPlayTest,
                         ::testing::Values(PlayCase{"GrounderToShortWithARunnerOnFirst",
                                                    38,
                                                    -5,
                                                    -23,
                                                    HITBALL_CATCH_TYPE::EasyInfieldGround,
                                                    true,
                                                    P::ePP_SS,
                                                    P::ePP_SS,
                                                    P::ePP_2B,
                                                    P::ePP_3B,
                                                    {{P::ePP_1B, B::Cover_To_Base, kFirst},
                                                     {P::ePP_2B, B::Cover_To_Base, kSecond}}},
                                           PlayCase{"SingleToRightWithARunnerOnFirst",
                                                    42,
                                                    8,
                                                    30,
                                                    HITBALL_CATCH_TYPE::OutfieldHit_Short,
                                                    true,
                                                    P::ePP_RF,
                                                    P::ePP_2B,
                                                    P::ePP_SS,
                                                    P::ePP_NONE,
                                                    {{P::ePP_SS, B::Jog_Near_Base, kNearSecond},
                                                     {P::ePP_3B, B::Jog_Near_Base, kNearThird}}},
                                           PlayCase{"DoubleIntoTheLeftCentreGap",
                                                    46,
                                                    10,
                                                    -15,
                                                    HITBALL_CATCH_TYPE::OutfieldHit_Long,
                                                    false,
                                                    P::ePP_LF,
                                                    P::ePP_SS,
                                                    P::ePP_2B,
                                                    P::ePP_NONE,
                                                    {{P::ePP_1B, B::Jog_Near_Base, kNearFirst},
                                                     {P::ePP_2B, B::Jog_Near_Base, kNearSecond},
                                                     {P::ePP_3B, B::Jog_Near_Base, kNearThird}}},
                                           PlayCase{"BuntFieldedByTheCatcher",
                                                    8,
                                                    -20,
                                                    8,
                                                    HITBALL_CATCH_TYPE::EasyInfieldGround,
                                                    false,
                                                    P::ePP_C,
                                                    P::ePP_2B,
                                                    P::ePP_SS,
                                                    P::ePP_2B,
                                                    {{P::ePP_1B, B::Cover_To_Base, kFirst}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where and when an outfielder not making the catch stops his dash: it is reserved once, by the
// hit's own rule for its kind of ball.
struct DashStopCase {
    const char* name;
    HITBALL_CATCH_TYPE type;
    // When false the ball is launched without a catch being decided, so no outfielder is left out
    // of the checks.
    bool catchSetUp;
    // Each rule fixes both a place and a time: his own feet at 2 s, the catch point at the end of
    // his dash, or the target of his dash at the moment the ball has travelled that far.
    enum class Stop { AtHisFeetAfterTwoSeconds, AtTheCatchAsHisDashEnds, AsTheBallPassesHisPoint } stop;
};

class OutfieldDashStopTest : public FormationTest, public ::testing::WithParamInterface<DashStopCase> {};

// Hit is not used here because it always decides a catch, which two of the cases must go without.
// Only Batter_Hit is raised, not Hit_Ball_Expect_Done as in PitchAndHit, so the behaviours
// examined are those handed out at contact.
TEST_P(OutfieldDashStopTest, TheStopFollowsTheKindOfBall) {
    const DashStopCase& c = GetParam();
    using S = DashStopCase::Stop;
    Shift(1);
    engine::Random::InitState(5);
    BallPhysics* ball = MatchBall();
    ASSERT_TRUE(Launch(ball, 46, 10, -15));
    if (c.catchSetUp) {
        defence->HIT_CATCH_MANAGER()->OnHit(*ball);
        ASSERT_TRUE(defence->HIT_CATCH_MANAGER()->SetupDone);
    }
    // The kind of ball has to be in place before Batter_Hit is raised, because the stop is chosen
    // by it there.
    Info().SetHitBallCatchType(c.type);
    Info().LRValue = -15;
    Info().LHValue = 10;
    defence->OnEnterThrowWait();
    defence->OnEnterThrowStart({0, 0.8f, 0});
    defence->OnHit();
    // Read right before the event, so these are the places from which the dashes start.
    std::vector<std::pair<P, Vector3>> feet;
    for (P role : {P::ePP_LF, P::ePP_CF, P::ePP_RF}) feet.emplace_back(role, Feet(role));
    Formation().OnEvent(FE::Batter_Hit);

    const DPlayer* catcher = defence->HIT_CATCH_MANAGER()->CatchPlayer();
    int checked = 0;
    for (const auto& [role, start] : feet) {
        // The man making the catch is not bound by this rule. He is looked for only when a catch
        // was set up, since otherwise there is no catcher to compare with.
        if (c.catchSetUp && Fielder(role) == catcher) continue;
        const DFieldFormationBehaviour* dash = Formation().GetFormationBehaviour(Fielder(role));
        const DFieldFormationBehaviour* stop = Formation().GetReserveFormationBehaviour(Fielder(role));
        // These are assertions rather than expectations because both pointers are dereferenced
        // right after.
        ASSERT_NE(dash, nullptr) << EnumToName(role);
        ASSERT_EQ(dash->actionType, B::Dash_To_Ball) << EnumToName(role);
        ASSERT_NE(stop, nullptr) << EnumToName(role);
        ASSERT_EQ(stop->actionType, B::Stop_Dash_To_Ball) << EnumToName(role);
        switch (c.stop) {
            case S::AtHisFeetAfterTwoSeconds:
                // The stop lies on the ground below him, so his height is dropped before
                // comparing.
                EXPECT_EQ(stop->endPos, Vector3(start.x, 0, start.z)) << EnumToName(role);
                EXPECT_FLOAT_EQ(stop->startTime, 2) << EnumToName(role);
                break;
            case S::AtTheCatchAsHisDashEnds: {
                const Vector3 catchPos = defence->HIT_CATCH_MANAGER()->CatchPos();
                EXPECT_EQ(stop->endPos, Vector3(catchPos.x, 0, catchPos.z)) << EnumToName(role);
                // The stop takes over at the instant the dash runs out, leaving no gap between the
                // two behaviours.
                EXPECT_FLOAT_EQ(stop->startTime, dash->endTime) << EnumToName(role);
                break;
            }
            case S::AsTheBallPassesHisPoint: {
                // The distance is measured along the ground from the origin: a dash target at (30,
                // 0, 40) asks when the ball is 50 m out. A result of zero or less gives no usable
                // time, and the ball's live time is expected instead.
                const float at = ball->GetZPosTime(Vector3(dash->endPos.x, 0, dash->endPos.z).magnitude());
                EXPECT_EQ(stop->endPos, dash->endPos) << EnumToName(role);
                EXPECT_FLOAT_EQ(stop->startTime, at > 0 ? at : ball->GetLiveTime()) << EnumToName(role);
                break;
            }
        }
        ++checked;
    }
    // With a catch set up one outfielder is the catcher and two remain. The count also fails if
    // the catch went to an infielder, as all three would then have been checked.
    EXPECT_EQ(checked, c.catchSetUp ? 2 : 3);
}

// The home run stops like the foul although a catch is set up, so the kind of ball outranks the
// catch. The last two cases share one type and differ only in whether somebody is set to catch,
// which alone changes the rule.
INSTANTIATE_TEST_SUITE_P(
    Balls, OutfieldDashStopTest,
    ::testing::Values(DashStopCase{"AFoul", HITBALL_CATCH_TYPE::None, false,
                                   DashStopCase::Stop::AtHisFeetAfterTwoSeconds},
                      DashStopCase{"AHomeRunWithACatchSetUp", HITBALL_CATCH_TYPE::HomeRun, true,
                                   DashStopCase::Stop::AtHisFeetAfterTwoSeconds},
                      DashStopCase{"ACaughtBall", HITBALL_CATCH_TYPE::OutfieldHit_Long, true,
                                   DashStopCase::Stop::AtTheCatchAsHisDashEnds},
                      DashStopCase{"ABallNobodyIsSetToCatch", HITBALL_CATCH_TYPE::OutfieldHit_Long, false,
                                   DashStopCase::Stop::AsTheBallPassesHisPoint}),
    [](const auto& info) { return std::string(info.param.name); });

// The catcher has to leave the plate to field the ball, so the pitcher becomes the first owner of
// home, and no second owner is named behind him.
TEST_F(FormationTest, ABuntFieldedByTheCatcherLeavesHomeToThePitcher) {
    Shift(1);
    engine::Random::InitState(5);
    ASSERT_TRUE(Hit(8, -20, 8, HITBALL_CATCH_TYPE::EasyInfieldGround));
    PitchAndHit();
    EXPECT_EQ(Owner(MBaseType::BaseH), P::ePP_P);
    EXPECT_EQ(Owner(MBaseType::BaseH, true), P::ePP_NONE);
}

TEST_F(FormationTest, AStealOfSecondSendsTheSecondBasemanToTheBag) {
    RunnerAI* runner = AddRunner(P::ePP_RUNNER_1B);
    // Double-play depth, as the shipped auto shift has it with a runner on first.
    Shift(7);
    defence->OnEnterThrowWait();
    EXPECT_EQ(Action(P::ePP_1B), B::Base_Hold_Ready);
    Play(1.0f / 60);
    EXPECT_LT(Vector3::Distance(Feet(P::ePP_1B), {18.3f, 0, 20.2f}), 0.1f);

    // The steal is entered on the runner, in his target base and as a steal scene before
    // OnEnterThrowStart is called. That call then releases the first baseman from holding the
    // runner and sends the second baseman to the bag, while the shortstop is given nothing.
    runner->isSteal = true;
    Instance::OFFENSE_MANAGER()->SetAheadBaseRunner(P::ePP_RUNNER_1B, MBaseType::Base2, false, true);
    Instance::OFFENSE_MANAGER()->SetStealScene(true);
    defence->OnEnterThrowStart({0, 0.8f, 0});
    EXPECT_EQ(Action(P::ePP_1B), B::To_Defense_Position_1B);
    EXPECT_EQ(Action(P::ePP_2B), B::Cover_To_Base);
    EXPECT_EQ(Action(P::ePP_SS), B::None);
    Formation().OnEvent(FE::Steal_Defense);
    EXPECT_EQ(Action(P::ePP_P), B::Idle_Stand);
    Play(1.5f);
    // Asserted because his behaviour is dereferenced next, and because its endPos is the spot on
    // the bag only while he is in this approach.
    ASSERT_EQ(Action(P::ePP_2B), B::Approching_Base);
    // The forced runner makes him take the bag on the feet that face the throw.
    const Vector3 onTheBag = Formation().GetFormationBehaviour(Fielder(P::ePP_2B))->endPos;
    EXPECT_NE(onTheBag, kSecond);
    EXPECT_LT(Vector3::Distance(onTheBag, kSecond), 0.5f);
    Play(3.5f);
    EXPECT_EQ(Action(P::ePP_2B), B::Base_Ready);
    EXPECT_LT(Vector3::Distance(Feet(P::ePP_2B), onTheBag), 0.05f);
}

TEST_F(FormationTest, ThePitchersReactionIsReplayedAsItWasOnARewind) {
    Shift(1);
    ASSERT_TRUE(Hit(46, 10, -15, HITBALL_CATCH_TYPE::OutfieldHit_Long));
    // Seeded after Hit, so that draws made while deciding the catch cannot shift the one behind
    // the pitcher's look.
    engine::Random::InitState(1);
    PitchAndHit();
    ASSERT_TRUE(Formation().PitcherRecordedAction.has_value());
    // Kept as a copy, so neither the reset nor the replay can change what is compared later.
    const DFieldFormationBehaviour recorded = *Formation().PitcherRecordedAction;
    EXPECT_EQ(recorded.actionType, B::Look_Hit_Ball_Pitcher);
    Play(0.5f);

    // The rewind replays the hit from its start; a fresh draw would pick another look.
    defence->Reset();
    // The clock must go back along with the reset, since the replayed behaviour has to carry the
    // same start time as the recorded one.
    defence->SetCurTime(0);
    engine::Random::InitState(2);
    Formation().OnEvent(FE::Batter_Hit_Rewind);
    const DFieldFormationBehaviour* replayed = Formation().GetFormationBehaviour(Fielder(P::ePP_P));
    ASSERT_NE(replayed, nullptr);
    EXPECT_EQ(replayed->actionType, recorded.actionType);
    EXPECT_EQ(replayed->parameter(), recorded.parameter());
    EXPECT_EQ(replayed->endPos, recorded.endPos);
    EXPECT_FLOAT_EQ(replayed->startTime, recorded.startTime);
    EXPECT_FALSE(Fielder(P::ePP_P)->MoundCheckException);
}

}  // namespace
