/*
 * Checks the numbers that ActorAttribute derives from a position value and a ratio. The fixture
 * fills four shared tables before a test and empties them afterwards; a test then applies an
 * attribute with a ratio and reads the result back. One large list of cases covers the separate
 * formulas, and smaller tests cover what ties attributes together: a floor under the zone speeds,
 * a unit conversion and the catcher's extra term.
 */
#include <gtest/gtest.h>

#include "foundation/EnumNames.h"
#include "match/sim/actors/ActorAttribute.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultRunnerConstTBL.h"

using namespace Zelt::Mechanism;
using A = ActorAttributeType;

namespace {

// Constant tables whose values show which rows a formula read: a fielder default is 100 + its row,
// every _Max addition +10 and every _Min -10; the speed penalty S runs 0.8 to 1 (0.5 at position
// 0), the balance penalty B 0.6 to 1 (0.4 at position 0). Runner rows are named below.
class Attributes : public ::testing::Test {
  protected:
    // Inst() hands every test the same table objects, so each list is cleared or reassigned before
    // it is filled; push_back onto leftover rows would shift the indices the formulas read.
    void SetUp() override {
        auto& def = DefaultDefenderTBL::Inst().lstData;
        def.clear();
        for (int i = 0; i < 28; ++i) def.push_back(100.0f + i);
        def[19] = 1.0f, def[20] = 0.8f, def[21] = 0.5f;  // Swift Max, Min, Zero
        def[22] = 1.0f, def[23] = 0.6f, def[24] = 0.4f;  // ThrowBallance Max, Min, Zero
        auto& add = AddDefenderTBL::Inst().lstData;
        add.clear();
        // Even rows hold the upper end and odd rows the lower one, so a ratio of 0.5 adds nothing
        // and leaves the bare default: row 3 gives 93, 103 and 113 for ratios 0, 0.5 and 1.
        for (int i = 0; i < 46; ++i) add.push_back(i % 2 == 0 ? 10.0f : -10.0f);
        auto& runner = DefaultRunnerConstTBL::Inst().lstData;
        runner.assign(23, 0.0f);
        runner[0] = 8.25f, runner[1] = 6.75f;    // BaseSpeedMPS_MAX, _MIN
        runner[13] = 0.15f, runner[14] = 0.05f;  // BaseRun_SlidingJudge_MAX, _MIN
        runner[19] = 0.3f, runner[20] = 0.1f;    // StealBase_SlidingJudge_MAX, _MIN
        auto& addRunner = AddRunnerConstTBL::Inst().lstData;
        addRunner.clear();
        // Each row holds its own index, so an expected value names the row that was read, and 2.5
        // means halfway between rows 2 and 3. The _MAX row comes first in a pair, which is why a
        // ratio of 1 gives the smaller number.
        for (int i = 0; i < 33; ++i) addRunner.push_back(static_cast<float>(i));
    }
    void TearDown() override {
        DefaultDefenderTBL::Inst().lstData.clear();
        AddDefenderTBL::Inst().lstData.clear();
        DefaultRunnerConstTBL::Inst().lstData.clear();
        AddRunnerConstTBL::Inst().lstData.clear();
    }
};

struct Case {
    A type;
    float position;  // D_Position
    float ratio;
    float expected;
};

TEST_F(Attributes, EachFormulaOverStatCases) {
    const Case cases[] = {
        // No formula.
        {A::D_Position, 1, 1, 0},
        {A::C_Position, 1, 1, 0},
        {A::R_Default_LeadDistance, 1, 1, 0},
        {A::B_ChaseAccelRate, 1, 1, 0},
        // Fielder rows without a penalty, at the extremes, the middle and beyond [0, 1].
        {A::Safe_Zone_Speed, 1, 0, 93},
        {A::Safe_Zone_Speed, 1, 1, 113},
        {A::Safe_Zone_Speed, 1, 0.5f, 103},
        {A::Safe_Zone_Speed, 1, -1, 93},
        {A::Safe_Zone_Speed, 1, 2, 113},
        {A::Safe_Zone_Start_Speed, 0, 1, 114},
        {A::Tough_Zone_Start_Speed, 1, 0, 96},
        {A::Dynamic_Zone_Start_Speed, 1, 1, 118},
        {A::Full_Speed_Reach_Dist, 1, 0.5f, 109},
        {A::Fence_Play_Delay, 0.5f, 1, 136},
        {A::Base_Throw_Speed_KPH, 1, 0.5f, 110},
        {A::Throw_CancelDelay_Probability, 0, 1, 128},
        // The speed penalty S.
        {A::Tough_Zone_Speed, 1, 1, 115},
        {A::Tough_Zone_Chance, 1, 0.5f, 101},
        {A::Tough_Zone_Chance, 0, 1, 111 * 0.5f},
        {A::Dynamic_Zone_Chance, 0.5f, 1, 112 * 0.9f},
        {A::Linedrive_Chance, 0.0001f, 0, 117 * 0.80002f},
        // The balance penalty B.
        {A::Throw_Speed_Deviation, 0.5f, 0.5f, 111 * 0.8f},
        {A::Throw_Front_Speed_Rate, 1, 0, 102},
        {A::Throw_Back_Speed_Rate, 0, 1, 123 * 0.4f},
        {A::Throw_ForeHand_Speed_Rate, 0.25f, 1, 124 * 0.7f},
        {A::Throw_BackHand_Speed_Rate, 1, 1, 125},
        {A::Throw_TwoStep_Motion_Probability, 0.5f, 0, 106 * 0.8f},
        {A::Throw_Wide_Probability, 0, 0.5f, 117 * 0.4f},
        // Runner rows: lerp from the _MIN row to the _MAX row.
        {A::R_Default_Speed, 1, 1, 8.25f},
        {A::R_Default_Speed, 1, 0, 6.75f},
        {A::R_Default_SlidingJudge, 1, 0.5f, 0.1f},
        {A::R_Default_StealBase_SlidingJudge, 1, 1, 0.3f},
        {A::R_AddRun_Spurt, 1, 1, 0},
        {A::R_AddRun_Spurt, 1, 0, 1},
        {A::R_AddRun_Normal, 1, 0.5f, 2.5f},
        {A::R_AddRun_Giveup, 1, 1, 4},
        {A::R_AddTime_Groundball, 1, 0, 10},
        {A::R_AddTime_Flyball, 1, 1, 11},
        {A::R_AddDist_Halfway, 1, 1, 13},
        {A::R_AddRatio_CurvedMove, 1, 0, 16},
        {A::R_AddStat_RunSense, 1, 1, 17},
        {A::R_AddDist_Lead, 1, 0.5f, 19.5f},
        {A::R_AddStat_Steal_Judge_Delay, 1, 0, 22},
        {A::R_AddStat_Steal_Return_Protage, 1, 1, 23},
        {A::R_AddStat_Steal_ReverseReturn_Delay, 1, 0, 26},
        {A::R_AddStat_Steal_Return_Delay, 1, 1, 27},
        {A::R_AddStat_Steal_Accel_Length, 1, 0, 30},
        {A::R_AddStat_Steal_DelayTime, 1, 1, 31},
    };
    for (const Case& c : cases) {
        // A fresh table for each case keeps an earlier Safe_Zone_Speed from acting as the floor of
        // a later zone speed.
        ActorAttribute attribute;
        attribute.SetPositionStat(A::D_Position, c.position);
        // For a type without a formula this stores 0, even over a value just set: the D_Position
        // case writes 1 in the line above and still reads 0.
        attribute.SetAttrib(c.type, c.ratio);
        // Tight enough to tell S just above position 0 from its neighbours: 117 * 0.80002 is about
        // 93.602, against 93.6 for a flat 0.8 and 58.5 for the value at exactly 0.
        EXPECT_NEAR(attribute.GetAttrib(c.type), c.expected, 1e-3f)
            << EnumToString(c.type) << " at position " << c.position << ", ratio " << c.ratio;
    }
}

TEST_F(Attributes, ZoneSpeedsNeverFallBelowTheSafeZoneSpeed) {
    for (A zone : {A::Tough_Zone_Speed, A::Dynamic_Zone_Speed}) {
        ActorAttribute attribute;
        attribute.SetPositionStat(A::D_Position, 0.5f);
        attribute.SetAttrib(A::Safe_Zone_Speed, 1);  // 113
        attribute.SetAttrib(zone, 1);                // 115 or 117, times 0.9
        // The penalty leaves 103.5 or 105.3, both below 113, so the floor itself comes back. Once
        // the safe speed drops to 93 and the zone is set again, the penalized value stands.
        EXPECT_EQ(attribute.GetAttrib(zone), 113.0f) << EnumToString(zone);
        attribute.SetAttrib(A::Safe_Zone_Speed, 0);  // 93
        attribute.SetAttrib(zone, 1);
        EXPECT_GT(attribute.GetAttrib(zone), 100.0f) << EnumToString(zone);
    }
}

TEST_F(Attributes, ThrowSpeedInMetresPerSecondFollowsTheKph) {
    // With rows 20 and 21 at zero the ratio of 0.7 adds nothing, so the speed is exactly 90 km/h,
    // and 90 / 3.6 = 25 m/s. Setting the KPH attribute is enough to fill Base_Throw_Speed.
    DefaultDefenderTBL::Inst().lstData[10] = 90.0f;
    AddDefenderTBL::Inst().lstData[20] = 0.0f;
    AddDefenderTBL::Inst().lstData[21] = 0.0f;
    ActorAttribute attribute;
    attribute.SetAttrib(A::Base_Throw_Speed_KPH, 0.7f);
    EXPECT_FLOAT_EQ(attribute.GetAttrib(A::Base_Throw_Speed), 25.0f);
}

TEST_F(Attributes, CatcherBlockingAddsStabilityAndCompetence) {
    ActorAttribute attribute;
    attribute.SetPositionStat(A::C_Position, 1);
    // Default row 25, plus 0 for a ratio at its midpoint, plus 10 for C_Position at its upper end.
    EXPECT_FLOAT_EQ(attribute.CalcAttributeStat(A::Catcher_Block_Probability, 0.5f), 125.0f + 0.0f + 10.0f);
    attribute.SetPositionStat(A::Catcher_Block_Probability, 0.25f);
    EXPECT_EQ(attribute.GetAttrib(A::Catcher_Block_Probability), 0.25f);
}

TEST_F(Attributes, ANewTableIsZeroWithoutRefreshRequest) {
    ActorAttribute attribute;
    for (float v : attribute.attributeValue) EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(attribute.IsDefenseRefresh());
    attribute.SetIsDefenseRefresh(true);
    EXPECT_TRUE(attribute.IsDefenseRefresh());
}

}  // namespace
