/*
 * Exercises AddStatData, a bonus made of one detail stat and an amount, which can merge with
 * another bonus or be applied to a plain array or a StatUnit. Validity comes first: an invalid
 * bonus prints as a dash and changes nothing. Several refusals are checked through the captured
 * log as well as through the unchanged target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/LogCapture.h"
#include "tables/AddStatData.h"

namespace {

using D = PlayerDetailStat;

TEST(AddStatDataTest, ReadsAsTheStatNameAndAmountOrADashWhenInvalid) {
    EXPECT_EQ(AddStatData(D::B_Power, 3).ToString(), "[B_Power] +3");
    EXPECT_EQ(AddStatData(D::B_Power, 0).ToString(), "-");
    EXPECT_EQ(AddStatData(D::B_FastBall, 5).ToString(), "-");
    EXPECT_EQ(AddStatData(D::Max, 5).ToString(), "-");
    EXPECT_TRUE(AddStatData(D::R_StaminaBase, 1).isValid());
}

TEST(AddStatDataTest, AddsOnlyABonusOfTheSameStat) {
    AddStatData bonus(D::R_Speed, 2);
    AddStatData same(D::R_Speed, 5);
    AddStatData other(D::B_Power, 7);
    // 2 + 5 = 7; the B_Power bonus is passed over, since amounts of different stats do not mix.
    bonus.Add(&same);
    bonus.Add(&other);
    EXPECT_EQ(bonus.statValue, 7);

    engine::LogCapture log;
    bonus.Add(nullptr);
    EXPECT_TRUE(log.Contains("[AddStat] Add is failed"));
    AddStatData invalid(D::R_Speed, -1);
    invalid.Add(&same);
    EXPECT_EQ(invalid.statValue, -1);
    EXPECT_TRUE(log.Contains("[AddStat] R_Speed.-1 isn't valid"));
}

TEST(AddStatDataTest, AppliesToA19EntryArrayOnly) {
    std::vector<int> detail(StatUnit::DetailCount, 1);
    AddStatData(D::B_Lead, 4).ApplyToPlayer(detail);
    EXPECT_EQ(detail[static_cast<int>(D::B_Lead)], 5);

    engine::LogCapture log;
    // One entry short of the required length, so the whole array is refused and no entry changes.
    std::vector<int> shortArray(18, 1);
    AddStatData(D::B_Lead, 4).ApplyToPlayer(shortArray);
    EXPECT_EQ(shortArray, std::vector<int>(18, 1));
    EXPECT_TRUE(log.Contains("[AddStat] apply is failed"));
    AddStatData(D::B_FastBall, 4).ApplyToPlayer(detail);
    EXPECT_EQ(detail[0], 1);
}

TEST(AddStatDataTest, AppliesToAStatUnitAndRecomputesItsDerivedStat) {
    StatUnit unit = StatUnit::Build();
    // Apply also refreshes the derived PlayerStat::B_Power, which would keep its old value if only
    // the detail stat were set. The zero bonus is invalid and adds nothing.
    AddStatData(D::B_Power, 3).Apply(&unit);
    AddStatData(D::B_Power, 0).Apply(&unit);
    EXPECT_EQ(unit.Get(D::B_Power), 3);
    EXPECT_EQ(unit.Get(PlayerStat::B_Power), 3);

    engine::LogCapture log;
    AddStatData(D::B_Power, 3).Apply(nullptr);
    EXPECT_TRUE(log.Contains("[AddStat] apply is failed"));
}

}  // namespace
