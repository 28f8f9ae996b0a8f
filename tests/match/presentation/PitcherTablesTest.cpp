/*
 * Loads the pitcher tables from a few rows of text and checks how a lookup picks its row and what
 * it does when there is none. The tables are reached through Inst(), so their rows would last into
 * the next test if TearDown did not empty them. A lookup gives a pointer to the row, or null and a
 * logged line, and a LogCapture therefore has to exist before the call that is expected to log.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "match/presentation/PitcherBallpowerTBL.h"
#include "match/presentation/PitcherReleaseTBL.h"
#include "match/situation/PitcherControlTBL.h"
#include "match/situation/PitcherGaugeTBL.h"
#include "tests/tables/TableFixture.h"

namespace {

// The tables are not registered here, so each test empties them itself.
class PitcherTables : public TableFixture {
  protected:
    void TearDown() override {
        PitcherControlTBL::Inst().Destroy();
        PitcherBallpowerTBL::Inst().Destroy();
        PitcherGaugeTBL::Inst().Destroy();
        PitcherReleaseTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(PitcherTables, ControlRowsRoundTheStatAndNameTheMissAsGiven) {
    engine::Resources::AddText("TBL/KQ/PitcherControl", "64,1700,40\n65,1600,35\n65,1,1\n");
    engine::LogCapture log;
    // A match needs the table, so the repeated key fails the load; the good rows are still read.
    EXPECT_FALSE(PitcherControlTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains("repeated key 65"));
    EXPECT_EQ(PitcherControlTBL::GetData(64.5f)->stats, 65);
    EXPECT_EQ(PitcherControlTBL::GetData(64.49f)->careless_pitch, 1700);
    EXPECT_EQ(PitcherControlTBL::GetData(65.0f)->wild_pitch, 35);
    EXPECT_EQ(PitcherControlTBL::GetData(66.25f), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PitcherControlTBL(2) : PitcherControl(66.25) is not exists!"));
}

// The chance is out of 10000, so 0 may never hit and 10000 must hit on every roll.
TEST_F(PitcherTables, CarelessRollHoldsBelowTheChance) {
    // A fixed seed gives the same rolls on each run, so the count below cannot vary.
    engine::Random::InitState(7);
    for (int chance : {0, 10000}) {
        const PitcherControlData row{50, chance, 0};
        for (int i = 0; i < 200; ++i) ASSERT_EQ(row.GetCarelssPitchByProb(), chance == 10000);
    }
    const PitcherControlData half{50, 5000, 0};
    int hits = 0;
    for (int i = 0; i < 2000; ++i) hits += half.GetCarelssPitchByProb() ? 1 : 0;
    // 5000 of 10000 over 2000 rolls should give about 1000 hits. The standard deviation is about
    // 22, so 120 leaves more than five of them on either side.
    EXPECT_NEAR(hits, 1000, 120);
}

// The five cells needed are the key and four widths. Row 11 has only three widths and is dropped,
// while row 12 has five and keeps them all, so callers can't count on exactly four.
TEST_F(PitcherTables, GaugeRowsNeedFourWidthsAndKeepFurtherOnes) {
    engine::Resources::AddText("TBL/KQ/PitcherGauge", "10,100,300,500,700\n11,100,300,500\n12,1,2,3,4,5\n");
    engine::LogCapture log;
    PitcherGaugeTBL::Inst().Initialize();
    EXPECT_TRUE(log.Contains("4 cells where at least 5 are needed"));
    EXPECT_EQ(*PitcherGaugeTBL::GetData(10), (std::vector<int>{100, 300, 500, 700}));
    EXPECT_EQ(PitcherGaugeTBL::GetData(12)->size(), 5u);
    EXPECT_EQ(PitcherGaugeTBL::GetData(11), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PitcherGaugeTBL(2) : data(11) is not exists!"));
}

// Excellent reads row 1 and Normal row 4. Values outside the grades, here Max and -1, fall back to
// row 5, the one for Failed.
TEST_F(PitcherTables, ReleaseRowsAreTheGradePlusOneAndFailedForAnyOther) {
    engine::Resources::AddText("TBL/KQ/PitcherRelease",
                               "1,11500,11000,10300\n4,10000,10000,10000\n5,8000,8500,9500\n");
    ASSERT_TRUE(PitcherReleaseTBL::Inst().Initialize());
    EXPECT_EQ(PitcherReleaseTBL::GetData(PitchRelease::Excellent)->ballspeed, 10300);
    EXPECT_EQ(PitcherReleaseTBL::GetData(PitchRelease::Normal)->type, 4);
    EXPECT_EQ(PitcherReleaseTBL::GetData(PitchRelease::Failed)->control, 8000);
    EXPECT_EQ(PitcherReleaseTBL::GetData(PitchRelease::Max)->type, 5);
    EXPECT_EQ(PitcherReleaseTBL::GetData(static_cast<PitchRelease>(-1))->type, 5);
    engine::LogCapture log;
    // Great is a real grade, so its missing row 2 does not fall back to the Failed row: the answer
    // is null and a line is logged.
    EXPECT_EQ(PitcherReleaseTBL::GetData(PitchRelease::Great), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PitcherReleaseTBL(3) : PitcherRelease(2) is not exists!"));
}

// Rounds like the control table: 50.5 finds 51, 50.49 finds 50, and 52.25 looks for 52 but is
// logged as given. The repeated 51 fails the load, and the maximum of 55 shows that the first row
// stayed.
TEST_F(PitcherTables, BallpowerRowsRoundTheValueAndNameTheMissAsGiven) {
    engine::Resources::AddText("TBL/KQ/PitcherBallpower", "50,46,54\n51,47,55\n51,1,1\n");
    engine::LogCapture log;
    EXPECT_FALSE(PitcherBallpowerTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains("repeated key 51"));
    EXPECT_EQ(PitcherBallpowerTBL::GetData(50.5f)->stat, 51);
    EXPECT_EQ(PitcherBallpowerTBL::GetData(50.49f)->ballpower_min, 46);
    EXPECT_EQ(PitcherBallpowerTBL::GetData(51.0f)->ballpower_max, 55);
    EXPECT_EQ(PitcherBallpowerTBL::GetData(52.25f), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PitcherBallpowerTBL(2) : PitcherBallpower(52.25) is not exists!"));
}

}  // namespace
