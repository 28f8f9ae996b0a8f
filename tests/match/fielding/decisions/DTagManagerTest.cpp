/*
 * Checks how a fielder's tag is planned: which runner it targets, when the tagger is ready, which
 * side he tags on and whether he has to turn. The fixture puts the shortstop on second with an
 * unforced runner heading there. Tests then feed the tag manager a base-defence entry through
 * SetupAt, or a peer's values through Setup_By_Network, and read the outcome from its Info and
 * accessors. Side and turn come from SetDetail or SetTagType, or from the network setup itself
 * when the peer's motion is unknown.
 */
#include <gtest/gtest.h>

#include "match/fielding/decisions/DBaseDefenseTimeInfo.h"
#include "match/fielding/decisions/DTagManager.h"
#include "match/sim/core/Utility.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tests/support/PlayFixture.h"

using namespace Zelt::Mechanism;
using engine::Vector3;

namespace {

class DTagManagerTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        shortstop = Fielder(P::ePP_SS);
        // With the tagger exactly on the bag, the direction to the runner is just the runner's
        // position minus the base's.
        shortstop->SetPosition_Force(Utility::GetBasePos(MBaseType::Base2));
        // A steal of second: nobody is forced.
        runner = AddRunner(P::ePP_RUNNER_1B, {10, 0, 29});
        // Setup turns down a forced runner, so the flag is cleared here; the forced-runner test
        // raises it again.
        runner->SetForce(false);
        HeadFor(runner, MBaseType::Base2, runDirection::RunTo2B);
    }
    DTagManager& Tag() const { return *defence->TAG_MANAGER(); }
    // The tag entry of the best-base choice: a holder at the base is ready 0.45 s after the start.
    bool SetupAt(DPlayer* player, MBaseType base, float now = 1.0f) {
        DBaseDefenseTimeInfo entry;
        entry.Type = DEFENSE_STATE_TYPE::Tag;
        entry.Player = player;
        entry.Base = base;
        entry.StartTime = entry.ActionStartTime = now;
        // ReachTime is a length counted from StartTime, not a clock time: with now = 1 the tag is
        // ready at 1 + 0.45 = 1.45.
        entry.ReachTime = DDefine::Default_Tag_Ready_Time;
        return Tag().Setup(&entry, now);
    }

    DPlayer* shortstop = nullptr;
    RunnerAI* runner = nullptr;
};

TEST_F(DTagManagerTest, SetsUpTheTagOfTheRunnerHeadingToTheBase) {
    ASSERT_TRUE(SetupAt(shortstop, MBaseType::Base2));
    EXPECT_TRUE(Tag().SetupDone);
    EXPECT_FALSE(Tag().PlayDone);
    EXPECT_EQ(Tag().Player(), shortstop);
    EXPECT_EQ(Tag().TargetRunner(), runner);
    EXPECT_EQ(Tag().Base(), MBaseType::Base2);
    EXPECT_FLOAT_EQ(Tag().Info.StartTime, 1.0f);
    EXPECT_FLOAT_EQ(Tag().Time(), 1.45f);
    EXPECT_EQ(Tag().Info.End_Pos, Utility::GetBasePos(MBaseType::Base2));
    EXPECT_TRUE(Tag().Update());
}

TEST_F(DTagManagerTest, AForcedRunnerIsNotTagged) {
    runner->SetForce(true);
    // Raised first so that the refusal has something to clear: TagOut() must read false
    // afterwards.
    Tag().SetTagOut(true);
    EXPECT_FALSE(SetupAt(shortstop, MBaseType::Base2));
    EXPECT_FALSE(Tag().SetupDone);
    EXPECT_FALSE(Tag().TagOut());
}

TEST_F(DTagManagerTest, NoTagWithoutATaggerOrARunner) {
    // Three separate refusals: no entry, an entry without a tagger, and a base that the runner is
    // not heading for.
    EXPECT_FALSE(Tag().Setup(nullptr, 1.0f));
    EXPECT_FALSE(SetupAt(nullptr, MBaseType::Base2));
    EXPECT_FALSE(SetupAt(shortstop, MBaseType::Base3));
    EXPECT_FALSE(Tag().SetupDone);
}

TEST_F(DTagManagerTest, TheWatchFailsOnceAnotherRunnerHeadsThere) {
    ASSERT_TRUE(SetupAt(shortstop, MBaseType::Base2));
    // The tag was bound to the runner from first at setup. A second runner heading for the same
    // base makes Update() return false, which tells the caller that the plan no longer holds.
    RunnerAI* batter = AddRunner(P::ePP_BATTER, {10, 0, 10});
    HeadFor(batter, MBaseType::Base2, runDirection::RunTo2B);
    EXPECT_FALSE(Tag().Update());
    Offense().SetAheadBaseRunner(P::ePP_BATTER, MBaseType::Base2, true, true);
    EXPECT_FALSE(Tag().Update());
}

struct SideCase {
    const char* name;
    float angle;
    bool leftHand;
    TAG_TYPE side;
    bool needRotate;
};

