/*
 * Checks the records that hold counters and streaks, and the team containers that create, merge
 * and sum them. Single records come first: which writes they accept, what a clone or a reset
 * keeps, and how they rank. The TotalRecord and TeamRecord tests then turn on identity, comparing
 * pointers to tell a shared record from a copy. Expected figures follow from the counters each
 * test sets, so changing a counter means working them out again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/StreakRecord.h"
#include "model/TeamRecord.h"
#include "model/TeamTotalRecord.h"
#include "model/TotalRecord.h"

namespace {

using PType = PitcherRecord::Type;
using BType = BatterRecord::Type;
using Value = StreakRecord::Value;

// Each record made here counts one game, so the sum of Game over several of them tells how many
// were added.
PitcherRecord Pitcher(int tid, int outs, int runs, int strikeOuts = 0) {
    PitcherRecord record(1, tid);
    record.SetRecord(PType::Game, 1);
    record.SetRecord(PType::Outs, outs);
    record.SetRecord(PType::PRuns, runs);
    record.SetRecord(PType::PStrikeOut, strikeOuts);
    return record;
}

TEST(PitcherRecordTest, SetAndAddIgnoreWhatCannotBeACount) {
    PitcherRecord record(1, 7);
    record.SetRecord(PType::Outs, 5);
    // An add of zero or less changes nothing, so the 5 stays.
    record.AddRecord(PType::Outs, 0);
    record.AddRecord(PType::Outs, -1);
    EXPECT_EQ(record.GetRecord(PType::Outs), 5);
    // Setting differs from adding at zero: -1 is refused and leaves 5, while 0 is a valid count
    // and overwrites it.
    record.SetRecord(PType::Outs, -1);
    EXPECT_EQ(record.GetRecord(PType::Outs), 5);
    record.SetRecord(PType::Outs, 0);
    EXPECT_EQ(record.GetRecord(PType::Outs), 0);
    // A write to an index with no counter is dropped, and reading such an index gives 0 instead of
    // failing.
    record.SetItem(19, 3);
    EXPECT_EQ(record.Item(19), 0);
    EXPECT_EQ(record.Item(-1), 0);
}

TEST(PitcherRecordTest, AddCloneAndResetKeepTheAppearance) {
    PitcherRecord record = Pitcher(7, 20, 2, 6);
    record.SetGamePlay(1);
    record.SetBaseInfo(1);
    record.SetPitchCount(88);
    // Adding sums the counters, 20 + 1 = 21 outs or 7 innings, but leaves the pitch count of the
    // receiving record at 88.
    record.Add(Pitcher(7, 1, 0));
    PitcherRecord clone = record.Clone();
    EXPECT_EQ(clone.GetRecord(PType::Outs), 21);
    EXPECT_EQ(clone.userID, 1);
    EXPECT_EQ(clone.pitchCount, 88);
    EXPECT_TRUE(clone.isGamePlay());
    EXPECT_EQ(clone.InningString(), "7");
    // 2 runs in 21 outs: 2 * 27 / 21, about 2.57. The strikeout rate uses the same 27 outs for
    // nine innings.
    EXPECT_FLOAT_EQ(clone.ERA(), 2.0f * 27.0f / 21.0f);
    EXPECT_FLOAT_EQ(clone.Kp9(), 6.0f * 27.0f / 21.0f);
    // Reset clears the counters and keeps the appearance details, so order and pitch count are
    // still there afterwards.
    record.Reset();
    EXPECT_EQ(record.GetRecord(PType::Outs), 0);
    EXPECT_EQ(record.order, 1);
    EXPECT_EQ(record.pitchCount, 88);
}

TEST(PitcherRecordTest, RankingsBreakTiesOnOuts) {
    PitcherRecord longer = Pitcher(1, 27, 3, 5);
    PitcherRecord shorter = Pitcher(2, 9, 1, 5);
    // Both averages are 3.0 (3 * 27 / 27 and 1 * 27 / 9), so the outs decide. A negative result
    // places the first argument ahead, here the one with 27 outs.
    EXPECT_LT(PitcherRecord::CompareByERA(longer, shorter), 0);
    EXPECT_LT(PitcherRecord::CompareByPStrikeOut(longer, shorter), 0);
    EXPECT_GT(PitcherRecord::CompareByPStrikeOut(shorter, longer), 0);
    EXPECT_LT(PitcherRecord::CompareByOuts(longer, shorter), 0);
    PitcherRecord better = Pitcher(3, 27, 0);
    EXPECT_LT(PitcherRecord::CompareByERA(better, longer), 0);
    // This ranking follows the number given to SetGamePlay, lower first, although the outs have
    // not changed.
    shorter.SetGamePlay(2);
    longer.SetGamePlay(1);
    EXPECT_LT(PitcherRecord::CompareByPotision(longer, shorter), 0);
}

TEST(StreakValueTest, RenewGrowsTheRunAndBreakEndsIt) {
    // The first number is the current run, the second the longest one.
    Value value(3, 5);
    EXPECT_TRUE(value.Renew(1));
    EXPECT_EQ(value, Value(4, 5));
    EXPECT_FALSE(value.Renew(0));
    // The argument is not the step: any of the positive values here grows the run by one. From 4,
    // Renew(3) gives 5 and Renew(1) gives 6, which passes the old maximum of 5 and raises it too.
    // Renew(0) changed nothing and returned false.
    EXPECT_TRUE(value.Renew(3));
    EXPECT_TRUE(value.Renew(1));
    EXPECT_EQ(value, Value(6, 6));
    EXPECT_TRUE(value.Break());
    EXPECT_EQ(value, Value(0, 6));
    // The run is already zero, so there is nothing to end. The maximum of 6 survives both calls.
    EXPECT_FALSE(value.Break());
    EXPECT_EQ(value.ToString(), "0, Max(6)");
    // These comparisons are ascending, the smaller value giving a negative result: 2 is below 3 by
    // maximum, but 9 is above 0 by current run.
    EXPECT_LT(Value::CompareByMaxinum(Value(9, 2), Value(0, 3)), 0);
    EXPECT_GT(Value::CompareByOngoing(Value(9, 2), Value(0, 3)), 0);
}

TEST(StreakRecordTest, LastValueCloneTakesTheCurrentRun) {
    StreakRecord record(7, 1);
    record.SetRecord(StreakRecord::Type::Bat_Hit, Value(2, 7));
    // With true, the current run of 2 becomes the maximum as well, so the 7 is dropped. With false
    // both numbers are copied.
    EXPECT_EQ(record.Clone(true).GetRecord(StreakRecord::Type::Bat_Hit), Value(2, 2));
    EXPECT_EQ(record.Clone(false).GetRecord(StreakRecord::Type::Bat_Hit), Value(2, 7));
    EXPECT_EQ(record.Item(10), Value());
    record.Reset();
    EXPECT_EQ(record.GetRecord(StreakRecord::Type::Bat_Hit), Value());
}

TEST(TotalRecordTest, ReadsNothingWithoutRecords) {
    // Neither a batter nor a pitcher record is set, and the getters must answer zero without one.
    TotalRecord total(9, 7, 1);
    EXPECT_EQ(total.GetRecord(BType::Bat), 0);
    EXPECT_EQ(total.AB(), 0);
    EXPECT_FLOAT_EQ(total.AVG(), 0.0f);
    EXPECT_FLOAT_EQ(total.OPS(), 0.0f);
    EXPECT_FLOAT_EQ(total.ERA(), 0.0f);
    EXPECT_EQ(total.InningString(), "0");
}

TEST(TotalRecordTest, ReadsTheGameRecordsItViews) {
    auto batter = std::make_shared<BatterRecord>(1, 7);
    // 5 appearances less 1 walk are 4 at-bats. The single and the homer make 2 hits and 1 + 4 = 5
    // bases, so the average is 2 / 4, slugging 5 / 4 and on-base (2 + 1) / 5.
    batter->SetItem(int(BType::Bat), 5);
    batter->SetItem(int(BType::Balls), 1);
    batter->SetItem(int(BType::Hit1), 1);
    batter->SetItem(int(BType::Homerun), 1);
    TotalRecord total(9, 7, 1);
    total.SetReocrd(batter, nullptr);
    EXPECT_EQ(total.AB(), 4);
    EXPECT_FLOAT_EQ(total.AVG(), 0.5f);
    EXPECT_FLOAT_EQ(total.SLG(), 5.0f / 4.0f);
    EXPECT_FLOAT_EQ(total.OBP(), 3.0f / 5.0f);
    // Changed after it was handed over: the total must read through the shared record, not keep
    // sums of its own.
    batter->SetItem(int(BType::Hit2), 1);
    EXPECT_EQ(total.HIT(), 3);
    total.Reset();
    EXPECT_TRUE(total.batters.empty());
}

TEST(TeamRecordTest, StreaksOnlyForAFollowedSide) {
    TeamRecord other(2, false);
    // A side created with false never gets streak storage. Making and copying return null,
    // gathering returns false, and the optional stays empty, so callers must check the result.
    EXPECT_EQ(other.MakeStreakRecord(7, 2), nullptr);
    EXPECT_EQ(other.CopyStreakRecord(StreakRecord(7, 2), false), nullptr);
    TeamRecord::List<IRecord> records;
    EXPECT_FALSE(other.GatherStreakLineupRecord(records));
    EXPECT_FALSE(other.streakRecords.has_value());
    TeamRecord user(1, true);
    auto made = user.MakeStreakRecord(7, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(user.MakeStreakRecord(7, 1), made);
    StreakRecord source(7, 1);
    source.SetRecord(StreakRecord::Type::Game_Hit, Value(2, 7));
    // The copy goes into the record already held for the player, so the pointer is the same, and
    // true cuts the source's 2 of 7 down to 2 of 2.
    EXPECT_EQ(user.CopyStreakRecord(source, true), made);
    EXPECT_EQ(made->GetRecord(StreakRecord::Type::Game_Hit), Value(2, 2));
}

TEST(TeamRecordTest, MakeFindInsertAndRemoveKeepOneRecordPerPlayer) {
    TeamRecord team(1, false);
    auto first = team.MakeBatterRecord(7);
    // A record made on demand carries no owner, although the team belongs to user 1.
    EXPECT_EQ(first->userID, 0);
    EXPECT_EQ(team.MakeBatterRecord(7), first);
    EXPECT_EQ(team.FindBatterRecord(0), nullptr);
    // With true the new record replaces the one held for player 7. The test still holds the old
    // one, so its address cannot be reused and the pointer comparison is sound.
    team.InsertBatterRecord(std::make_shared<BatterRecord>(1, 7), true);
    ASSERT_EQ(team.batterRecords.size(), 1u);
    EXPECT_NE(team.FindBatterRecord(7), first);
    team.InsertBatterRecord(std::make_shared<BatterRecord>(1, 8), false);
    team.RemoveBatterRecord(7);
    EXPECT_EQ(team.FindBatterRecord(7), nullptr);
    TeamRecord::List<BatterRecord> shared, clones;
    // With false the list shares the team's records; with true it gets clones, which can be
    // changed without touching the team.
    team.GatherBatterRecord(shared, false);
    team.GatherBatterRecord(clones, true);
    EXPECT_EQ(shared[0], team.FindBatterRecord(8));
    EXPECT_NE(clones[0], team.FindBatterRecord(8));
    TeamRecord::List<IRecord> records;
    EXPECT_TRUE(team.GatherBatterLineupRecord(records));
    EXPECT_EQ(records[0]->recordType(), RecordType::Batter);
}

TEST(TeamRecordTest, AddSumsIntoTheHeldRecord) {
    TeamRecord team(1, false);
    auto held = team.AddPitcherRecord(Pitcher(7, 6, 1));
    // Player 7 is held already, so these 3 outs join the 6 in the same object, giving 9. Player 8
    // gets a record of its own, and the team sum is 9 + 18 = 27.
    EXPECT_EQ(team.AddPitcherRecord(Pitcher(7, 3, 0)), held);
    team.AddPitcherRecord(Pitcher(8, 18, 2));
    EXPECT_EQ(held->GetRecord(PType::Outs), 9);
    PitcherRecord sums = team.GetTeamPitcherRecord();
    EXPECT_EQ(sums.userID, 1);
    EXPECT_EQ(sums.playerTID, 0);
    EXPECT_EQ(sums.GetRecord(PType::Outs), 27);
    EXPECT_EQ(sums.GetRecord(PType::Game), 3);
    TeamTotalRecord totals(1);
    totals.Add(team);
    // Totals accumulate and do not recognise a team added before: 3 runs twice make 6.
    totals.Add(team);
    EXPECT_EQ(totals.pitcherRecords.GetRecord(PType::PRuns), 6);
    totals.Reset();
    EXPECT_EQ(totals.pitcherRecords.GetRecord(PType::PRuns), 0);
}

TEST(TeamRecordTest, NoPitchersSumToZero) {
    PitcherRecord sums = TeamRecord(1, true).GetTeamPitcherRecord();
    for (int i = 0; i < PitcherRecord::kCount; ++i) EXPECT_EQ(sums.Item(i), 0);
}

}  // namespace
