/*
 * Pins down the arithmetic of a batter's record: which counters feed at-bats and the rates, which
 * writes are ignored, what Reset and Clone carry, and how the comparators rank two records. Most
 * tests build a record from plain counters, then read derived values that are computed from them.
 * The edge cases matter because records are also merged and indexed by number.
 */
#include <gtest/gtest.h>

#include "model/BatterRecord.h"

namespace {

using BType = BatterRecord::Type;

// The first argument counts plate appearances, walks and sacrifices included; at-bats have to be
// derived from it.
BatterRecord Line(int bat, int hit1, int hit2, int hit3, int hr, int balls, int sacrifices) {
    BatterRecord record(0, 7);
    record.AddRecord(BType::Bat, bat);
    record.AddRecord(BType::Hit1, hit1);
    record.AddRecord(BType::Hit2, hit2);
    record.AddRecord(BType::Hit3, hit3);
    record.AddRecord(BType::Homerun, hr);
    record.AddRecord(BType::Balls, balls);
    record.AddRecord(BType::SacrificeHit, sacrifices);
    return record;
}

TEST(BatterRecordTest, ResetKeepsThePosition) {
    BatterRecord record(1, 7);
    record.position = 6;
    record.lineup = 3;
    record.order = 1;
    record.SetItem(int(BType::Runs), 2);
    BatterRecord other(1, 7);
    other.SetItem(int(BType::Runs), -4);
    // Merging skips a negative counter: 2 plus -4 stays 2.
    record.Add(other);
    EXPECT_EQ(record.GetRecord(BType::Runs), 2);
    EXPECT_EQ(record.Clone().lineup, 3);
    // Reset clears the counters and the batting slot but leaves the field position.
    record.Reset();
    EXPECT_EQ(record.GetRecord(BType::Runs), 0);
    EXPECT_EQ(record.position, 6);
    EXPECT_EQ(record.lineup, 0);
}

TEST(BatterRecordTest, RatesOfALine) {
    // 10 plate appearances: a single, a double, a home run, two walks, a sacrifice, four outs.
    const BatterRecord record = Line(10, 1, 1, 0, 1, 2, 1);
    // At-bats are 10 - 2 walks - 1 sacrifice = 7. On base counts 3 hits + 2 walks over 10, and
    // slugging counts 1 + 2 + 4 = 7 bases over 7 at-bats.
    EXPECT_EQ(record.AB(), 7);
    EXPECT_EQ(record.HIT(), 3);
    EXPECT_EQ(record.BSD(), 2);
    EXPECT_FLOAT_EQ(record.AVG(), 3.0f / 7.0f);
    EXPECT_FLOAT_EQ(record.OBP(), 5.0f / 10.0f);
    EXPECT_FLOAT_EQ(record.SLG(), 7.0f / 7.0f);
    EXPECT_FLOAT_EQ(record.OPS(), record.OBP() + record.SLG());
}

TEST(BatterRecordTest, EdgeCasesOfTheCounters) {
    const BatterRecord walk = Line(1, 0, 0, 0, 0, 1, 0);
    EXPECT_EQ(walk.GetRecord(BType::Bat), 1);
    EXPECT_EQ(walk.AB(), 0);
    EXPECT_EQ(walk.HIT(), 0);
    // With no at-bats the average is 0, not a division by zero.
    EXPECT_FLOAT_EQ(walk.AVG(), 0.0f);
    // 1 - 1 - 1 would be -1; at-bats stop at zero.
    EXPECT_EQ(Line(1, 0, 0, 0, 0, 1, 1).AB(), 0);  // summed from sources that disagree

    BatterRecord record(0, 7);
    record.SetRecord(BType::Game, 1);
    // Setting a zero or adding a negative leaves the counter alone, so Game stays 1.
    record.SetRecord(BType::Game, 0);
    record.AddRecord(BType::Game, -2);
    EXPECT_EQ(record.GetRecord(BType::Game), 1);
    // Index 19 is out of range: the write is dropped, and reading it, or -1, gives 0.
    record.SetItem(19, 5);
    EXPECT_EQ(record.Item(19), 0);
    EXPECT_EQ(record.Item(-1), 0);

    EXPECT_FALSE(record.isGamePlay());
    record.SetGamePlay(3, 2);
    const BatterRecord copy = record.Clone();
    EXPECT_TRUE(copy.isGamePlay());
    EXPECT_EQ(copy.lineup, 3);
    EXPECT_EQ(copy.order, 2);
}

TEST(BatterRecordTest, RankingOrders) {
    const BatterRecord many = Line(10, 3, 0, 0, 0, 0, 0);   // 3 for 10
    const BatterRecord fewer = Line(7, 3, 0, 0, 0, 0, 0);   // 3 for 7
    const BatterRecord power = Line(10, 0, 0, 0, 2, 0, 0);  // 2 home runs
    // A negative result puts the first argument ahead, as in a sort.
    EXPECT_LT(BatterRecord::CompareByHIT(fewer, many), 0);  // equal hits: fewer at-bats first
    EXPECT_LT(BatterRecord::CompareByAVG(fewer, many), 0);
    EXPECT_GT(BatterRecord::CompareByAVG(many, fewer), 0);
    EXPECT_LT(BatterRecord::CompareByHomerun(power, many), 0);
    EXPECT_LT(BatterRecord::CompareByBat(many, fewer), 0);
    BatterRecord first(0, 1), second(0, 2);
    // Both share batting slot 2, so the order within the slot decides: the starter before his
    // substitute.
    first.SetGamePlay(2, 1);
    second.SetGamePlay(2, 2);
    EXPECT_LT(BatterRecord::CompareByLineupNo(first, second), 0);
    second.userID = 5;
    EXPECT_LT(BatterRecord::CompareByTeam(first, second), 0);
}

}  // namespace