class TagSideTest : public DTagManagerTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(TagSideTest, SideAndTurnFollowTheAngleAndTheHand) {
    const SideCase& c = GetParam();
    Instance::GetActor(P::ePP_SS)->isLeftHand = c.leftHand;
    ASSERT_TRUE(SetupAt(shortstop, MBaseType::Base2));
    // SetTagType writes this argument. Starting from the opposite of the expected value makes a
    // call that leaves it untouched fail.
    bool needRotate = !c.needRotate;
    Tag().SetTagType(c.angle, needRotate);
    EXPECT_EQ(Tag().Info.Dir, c.side);
    EXPECT_EQ(needRotate, c.needRotate);
}

// The front zone excludes its limit: -14.9 is a front tag, 15 is not. Outside it the hand swaps
// the side but not the turn: -50 needs no turn and +50 needs one for either hand.
INSTANTIATE_TEST_SUITE_P(
    Angles, TagSideTest,
    ::testing::Values(SideCase{"Facing", 0, false, TAG_TYPE::FrontTag, true},
                      SideCase{"JustInsideFront", -14.9f, false, TAG_TYPE::FrontTag, true},
                      SideCase{"FifteenIsNotFront", 15, false, TAG_TYPE::ForeHandTag, false},
                      SideCase{"RightMinusFifty", -50, false, TAG_TYPE::BackHandTag, false},
                      SideCase{"RightPlusFifty", 50, false, TAG_TYPE::ForeHandTag, true},
                      SideCase{"LeftMinusFifty", -50, true, TAG_TYPE::ForeHandTag, false},
                      SideCase{"LeftPlusFifty", 50, true, TAG_TYPE::BackHandTag, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DTagManagerTest, DetailMeasuresTheRunnersApproachAgainstTheTaggersFacing) {
    // The shortstop on the bag faces home plate; the runner comes from the first-base side.
    GiveModel(shortstop);
    // The facing must be set before SetDetail, which measures the runner's direction against it.
    shortstop->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
    ASSERT_TRUE(SetupAt(shortstop, MBaseType::Base2));
    Tag().Info.Height = 100;
    Tag().SetDetail();
    // From (10, -9.5) round to (0, -1): 46.5 degrees clockwise.
    EXPECT_NEAR(Tag().Info.TagAngle, -46.5f, 0.1f);
    EXPECT_EQ(Tag().Info.Dir, TAG_TYPE::BackHandTag);
    EXPECT_FALSE(Tag().Info.NeedRotate);
    ASSERT_NE(Tag().Info.motionInfo, nullptr);
    // The chosen motion's ParameterValue is the number of the tag side, so the enumerators and the
    // motion table's ids have to stay in step.
    EXPECT_EQ(Tag().Info.motionInfo->ParameterValue, static_cast<int>(TAG_TYPE::BackHandTag));
}

TEST_F(DTagManagerTest, APeersTagWithAKnownMotionKeepsTheSideAsItWas) {
    // Marker values that the geometry would not give: worked out here, the side would be a
    // backhand without a turn. Finding them unchanged shows that a known motion skips that step.
    Tag().Info.TagAngle = 77;
    Tag().Info.Dir = TAG_TYPE::ForeHandTag;
    Tag().Info.NeedRotate = true;
    // Unlike an entry's ReachTime, the peer's 2.6 is a clock time: Time() returns it as sent, not
    // 2.0 + 2.6.
    Tag().Setup_By_Network(shortstop, MBaseType::Base2, P::ePP_RUNNER_1B, 2.0f, 2.6f, 200);
    EXPECT_TRUE(Tag().SetupDone);
    EXPECT_EQ(Tag().TargetRunner(), runner);
    EXPECT_FLOAT_EQ(Tag().Info.StartTime, 2.0f);
    EXPECT_FLOAT_EQ(Tag().Time(), 2.6f);
    ASSERT_NE(Tag().Info.motionInfo, nullptr);
    EXPECT_EQ(Tag().Info.motionInfo->ParameterValue, 200);
    EXPECT_FLOAT_EQ(Tag().Info.TagAngle, 77);
    EXPECT_EQ(Tag().Info.Dir, TAG_TYPE::ForeHandTag);
    EXPECT_TRUE(Tag().Info.NeedRotate);
}

TEST_F(DTagManagerTest, APeersTagWithAnUnknownMotionWorksTheSideOutHere) {
    GiveModel(shortstop);
    shortstop->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
    // 9999 has no row, so the setup falls back to the local geometry and ends with the same
    // backhand side as the SetDetail test, and still with a motion.
    Tag().Setup_By_Network(shortstop, MBaseType::Base2, P::ePP_RUNNER_1B, 2.0f, 2.6f, 9999);
    EXPECT_TRUE(Tag().SetupDone);
    EXPECT_EQ(Tag().Info.Dir, TAG_TYPE::BackHandTag);
    ASSERT_NE(Tag().Info.motionInfo, nullptr);
}

TEST_F(DTagManagerTest, APeersTagForAMissingRunnerDoesNothing) {
    // No runner from second was added, so the role finds nobody. The second call names a runner
    // who exists but has no tagger.
    Tag().Setup_By_Network(shortstop, MBaseType::Base3, P::ePP_RUNNER_2B, 2.0f, 2.6f, 200);
    EXPECT_FALSE(Tag().SetupDone);
    Tag().Setup_By_Network(nullptr, MBaseType::Base2, P::ePP_RUNNER_1B, 2.0f, 2.6f, 200);
    EXPECT_FALSE(Tag().SetupDone);
}

}  // namespace
