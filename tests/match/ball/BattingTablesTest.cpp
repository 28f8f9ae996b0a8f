/*
 * Feeds short texts to the batting tables and checks how rows are read, how a stat finds its row
 * and what a miss reports. A test registers text under the table's resource name, calls Initialize
 * and then looks rows up with GetData. A miss gives null, usually with a log line that carries the
 * table's row count, so the captured log also shows how many rows were kept. The launch force
 * tests fill a row by hand and need no table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "match/ball/BaseAngleTBL.h"
#include "match/ball/BatterLeadTBL.h"
#include "match/ball/BatterSwingSpeedTBL.h"
#include "match/ball/BattingContactTBL.h"
#include "match/ball/BattingEyeTBL.h"
#include "match/ball/BattingReleaseTBL.h"
#include "match/ball/BattingSpeedTBL.h"
#include "match/situation/BatterGaugeTBL.h"
#include "match/situation/BattingStat.h"
#include "tables/TableAdapter.h"
#include "tests/tables/TableFixture.h"

namespace {

// The tables are not registered here, so each test empties them itself.
class BattingTables : public TableFixture {
  protected:
    void TearDown() override {
        // Inst() hands each test the same table, so rows left behind would answer lookups in the
        // next one; the missing file test, for one, expects a count of zero.
        for (ITable* table : std::initializer_list<ITable*>{
                 &AsITable(BaseAngleTBL::Inst()), &AsITable(BattingReleaseTBL::Inst()),
                 &AsITable(BattingContactTBL::Inst()), &AsITable(BattingEyeTBL::Inst()),
                 &AsITable(BattingSpeedTBL::Inst()), &AsITable(BatterSwingSpeedTBL::Inst()),
                 &AsITable(BatterGaugeTBL::Inst()), &AsITable(BatterLeadTBL::Inst())})
            table->Destroy();
        TableFixture::TearDown();
    }
};

using P = PitchDirectionType;

TEST_F(BattingTables, BaseAngleLooksUpOneBasedAreasAndNamesMisses) {
    // Both rows have the key 1,4. The load accepts that and the first row wins, so the angle is
    // 4.5 and not 9.
    engine::Resources::AddText("TBL/KQ/BaseAngle", "1,4,3,4.5,-2,5000,2000,3000\n1,4,1,9,9,1,1,1\n");
    ASSERT_TRUE(BaseAngleTBL::Inst().Initialize());
    const BaseAngleData* row = BaseAngleTBL::GetData(P::pitchArea_1, P::pitchArea_4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->guesspitch_type, GuessPitchType::Failed_Far);
    EXPECT_FLOAT_EQ(row->base_angle, 4.5f);
    EXPECT_EQ(row->low_high_range_probability[2], 3000);
    engine::LogCapture log;
    // The order of the areas matters: 1,4 has a row but 4,1 does not.
    EXPECT_EQ(BaseAngleTBL::GetData(P::pitchArea_4, P::pitchArea_1), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] BaseAngleTBL(2) : BaseAngle(pitchArea_4, pitchArea_1) is not exists!"));
}

TEST_F(BattingTables, ReleaseRowsExistForTheFourGradesOnly) {
    // The guess type is the first column and the grade the second, so Excellent with Failed_Near
    // finds the row that starts 2,1.
    engine::Resources::AddText("TBL/KQ/BattingRelease", "1,1,12000,11500,-14,10\n2,1,10800,10900,-14,10\n");
    ASSERT_TRUE(BattingReleaseTBL::Inst().Initialize());
    const BattingReleaseData* row =
        BattingReleaseTBL::GetData(BattingRelease::Excellent, GuessPitchType::Failed_Near);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->contact, 10800);
    engine::LogCapture log;
    EXPECT_EQ(BattingReleaseTBL::GetData(BattingRelease::Failed, GuessPitchType::Success), nullptr);
    EXPECT_EQ(BattingReleaseTBL::GetData(BattingRelease::Max, GuessPitchType::Success), nullptr);
    // Failed and Max have no rows by design and give null silently. This has to be checked before
    // the Normal lookup, which does log its miss.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(BattingReleaseTBL::GetData(BattingRelease::Normal, GuessPitchType::Success), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] BattingReleaseTBL(2) : BattingRelease(4) is not exists!"));
}

TEST_F(BattingTables, StatLookupsRoundHalvesAwayFromZero) {
    engine::Resources::AddText(
        "TBL/KQ/BattingContact",
        "64,-20,8,8,22,22,55,1000,4000,6000,12\n65,-19,8,8,22,22,54,900,3900,5900,11.5\n");
    engine::Resources::AddText("TBL/KQ/BattingEye", "-3,1,2,3,4,5\n");
    // Here a repeated 65 does not fail the load: the first row answers with 3.2 and both rows
    // count in the log line below.
    engine::Resources::AddText("TBL/KQ/BatterLead", "65,3.2,3.9\n65,9,9\n");
    ASSERT_TRUE(BattingContactTBL::Inst().Initialize());
    ASSERT_TRUE(BattingEyeTBL::Inst().Initialize());
    ASSERT_TRUE(BatterLeadTBL::Inst().Initialize());
    EXPECT_EQ(BattingContactTBL::GetData(64.5f)->stat, 65);
    EXPECT_EQ(BattingContactTBL::GetData(64.49f)->stat, 64);
    EXPECT_FLOAT_EQ(BattingContactTBL::GetData(65.0f)->batting_angle[2].max, 54.0f);
    EXPECT_EQ(BattingEyeTBL::GetData(-2.5f)->stat, -3);
    EXPECT_FLOAT_EQ(BatterLeadTBL::GetData(64.5f)->lead_min, 3.2f);
    engine::LogCapture log;
    EXPECT_EQ(BattingContactTBL::GetData(66.25f), nullptr);
    EXPECT_EQ(BattingEyeTBL::GetData(7.0f), nullptr);
    EXPECT_EQ(BatterLeadTBL::GetData(70.4f), nullptr);
    // Contact names the stat as it was passed, 66.25, while the lead table names the rounded key,
    // 70 for 70.4.
    EXPECT_TRUE(log.Contains("[TBL] BattingContactTBL(2) : BattingContact(66.25) is not exists!"));
    EXPECT_TRUE(log.Contains("[TBL] BattingEyeTBL(1) : BattingEye(7) is not exists!"));
    EXPECT_TRUE(log.Contains("[TBL] BatterLeadTBL(2) : BatterLead(70) is not exists!"));
}

TEST_F(BattingTables, KeyOfAStatStaysInsideTheIntRange) {
    EXPECT_EQ(BattingStat::Key(-0.5f), -1);
    EXPECT_EQ(BattingStat::Key(2.5f), 3);
    // This is the largest float below 2^31. Limiting to it keeps the conversion to int defined, as
    // 2^31 itself would not fit.
    EXPECT_EQ(BattingStat::Key(1e20f), 2147483520);
    EXPECT_EQ(BattingStat::Key(-1e20f), -2147483647 - 1);
    EXPECT_EQ(BattingStat::Key(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(BattingTables, ARepeatedKeyIsADataError) {
    engine::Resources::AddText("TBL/KQ/BattingContact", "50,0,1,1,2,2,3,1,2,3,4\n50,0,1,1,2,2,3,1,2,3,9\n");
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(BattingContactTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains("repeated key 50"));
    // The first of the two rows stays readable, with its width of 4 and not 9, although the load
    // reported failure.
    EXPECT_FLOAT_EQ(BattingContactTBL::GetData(50.0f)->angle_default_width, 4.0f);
}

TEST_F(BattingTables, OverlappingSpeedRowsLetTheFirstWin) {
    engine::Resources::AddText("TBL/KQ/BattingSpeed",
                               "-10,10,10,20,10000,0,0,0,0,0,0\n0,30,50,60,10000,0,0,0,0,0,0\n");
    ASSERT_TRUE(BattingSpeedTBL::Inst().Initialize());
    // The stat is rounded before the ranges are searched: 5.4 becomes 5, which lies in both rows,
    // while 10.5 becomes 11 and fits the second alone.
    EXPECT_EQ(BattingSpeedTBL::GetData(5.4f)->min, -10);
    EXPECT_EQ(BattingSpeedTBL::GetData(10.5f)->min, 0);
    engine::LogCapture log;
    EXPECT_EQ(BattingSpeedTBL::GetData(-10.5f), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] BattingSpeedTBL(2) : BattingSpeed(-11) is not exists!"));
}

TEST_F(BattingTables, LaunchForceWalksTheChancesInOrder) {
    BattingSpeedData data;
    data.range_data = {BattingSpeedRange{100, 200, 5000}, BattingSpeedRange{300, 400, 3000},
                       BattingSpeedRange{500, 600, 2000}};
    struct Case {
        int draw;
        float uniform, force;
    };
    // The chances add up to limits of 5000, 8000 and 10000, and a draw belongs to the first limit
    // above it. The force is min + uniform * (max - min + 1), so 7999 with 0.5 gives 300 + 0.5 *
    // 101 = 350.5.
    for (Case c : {Case{0, 0.0f, 100}, Case{4999, 1.0f, 201}, Case{5000, 0.0f, 300}, Case{7999, 0.5f, 350.5f},
                   Case{8000, 0.0f, 500}, Case{9999, 1.0f, 601}})
        EXPECT_FLOAT_EQ(data.GetBattingSpeed(c.draw, c.uniform), c.force) << c.draw;
    // A draw of 9500 now lies past the last limit, and the fallback speed is returned.
    data.range_data[2].probability = 1000;  // the chances add up to 9000
    EXPECT_FLOAT_EQ(data.GetBattingSpeed(9500, 0.5f), BattingSpeedTBL::kNoRangeSpeed);
}

TEST_F(BattingTables, LaunchForceOfARangeReachesOnePastItsTop) {
    BattingSpeedData data;
    data.range_data[0] = {10, 20, 10000};
    // A fixed seed makes the draws repeatable; 2000 of them are enough to land within half a unit
    // of both ends, 10 and 21.
    engine::Random::InitState(7);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 2000; ++i) {
        const float force = data.GetBattingSpeed();
        low = std::min(low, force);
        high = std::max(high, force);
    }
    EXPECT_GE(low, 10.0f);
    EXPECT_LE(high, 21.0f);
    EXPECT_GT(high, 20.5f);
    EXPECT_LT(low, 10.5f);
}

TEST_F(BattingTables, SwingSpeedsAreReadByMemberName) {
    engine::Resources::AddText("TBL/KQ/BatterSwingSpeed", "Fast,1.08,0.04,0.14\nSlowish,1,1,1\n");
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(BatterSwingSpeedTBL::Inst().Initialize());
    // The unknown name costs that row alone; Fast is still found below.
    EXPECT_TRUE(log.Contains("\"Slowish\" is no member of the enumeration"));
    const SwingData* fast = BatterSwingSpeedTBL::GetData(PlayerData::SwingSpeed::Fast);
    ASSERT_NE(fast, nullptr);
    EXPECT_FLOAT_EQ(fast->hitTiming, 0.04f);
    EXPECT_EQ(BatterSwingSpeedTBL::GetData(PlayerData::SwingSpeed::Slow), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] BatterSwingSpeedTBL(1) : data(Slow) is not exists!"));
}

TEST_F(BattingTables, GaugeRowsHoldExactlyFourAreas) {
    engine::Resources::AddText("TBL/KQ/BatterGauge", "50,500,1300,2400,3800\n51,1,2,3\n52,1,2,3,4,5\n");
    engine::LogCapture log;
    ASSERT_TRUE(BatterGaugeTBL::Inst().Initialize());
    // Rows with three or five areas are dropped, yet the load succeeds, unlike one with an unknown
    // swing speed name.
    EXPECT_EQ(log.Count("row skipped"), 2);
    EXPECT_EQ(BatterGaugeTBL::Inst().ToString(), "BatterGaugeTBL(1)");
    const auto* areas = BatterGaugeTBL::GetData(50);
    ASSERT_NE(areas, nullptr);
    EXPECT_EQ((*areas)[3], 3800);
    EXPECT_EQ(BatterGaugeTBL::GetData(52), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] BatterGaugeTBL(1) : data(52) is not exists!"));
}

TEST_F(BattingTables, AMissingFileLeavesEveryLookupEmpty) {
    engine::LogCapture log;
    // No text is registered for this table, so the load fails, and later lookups give null as for
    // any missing row.
    EXPECT_FALSE(BattingSpeedTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains("Table open falied! >> file : KQ/BattingSpeed"));
    EXPECT_EQ(BattingSpeedTBL::GetData(0.0f), nullptr);
    EXPECT_EQ(BattingSpeedTBL::Inst().ToString(), "BattingSpeedTBL(0)");
}

}  // namespace
