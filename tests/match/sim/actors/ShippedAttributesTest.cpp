/*
 * Holds the shipped defender and runner tables to real running speeds and times. The fixture loads
 * the four tables from the shipped content, then each test sets attributes by a ratio from 0 to 1
 * and checks the value that ActorAttribute gives back, or a time worked out from it.
 */
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/Resources.h"
#include "match/sim/actors/ActorAttribute.h"
#include "match/sim/core/Utility.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/E_PLAYER_POSITION.h"

using namespace Zelt::Mechanism;
using A = ActorAttributeType;

namespace {

class ShippedAttributes : public ::testing::Test {
  protected:
    void SetUp() override {
        // The content root is shared by the whole process, so it is kept here and put back in
        // TearDown. A failed ASSERT below skips the test body, but TearDown still runs.
        savedRoot = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        ASSERT_TRUE(DefaultDefenderTBL::Inst().Initialize());
        ASSERT_TRUE(AddDefenderTBL::Inst().Initialize());
        ASSERT_TRUE(DefaultRunnerConstTBL::Inst().Initialize());
        ASSERT_TRUE(AddRunnerConstTBL::Inst().Initialize());
    }
    void TearDown() override {
        DefaultDefenderTBL::Inst().Destroy();
        AddDefenderTBL::Inst().Destroy();
        DefaultRunnerConstTBL::Inst().Destroy();
        AddRunnerConstTBL::Inst().Destroy();
        engine::Resources::SetContentRoot(savedRoot);
    }
    std::filesystem::path savedRoot;
};

// The runner's time from a right-handed batter's box to first base as the run model times it: the
// normal start delay, 6 m of even acceleration from 3 m/s to his speed, then full speed.
float HomeToFirst(float speedRatio) {
    ActorAttribute attribute;
    attribute.SetAttrib(A::R_Default_Speed, speedRatio);
    attribute.SetAttrib(A::R_AddRun_Normal, speedRatio);
    // The running speed is the sum of two attributes, both set from the same ratio.
    const float v = attribute.GetAttrib(A::R_Default_Speed) + attribute.GetAttrib(A::R_AddRun_Normal);
    const float d =
        engine::Vector3::Distance(Utility::GetDefaultPosition(E_PLAYER_POSITION::ePP_BATTER, false),
                                  Utility::GetBaseRunPos(MBaseType::Base1));
    // Six metres at the mean speed (v + 3) / 2 take 12 / (v + 3) seconds: at v = 9 that is 1 s.
    // The delay is read from the table, so this works only while the fixture has it loaded.
    return DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseStartDelay_Normal) +
           12.0f / (v + 3.0f) + (d - 6.0f) / v;
}

TEST_F(ShippedAttributes, RunnersReachFirstInRealTimes) {
    EXPECT_GE(HomeToFirst(1), 3.9f);
    EXPECT_LE(HomeToFirst(1), 4.0f);
    EXPECT_GE(HomeToFirst(0), 4.6f);
    EXPECT_LE(HomeToFirst(0), 4.8f);
}

TEST_F(ShippedAttributes, OutfieldersRunBetweenSevenAndNineMetresASecond) {
    for (float ratio : {0.0f, 0.5f, 1.0f}) {
        ActorAttribute attribute;
        attribute.SetPositionStat(A::D_Position, 1);
        attribute.SetAttrib(A::Safe_Zone_Speed, ratio);
        attribute.SetAttrib(A::Dynamic_Zone_Speed, ratio);
        EXPECT_GE(attribute.GetAttrib(A::Dynamic_Zone_Speed), 7.0f) << ratio;
        EXPECT_LE(attribute.GetAttrib(A::Dynamic_Zone_Speed), 9.0f) << ratio;
    }
}

}  // namespace
