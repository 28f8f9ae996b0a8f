/*
 * Pins down the arithmetic of StatUnit, which holds 19 detail stats, 9 derived stats, stamina
 * values and a list of records by pitch id. A write to a detail stat brings the derived stat it
 * feeds up to date and calls onRefresh. Copying, adding and resetting whole units follow rules of
 * their own about recomputing and notifying, so several tests count the callbacks. No fixture is
 * needed, as each test builds its own units.
 */
#include <gtest/gtest.h>

#include "tables/PlayerPitchStat.h"
#include "tables/StatUnit.h"

namespace {

using D = PlayerDetailStat;
using S = PlayerStat;

TEST(StatUnit, BuiltUnitIsZeroAndAnswersMinusOneOutsideTheEnumerations) {
    StatUnit unit = StatUnit::Build();
    for (int d = 0; d < 19; ++d) EXPECT_EQ(unit.Get(static_cast<D>(d)), 0);
    for (int s = 0; s < 9; ++s) EXPECT_EQ(unit.Get(static_cast<S>(s)), 0);
    // Max is no real stat, and asking for it gives -1. A pitch id without a record, such as 1101
    // here, gives 0 instead.
    EXPECT_EQ(unit.Get(D::Max), -1);
    EXPECT_EQ(unit.Get(S::Max), -1);
    EXPECT_EQ(unit.Get(1101), 0);
    EXPECT_EQ(unit.Get(1101, PitchStatType::Velocity), 0);
    EXPECT_EQ(unit.GetStamina(StaminaType::P_StaminaRecovery), 0);
}

TEST(StatUnit, DerivedStatsRoundTheSinglePrecisionMeanHalfAwayFromZero) {
    struct Case {
        std::vector<std::pair<D, int>> details;
        S stat;
        int expected;
    };
    // Details left out stay 0 but still count in the divisor. B_Contact is a mean of six: 50 / 6 =
    // 8.33 gives 8, 51 / 6 = 8.5 gives 9, and -51 gives -9. Stats with two parts work likewise:
    // (70 + 75) / 2 = 72.5 gives 73, and (-3 + 0) / 2 = -1.5 gives -2. The last four rows have a
    // single source and pass it through.
    const Case cases[] = {
        {{{D::B_FastBall, 50}}, S::B_Contact, 8},                      // 8.33
        {{{D::B_FastBall, 50}, {D::B_CourceLB, 1}}, S::B_Contact, 9},  // 8.5
        {{{D::B_FastBall, -50}, {D::B_CourceLB, -1}}, S::B_Contact, -9},
        {{{D::B_Competence, 61}, {D::B_Lead, 62}}, S::B_Catcher, 62},  // 61.5
        {{{D::B_Competence, 61}, {D::B_Lead, 61}}, S::B_Catcher, 61},
        {{{D::D_STABILITY, 70}, {D::D_DECISION, 75}}, S::D_Defense, 73},
        {{{D::D_THROW_SPEED, -3}, {D::D_THROW_BALANCE, 0}}, S::D_Throw, -2},
        {{{D::P_Command_Normal, 80}, {D::P_Command_Crisis, 71}}, S::P_Mental, 76},
        {{{D::B_Power, 70}}, S::B_Power, 70},
        {{{D::B_BattingEye, 55}}, S::B_BattingEye, 55},
        {{{D::B_StealSense, 44}}, S::R_Sense, 44},
        {{{D::R_StaminaBase, 90}}, S::R_Stamina, 90},
    };
    for (const Case& c : cases) {
        // A fresh unit for each row, so that no detail from the row before enters the mean.
        StatUnit unit = StatUnit::Build();
        for (auto [d, v] : c.details) unit.Set(d, v);
        EXPECT_EQ(unit.Get(c.stat), c.expected) << static_cast<int>(c.stat);
    }
}

TEST(StatUnit, SpeedFeedsNoDerivedStat) {
    StatUnit unit = StatUnit::Build();
    unit.Set(D::R_Speed, 80);
    EXPECT_EQ(unit.Get(D::R_Speed), 80);
    for (int s = 0; s < 9; ++s) EXPECT_EQ(unit.Get(static_cast<S>(s)), 0);
    // A detail that feeds nothing converts to S::Max, and CalcStat answers -1 for it. A number
    // outside the enumeration, such as 25, converts the same way.
    EXPECT_EQ(unit.CalcStat(D::R_Speed), -1);
    EXPECT_EQ(StatUnit::ConvertToType(D::R_Speed), S::Max);
    EXPECT_EQ(StatUnit::ConvertToType(static_cast<D>(25)), S::Max);
}

TEST(StatUnit, WritesNotifyOncePerDetailStatAndIgnoreBadIndexes) {
    StatUnit unit = StatUnit::Build();
    int calls = 0;
    unit.onRefresh = [&] { ++calls; };
    // Both ends of the range are tried, above and below, and neither write may reach the callback.
    unit.Set(D::Max, 5);
    unit.Add(static_cast<D>(-1), 5);
    EXPECT_EQ(calls, 0);
    unit.Set(D::B_Power, 70);
    EXPECT_EQ(calls, 1);
    unit.Add(D::B_Power, -10);
    EXPECT_EQ(unit.Get(D::B_Power), 60);
    EXPECT_EQ(unit.Get(S::B_Power), 60);
    calls = 0;
    unit.Set(42);
    // Filling the details notifies once for each of the 19, not once for the whole call. Each
    // derived stat is then a mean of equal values, so it is 42 too.
    EXPECT_EQ(calls, 19);
    for (int d = 0; d < 19; ++d) EXPECT_EQ(unit.Get(static_cast<D>(d)), 42);
    for (int s = 0; s < 9; ++s) EXPECT_EQ(unit.Get(static_cast<S>(s)), 42);
    unit.Add(1);
    EXPECT_EQ(unit.Get(S::B_Contact), 43);
}

TEST(StatUnit, PitchRecordsAreCreatedOnlyBySet) {
    StatUnit unit = StatUnit::Build();
    // Setting an unknown pitch id creates its record and fills it with the value, as the Movement
    // of 40 shows.
    unit.Set(1101, 40);
    ASSERT_NE(unit.GetPitchStat(1101), nullptr);
    EXPECT_EQ(unit.Get(1101, PitchStatType::Movement), 40);
    // Add changes existing records only, so 1102 stays unknown.
    unit.Add(1102, 5);
    EXPECT_EQ(unit.GetPitchStat(1102), nullptr);
    unit.Set(1101, PitchStatType::Control, 40);
    unit.Set(1101, PitchStatType::BallPower, 41);
    unit.Set(1101, PitchStatType::Velocity, 42);
    unit.Set(1101, PitchStatType::Movement, 99);
    // (40 + 41 + 42) / 3 = 41; the 99 of Movement is left out.
    EXPECT_EQ(unit.Get(1101), 41);
    // Without a pitch id the amount goes to the record already there: 42 + 3 = 45.
    unit.Add(PitchStatType::Velocity, 3);
    EXPECT_EQ(unit.Get(1101, PitchStatType::Velocity), 45);
    unit.pitchStats.emplace_back(0);
    EXPECT_EQ(unit.GetPitchStat(0), nullptr);
    EXPECT_EQ(unit.Get(PitchStatType::Velocity), 45);  // the invalid record takes no part
}

TEST(StatUnit, PitchAverageLeavesMovementOutAndKeepsNonPositiveSums) {
    PlayerPitchStat pitch(1101);
    pitch.stats = {40, 41, 42, 99};
    EXPECT_EQ(pitch.average(), 41);
    // The first three add up to -3, which is not above zero and so comes back undivided, where a
    // mean would be -1.
    pitch.stats = {-4, 1, 0, 0};
    EXPECT_EQ(pitch.average(), -3);
    EXPECT_EQ(PlayerPitchStat().average(), 0);
}

TEST(StatUnit, BuildWithIdsAndReset) {
    // No ids means no unit at all: the result is an empty optional, not a unit without pitches.
    EXPECT_FALSE(StatUnit::Build(std::span<const int>{}).has_value());
    const int ids[] = {1101, 1102, 1105};
    std::optional<StatUnit> unit = StatUnit::Build(ids);
    ASSERT_TRUE(unit.has_value());
    EXPECT_EQ(unit->pitchStats.size(), 3u);
    EXPECT_EQ(unit->GetPitchStat(1102)->stats, (std::array<int, 4>{0, 0, 0, 0}));
    int calls = 0;
    unit->onRefresh = [&] { ++calls; };
    unit->Set(D::B_Lead, 9);
    unit->Add(StaminaType::R_StaminaSec, 4);
    unit->Reset();
    EXPECT_TRUE(unit->pitchStats.empty());
    EXPECT_EQ(unit->Get(D::B_Lead), 0);
    EXPECT_EQ(unit->GetStamina(StaminaType::R_StaminaSec), 0);
    // Set, Add and Reset raise two notifications between them, not three.
    EXPECT_EQ(calls, 2);
    unit->Set(D::B_Lead, 1);
    EXPECT_EQ(calls, 3);  // Reset keeps the notification
}

TEST(StatUnit, CopyToTakesTheSourceAndAddToSumsAsTheyStand) {
    StatUnit source = StatUnit::Build();
    source.Set(D::B_Power, 30);
    source.Set(1101, 10);
    source.Add(StaminaType::B_StaminaSwing, 2);
    StatUnit unit = StatUnit::Build();
    unit.Set(1202, 50);
    int calls = 0;
    unit.onRefresh = [&] { ++calls; };
    unit.CopyTo(source);
    // CopyTo replaces the target's pitch list, so 1202 is gone, but the target keeps its own
    // callback and calls it once for the whole copy.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(unit.pitchStats.size(), 1u);
    EXPECT_EQ(unit.pitchStats[0].pitchTID, 1101);
    EXPECT_EQ(unit.Get(S::B_Power), 30);
    EXPECT_EQ(unit.GetStamina(StaminaType::B_StaminaSwing), 2);

    StatUnit extra = StatUnit::Build();
    extra.Set(D::B_Competence, 3);  // derived B_Catcher 2 (1.5 rounds up)
    extra.Set(1101, 1);
    extra.Set(1303, 7);
    // Set recomputes: 3 / 2 = 1.5 gives a B_Catcher of 2 here, the same as in extra, so the sum
    // below is 2 + 2.
    unit.Set(D::B_Competence, 3);
    unit.AddTo(extra);
    EXPECT_EQ(calls, 2);  // the Set above; AddTo does not notify
    EXPECT_EQ(unit.Get(D::B_Competence), 6);
    EXPECT_EQ(unit.Get(S::B_Catcher), 4);  // summed as they stand, not recomputed (3)
    // Pitches are summed only where the target already has the id: 1101 becomes 10 + 1 = 11, and
    // 1303 is not brought over.
    EXPECT_EQ(unit.Get(1101, PitchStatType::Control), 11);
    EXPECT_EQ(unit.GetPitchStat(1303), nullptr);
}

}  // namespace
