/*
 * Times rated runners over the shipped tables and run paths, from home to first, first to third
 * and second to home. The fixture points the content root at the shipped data, loads four tables
 * from it and puts the old root back afterwards. A test adds a runner for its rating, opens a
 * pitch, gives him his base orders and then steps the simulation at 60 frames a second until he
 * reaches the last base. On the way the widest swing outside the base line is kept for the leg he
 * is on, so a test can check the shape of a turn as well as its time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BuildPaths.h"
#include "OffenceFixture.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "match/sim/core/Utility.h"
#include "match/situation/HITBALL_CATCH_TYPE.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/PlayerTypes.h"
#include "tables/RunPathTBL.h"
#include "tables/TableAdapter.h"

namespace {

using namespace offencetest;
using B = MBaseType;
using A = ActorAttributeType;

// The shipped runner tables and run paths, with runners rated from 0 (slowest) to 1 (fastest) as
// the match layer rates them.
class ShippedRunTimes : public OffenceTest {
  protected:
    // The content root has to change before the tables load, because their data is looked up under
    // it. The old root is saved first so that TearDown can restore it for tests that follow in the
    // same process.
    void SetUp() override {
        OffenceTest::SetUp();
        savedRoot = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        AssetLoader::UnLoadResc();
        for (ITable* table : tables) {
            // The tables are singletons and may still hold another test's rows, so they are
            // emptied before loading. A failed load ends the setup with the table's name instead
            // of letting runs go ahead on empty data.
            table->Destroy();
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
        // A short outfield hit is the default play; the ground-ball test replaces the type before
        // its pitch.
        Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::OutfieldHit_Short);
        Info().SetHit(true);
    }
    void TearDown() override {
        RunPathTBL::Inst().Destroy();
        AddRunnerConstTBL::Inst().Destroy();
        AssetLoader::UnLoadResc();
        engine::Resources::SetContentRoot(savedRoot);
        OffenceTest::TearDown();
    }
    // Blends linearly between two table entries: r = 0 gives min, r = 1 gives max and r = 0.5 the
    // midpoint. r isn't clamped, so a rating outside 0 to 1 would run past the shipped range.
    static float Lerp(AddRunnerConstType min, AddRunnerConstType max, float r) {
        return AddRunnerConstTBL::GetData(min) +
               (AddRunnerConstTBL::GetData(max) - AddRunnerConstTBL::GetData(min)) * r;
    }
    // Builds an actor whose id is the number of his role, then writes default speed, added speed
    // and curved-move ratio for the rating. The stats go in before SetupAI, so the AI is set up on
    // a rated actor. The returned pointer is borrowed: the actor keeps ownership through aiRunner.
    RunnerAI* AddRated(P role, float r) {
        const int id = static_cast<int>(role);
        Actor* actor = Instance::CreateActor(false, id, engine::GameObject::Create("runner"), role, false,
                                             PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
        ActorAttribute& attrib = actor->actorAttrib;
        const float slow = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseSpeedMPS_MIN);
        const float fast = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseSpeedMPS_MAX);
        attrib.SetPositionStat(A::R_Default_Speed, slow + (fast - slow) * r);
        attrib.SetPositionStat(A::R_AddRun_Normal, Lerp(AddRunnerConstType::ADD_BaseRunMPS_Normal_MIN,
                                                        AddRunnerConstType::ADD_BaseRunMPS_Normal_MAX, r));
        attrib.SetPositionStat(A::R_AddRatio_CurvedMove,
                               Lerp(AddRunnerConstType::ADD_BaseRun_CurvedRatio_MIN,
                                    AddRunnerConstType::ADD_BaseRun_CurvedRatio_MAX, r));
        Instance::SetupAI(actor);
        return actor->aiRunner.get();
    }
    // Puts the runner at his lead for the rating and lets the pitch interrupt his wait.
    static void TakeLead(RunnerAI* runner, float r) {
        // The lead has a fixed part and a rated part, so even a runner rated 0 gets the base
        // distance plus the minimum addition.
        const float lead =
            DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseLeadOffDistance) +
            Lerp(AddRunnerConstType::ADD_LeadOffDistance_MIN, AddRunnerConstType::ADD_LeadOffDistance_MAX, r);
        runner->SetLeadPosition(lead, true);
    }
    static float SwingTime() {
        return RunnerMotionConstTBL::GetData(RunnerMotionConstType::time_mid_center_swing_R);
    }
    // Runs the runner on to the base, tracking how far outside the base lines he swings; the time.
    float RunTo(RunnerAI* runner, B base) {
        const float start = Offense().curTime;
        // Reaching an earlier base doesn't end the run, because both the base and the reach state
        // must match. The 20 second cap stops a stuck runner from hanging the test; the time
        // returned is then about 20, far above the upper bounds, so the test fails.
        while (!(runner->currentBase == base && runner->currState == runnerState::reach) &&
               Offense().curTime - start < 20) {
            Run(1.0f / 60);
            TrackOutside(runner);
        }
        return Offense().curTime - start;
    }
    // Outside is to the right of the line from the last base to the next.
    void TrackOutside(const RunnerAI* runner) {
        const int from = static_cast<int>(runner->currentBase);
        const engine::Vector3 a = Utility::GetBasePos(static_cast<B>(from));
        const engine::Vector3 b = Utility::GetBasePos(static_cast<B>(from + 1));
        const engine::Vector3 p = runner->GetPosition();
        const engine::Vector3 line = (b - a).normalized();
        // The sideways offset is taken on the ground plane with a unit line, so it is in world
        // units. For a line pointing along +z it reduces to p.x - a.x: a runner 2 units towards +x
        // scores 2, and one on the other side scores a negative number.
        const float right = line.z * (p.x - a.x) - line.x * (p.z - a.z);
        outside[from] = std::max(outside[from], right);
    }

    std::vector<ITable*> tables = {&AsITable(DefaultRunnerConstTBL::Inst()),
                                   &AsITable(AddRunnerConstTBL::Inst()),
                                   &AsITable(RunnerMotionConstTBL::Inst()), &AsITable(RunPathTBL::Inst())};
    std::filesystem::path savedRoot;
    // Indexed by the base the runner last held, so outside[1] covers first to second. It starts at
    // zero and keeps the maximum, which means that a runner who stays left of the line leaves 0.
    float outside[4] = {};
};

// Runs each test once per rating. The bounds don't depend on the rating, so one window has to fit
// the slowest and the fastest runner alike.
class ShippedRunTimesByRating : public ShippedRunTimes, public ::testing::WithParamInterface<float> {};

TEST_P(ShippedRunTimesByRating, HomeToFirstOnAGroundBall) {
    const float r = GetParam();
    Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::InfieldGroundHit);
    RunnerAI* batter = AddRated(P::ePP_BATTER, r);
    NewPitch();
    // The batter can't leave until his swing is through, so the clock runs that long before the
    // order. RunTo measures from its own start, which is why the swing time is added back below.
    Run(SwingTime());
    Offense().SetBaseRun(batter, B::Base1, runner_reach::none);
    const float time = SwingTime() + RunTo(batter, B::Base1);
    EXPECT_GE(time, 3.95f) << r << ' ' << time;
    EXPECT_LE(time, 4.75f) << r << ' ' << time;
    RecordProperty("home_to_first", std::to_string(time));
}

TEST_P(ShippedRunTimesByRating, FirstToThirdOnASingleRoundsSecond) {
    const float r = GetParam();
    RunnerAI* first = AddRated(P::ePP_RUNNER_1B, r);
    NewPitch();
    TakeLead(first, r);
    // Both orders are given before any time passes, so the measured time is one continuous run
    // from the lead past second to third.
    Offense().SetBaseRun(first, B::Base2, runner_reach::none);
    Offense().SetBaseRun(first, B::Base3, runner_reach::none);
    const float time = RunTo(first, B::Base3);
    EXPECT_GE(time, 6.8f) << r << ' ' << time;
    EXPECT_LE(time, 8.05f) << r << ' ' << time;
    // The width is checked on the leg before the turn: the runner must swing 3 to 5 units outside
    // the line from first to second. The leg after the turn is printed for diagnosis but not
    // bounded.
    EXPECT_GE(outside[1], 3.0f) << r << ' ' << outside[1] << ' ' << outside[2];
    EXPECT_LE(outside[1], 5.0f) << r << ' ' << outside[1] << ' ' << outside[2];
    RecordProperty("first_to_third", std::to_string(time));
    RecordProperty("outside_before_second", std::to_string(outside[1]));
}

TEST_P(ShippedRunTimesByRating, ScoringFromSecondOnASingleRoundsThird) {
    const float r = GetParam();
    RunnerAI* second = AddRated(P::ePP_RUNNER_2B, r);
    NewPitch();
    TakeLead(second, r);
    Offense().SetBaseRun(second, B::Base3, runner_reach::none);
    Offense().SetBaseRun(second, B::BaseH, runner_reach::none);
    // No swing time is added here; the clock starts at the orders, with the runner already at his
    // lead.
    const float time = RunTo(second, B::BaseH);
    EXPECT_GE(time, 6.4f) << r << ' ' << time;
    EXPECT_LE(time, 7.75f) << r << ' ' << time;
    EXPECT_GE(outside[2], 3.0f) << r << ' ' << outside[2] << ' ' << outside[3];
    EXPECT_LE(outside[2], 5.0f) << r << ' ' << outside[2] << ' ' << outside[3];
    RecordProperty("second_to_home", std::to_string(time));
    RecordProperty("outside_before_third", std::to_string(outside[2]));
}

INSTANTIATE_TEST_SUITE_P(Ratings, ShippedRunTimesByRating, ::testing::Values(0.0f, 0.5f, 1.0f));

}  // namespace
