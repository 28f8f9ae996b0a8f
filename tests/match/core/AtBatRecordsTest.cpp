/*
 * Checks how a batting gauge turns a value into a timing, where its numbers come from, and what
 * the base directing class reads from a running match. The first two tests overwrite the centre
 * and the windows by hand, so their results do not rest on table rows. The fixture tests then
 * compare a default gauge with the loaded tables and the static accessors with the match the
 * fixture keeps in gm.
 */
#include <gtest/gtest.h>

#include "ShippedMatchFixture.h"
#include "engine/LogCapture.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/presentation/Direction.h"
#include "match/situation/BatterGaugeTBL.h"
#include "match/situation/BattingGaugeInfo.h"
#include "tables/IngameCommonTBL.h"

namespace {

using Match::BattingGaugeInfo;

// A gauge centred at 0.5 with windows 0.125, 0.25, 0.5 and 0.75 wide, and a fifth, 0.875, that
// never counts (binary fractions, so the edges are exact).
BattingGaugeInfo Gauge() {
    BattingGaugeInfo gauge;
    gauge.centerRate = 0.5f;
    gauge.areaRate = {0.125f, 0.25f, 0.5f, 0.75f, 0.875f};
    return gauge;
}

TEST(BattingGaugeTest, TheNarrowestWindowHoldingTheValueGivesTheTiming) {
    const BattingGaugeInfo gauge = Gauge();
    // A window's width is split over both sides of the centre, and its edge lies outside. The
    // 0.125 window ends at 0.5625, so that value is already Great; 0.875 is the edge of the 0.75
    // window and fails. 0.9 lies within the fifth window (0.5 + 0.4375) and fails all the same.
    const struct {
        float v;
        BattingRelease expected;
    } cases[] = {{0.5f, BattingRelease::Excellent}, {0.55f, BattingRelease::Excellent},
                 {0.5625f, BattingRelease::Great},  {0.4f, BattingRelease::Great},
                 {0.625f, BattingRelease::Nice},    {0.3f, BattingRelease::Nice},
                 {0.75f, BattingRelease::Normal},   {0.85f, BattingRelease::Normal},
                 {0.875f, BattingRelease::Failed},  {0.9f, BattingRelease::Failed},
                 {0.0f, BattingRelease::Failed}};
    for (const auto& c : cases) EXPECT_EQ(gauge.GetBattingResult(c.v), c.expected) << c.v;
}

TEST(BattingGaugeTest, OnlyAValuePastPerfectTimingPulls) {
    BattingGaugeInfo gauge = Gauge();
    // The centre itself does not pull: the comparison is strict.
    EXPECT_FALSE(gauge.IsPull(0.5f));
    EXPECT_TRUE(gauge.IsPull(0.51f));
    EXPECT_FALSE(gauge.IsPull(0.3f));
    // The overloads without an argument read the value stored here. 0.6 is 0.1 from the centre,
    // outside 0.0625 but within 0.125, so Great.
    gauge.SetGaugeVal(0.6f);
    EXPECT_TRUE(gauge.IsPull());
    EXPECT_EQ(gauge.GetBattingResult(), BattingRelease::Great);
}

class ShippedAtBatRecords : public ShippedMatchFixture {};

TEST_F(ShippedAtBatRecords, TheGaugeTakesItsCentreAndTheBattersWindowsFromTheTables) {
    BattingGaugeInfo gauge;
    // The table counts in ten-thousandths and from the opposite end: a row of 4000 would give a
    // centre of 0.6.
    EXPECT_FLOAT_EQ(
        gauge.centerRate,
        1.0f - IngameCommonTBL::GetData(IngameCommonData::Batter_Gauge_CenterPosition) / 10000.0f);
    EXPECT_TRUE(gauge.areaRate.empty());
    gauge.SetAreaRate(50);
    const std::array<int, 4>* widths = BatterGaugeTBL::GetData(50);
    ASSERT_NE(widths, nullptr);
    ASSERT_EQ(gauge.areaRate.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(gauge.areaRate[i], (*widths)[i] / 10000.0f);
    engine::LogCapture quiet;
    // A batter value of -5 must drop the windows set for 50, not keep them. With no window left
    // even the exact centre is Failed.
    gauge.SetAreaRate(-5);
    EXPECT_TRUE(gauge.areaRate.empty());
    EXPECT_EQ(gauge.GetBattingResult(gauge.centerRate), BattingRelease::Failed);
}

TEST_F(ShippedAtBatRecords, TheDirectingBaseSeesTheMatchAndDoesNothing) {
    Match::Direction direction;
    // Nonzero times, so that the zeroes after Clear prove something.
    direction.directionPlayTime = 2.5f;
    direction.directionTime = 1.0f;
    direction.PlayPitchAdmissionDirection();
    direction.OnUpdateHitDirecting(0.1f);
    direction.Clear();
    EXPECT_EQ(direction.directionPlayTime, 0.0f);
    EXPECT_EQ(direction.directionTime, 0.0f);
    EXPECT_EQ(Match::Direction::gameMgr(), gm);
    EXPECT_EQ(Match::Direction::gameInfo(), gm->gameInfo.get());
    // Pitcher and catcher come from the side now in the field, the batter from the side at bat.
    EXPECT_EQ(Match::Direction::pitcher(), gm->defenseTeam()->pitcher());
    EXPECT_EQ(Match::Direction::catcher(), gm->defenseTeam()->catcher());
    EXPECT_EQ(Match::Direction::batter(), gm->attackTeam()->curBatter());
    EXPECT_EQ(Match::Direction::ballMgr(), gm->ballMgr);
    EXPECT_EQ(Match::Direction::gameCamera(), gm->gameCamera.get());
}

}  // namespace
