/*
 * Checks when a scoreboard declares the game over, how runs add up across innings, and that a
 * clone no longer follows its source. The end rules run as a table: Board() turns each row into a
 * scoreboard, and IsGameEnd() gets the outs as an argument. The other tests start from Reset and
 * move on with AddScore and ChangeInning.
 */
#include <gtest/gtest.h>

#include "match/situation/GameScoreboard.h"
#include "match/situation/InningType.h"

namespace {

// limit is the last inning that may be played, and over is the expected answer. The name is
// printed when a row fails.
struct EndCase {
    const char* name;
    int limit;
    int inning;
    InningType half;
    int away;
    int home;
    int outs;
    bool over;
};

// Each scoreboard is built by putting the side's runs into its first inning.
GameScoreboard Board(const EndCase& c) {
    GameScoreboard board;
    board.Reset(1, c.limit);
    board.AddScore(c.away, InningType::Top);
    board.AddScore(c.home, InningType::Bottom);
    // The position is set after the scoring because AddScore books runs into the current inning.
    board.inning = c.inning;
    board.inningType = c.half;
    return board;
}

TEST(GameScoreboardTest, TheEndRulesOverScoreboards) {
    using I = InningType;
    // The rules apply from the ninth inning, or from the limit if that is shorter. A top half ends
    // the game at three outs with home ahead. A bottom half ends it at any out count once home
    // leads, and at three outs if away leads or the limit inning is level: 2-2 goes on after nine
    // with limit 12 but ends with limit 9.
    const EndCase cases[] = {
        {"eighth, home ahead, three outs", 12, 8, I::Bottom, 1, 3, 3, false},
        {"top of the ninth, home ahead, two outs", 12, 9, I::Top, 1, 3, 2, false},
        {"top of the ninth, home ahead, three outs", 12, 9, I::Top, 1, 3, 3, true},
        {"top of the ninth, home trails, three outs", 12, 9, I::Top, 3, 1, 3, false},
        {"top of the ninth, level, three outs", 12, 9, I::Top, 2, 2, 3, false},
        {"walk-off in the ninth", 12, 9, I::Bottom, 2, 3, 1, true},
        {"walk-off in extras", 12, 11, I::Bottom, 4, 5, 0, true},
        {"bottom of the ninth, away ahead, three outs", 12, 9, I::Bottom, 3, 2, 3, true},
        {"bottom of the ninth, away ahead, two outs", 12, 9, I::Bottom, 3, 2, 2, false},
        {"bottom of the ninth, level, three outs, limit 12", 12, 9, I::Bottom, 2, 2, 3, false},
        {"bottom of the twelfth, level, three outs", 12, 12, I::Bottom, 2, 2, 3, true},
        {"nine-inning limit, level after nine", 9, 9, I::Bottom, 2, 2, 3, true},
        {"limit 3, top of the third, home ahead", 3, 3, I::Top, 0, 1, 3, true},
        {"limit 3, bottom of the third, level", 3, 3, I::Bottom, 1, 1, 3, true},
        {"limit 3, bottom of the third, away ahead", 3, 3, I::Bottom, 2, 1, 3, true},
        {"limit 3, bottom of the second, away ahead", 3, 2, I::Bottom, 2, 1, 3, false},
        {"limit 5, walk-off in the fifth", 5, 5, I::Bottom, 1, 2, 0, true},
    };
    for (const EndCase& c : cases) EXPECT_EQ(Board(c).IsGameEnd(c.outs), c.over) << c.name;
}

TEST(GameScoreboardTest, RunsFollowTheInningScores) {
    GameScoreboard board;
    board.Reset(1, 9);
    board.AddScore(2, InningType::Top);
    board.AddScore(1, InningType::Top);
    // Two half-inning changes lead from the top of the first to the top of the second.
    board.ChangeInning();
    board.ChangeInning();
    board.AddScore(4, InningType::Top);
    EXPECT_EQ(board.awayScore(), 7);
    EXPECT_EQ(board.GetInningScore(1, InningType::Top), 3);
    EXPECT_EQ(board.GetInningScore(3, InningType::Top), 0);
    EXPECT_EQ(board.InningCount(), 2);
    // Setting replaces the 3 runs of the first inning with 1, so the total drops from 7 to 5.
    board.SetInningScore(1, InningType::Top, 1);
    EXPECT_EQ(board.awayScore(), 5);
    // Inning 0, an inning past the limit of 9 and a side of Max are all ignored, so the total
    // stays at 5.
    board.SetInningScore(0, InningType::Top, 9);
    board.SetInningScore(10, InningType::Top, 9);
    board.SetInningScore(2, InningType::Max, 9);
    EXPECT_EQ(board.awayScore(), 5);
    EXPECT_EQ(board.GetInningScore(1, InningType::Max), 0);
    EXPECT_EQ(board.GetInningScore(12, InningType::Top), 0);
}

TEST(GameScoreboardTest, ACloneIsIndependentOfItsSource) {
    GameScoreboard board;
    board.Reset(1, 12);
    board.AddScore(3, InningType::Top);
    board.awayRecord.AddHits(5);
    board.ChangeInning();
    std::unique_ptr<GameScoreboard> copy = board.Clone();
    // Only the source scores after the copy was taken, so the clone must still show 0 for home.
    board.AddScore(2, InningType::Bottom);
    EXPECT_EQ(copy->homeScore(), 0);
    EXPECT_EQ(copy->awayScore(), 3);
    EXPECT_EQ(copy->awayRecord.hits, 5);
    EXPECT_EQ(copy->inningType, InningType::Bottom);
    EXPECT_EQ(copy->inningLimit, 12);
}

TEST(BaseRecordTest, ResetKeepsTheRunsAndTheLongConstructorTakesBallsBeforeErrors) {
    BaseRecord record(4, 7, 2, 1);
    // The third argument, 2, lands in balls and the fourth, 1, in errors.
    EXPECT_EQ(record.balls, 2);
    EXPECT_EQ(record.errors, 1);
    record.Reset();
    EXPECT_EQ(record.runs, 4);
    EXPECT_EQ(record.hits + record.errors + record.balls, 0);
}

}  // namespace
