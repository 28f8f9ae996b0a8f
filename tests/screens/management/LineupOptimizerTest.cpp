/*
 * Checks how LineupOptimizer picks batters, assigns fielding positions and chooses pitchers, using
 * small leagues whose stats make one answer correct. The fixture loads the cards, each test writes
 * the stats that should decide its picks, and the results are read back by batting slot or by
 * result order. Batter selection takes cards out of the pool it is given, so the tests check the
 * leftover pool as well as the lineup. Position and pitcher selection return an empty optional
 * when given too few players.
 */
#include <gtest/gtest.h>

#include "screens/management/LineupOptimizer.h"
#include "tests/screens/management/LineupFixture.h"

namespace {

class LineupOptimizerTest : public LineupFixture {
  protected:
    // The player table must be loaded before the cards are built, and the tests set stats only
    // after both. This gives batters 1 to 12 and pitchers 1001 to 1003.
    void SetUp() override {
        LoadPlayers(12, 3);
        BuildCards();
    }
    static LineupOptimizer::Cards Batters(int count) {
        LineupOptimizer::Cards cards;
        for (int id = 1; id <= count; ++id) cards.push_back(Card(id));
        return cards;
    }
    static int Id(const OptimizerData& d) { return d.playerBase->playerTID(); }
    // Finds an entry by batting slot, because the result's own order need not follow the slots.
    // The pointer refers into the given entries and is valid only while they live; it is null when
    // no entry has that slot.
    static const OptimizerData* AtSlot(const LineupOptimizer::Entries& entries, int slot) {
        for (const OptimizerData& d : entries)
            if (d.lineupIndex == slot) return &d;
        return nullptr;
    }
};

TEST_F(LineupOptimizerTest, TheBestHitterAndRunnerBatsFourthAndTheNextRunnerLeadsOff) {
    // Power, sense and contact rise with the id while batting eye falls, so the criteria pull in
    // opposite directions: 9 and 8 lead on power and sense, 1 and 2 on eye.
    for (int id = 1; id <= 9; ++id) {
        SetStat(id, PlayerStat::B_Power, id);
        SetStat(id, PlayerStat::R_Sense, id);
        SetStat(id, PlayerStat::B_BattingEye, 20 - id);
        SetStat(id, PlayerStat::B_Contact, 30 + id);
    }
    LineupOptimizer::Cards pool = Batters(9);
    std::optional<LineupOptimizer::Entries> lineup = LineupOptimizer::GetBatterOptimize(pool);
    ASSERT_TRUE(lineup);
    ASSERT_EQ(lineup->size(), 9u);
    EXPECT_TRUE(pool.empty());
    EXPECT_EQ(Id(*AtSlot(*lineup, 3)), 9);
    EXPECT_EQ(Id(*AtSlot(*lineup, 0)), 8);
    EXPECT_EQ(Id(*AtSlot(*lineup, 1)), 1);
    EXPECT_EQ(Id(*AtSlot(*lineup, 2)), 2);
    // Contact orders the remaining batters, so slots 4 to 7 hold 7, 6, 5 and 4.
    for (int slot = 4; slot < 8; ++slot) EXPECT_EQ(Id(*AtSlot(*lineup, slot)), 11 - slot) << slot;
    // The last one left sits on the bench.
    EXPECT_EQ(Id(*AtSlot(*lineup, 8)), 3);
    EXPECT_EQ(AtSlot(*lineup, 8)->position, PlayerPosition::ePP_SubB);
}

TEST_F(LineupOptimizerTest, WithMoreThanNineTheBenchIsThePowerLeftAfterEightChoices) {
    for (int id = 1; id <= 12; ++id) SetStat(id, PlayerStat::B_Contact, id);
    SetStat(1, PlayerStat::B_Power, 90);  // bats fourth
    SetStat(2, PlayerStat::B_Power, 80);  // nobody's choice for one to eight: the bench
    SetStat(3, PlayerStat::R_Sense, 70);  // leads off
    SetStat(4, PlayerStat::B_BattingEye, 60);
    SetStat(5, PlayerStat::B_BattingEye, 50);
    SetStat(2, PlayerStat::B_Contact, 0);
    LineupOptimizer::Cards pool = Batters(12);
    std::optional<LineupOptimizer::Entries> lineup = LineupOptimizer::GetBatterOptimize(pool);
    ASSERT_TRUE(lineup);
    EXPECT_EQ(Id(*AtSlot(*lineup, 3)), 1);
    EXPECT_EQ(Id(*AtSlot(*lineup, 0)), 3);
    EXPECT_EQ(Id(*AtSlot(*lineup, 1)), 4);
    EXPECT_EQ(Id(*AtSlot(*lineup, 2)), 5);
    // Contact equals the id for these players, so slots 4 to 7 hold 12, 11, 10 and 9.
    for (int slot = 4; slot < 8; ++slot) EXPECT_EQ(Id(*AtSlot(*lineup, slot)), 16 - slot) << slot;
    EXPECT_EQ(Id(*AtSlot(*lineup, 8)), 2);
    // Nine of the twelve were taken; 6, 7 and 8 stay in the caller's pool.
    ASSERT_EQ(pool.size(), 3u);
}

TEST_F(LineupOptimizerTest, PositionsComeInTheFixedOrderWhateverTheBattingOrder) {
    LineupOptimizer::Entries entries;
    for (int slot = 0; slot < 9; ++slot) entries.emplace_back(Card(slot + 1), PlayerPosition::None, slot);
    // Two stats each decide two positions, and the earlier position takes the better player. On
    // throwing, 5 with 90 gets right field and 8 with 80 gets third; on defence, 1 gets shortstop
    // and 3 left field.
    SetStat(7, PlayerStat::B_Catcher, 90);
    SetStat(2, PlayerStat::R_Sense, 90);
    SetStat(5, PlayerStat::D_Throw, 90);
    SetStat(1, PlayerStat::D_Defense, 90);
    SetStat(8, PlayerStat::D_Throw, 80);
    SetStat(3, PlayerStat::D_Defense, 80);
    SetStat(6, PlayerStat::B_Power, 90);
    std::optional<LineupOptimizer::Entries> placed = LineupOptimizer::GetPositionOptimizer(entries);
    ASSERT_TRUE(placed);
    const PlayerPosition order[] = {PlayerPosition::ePP_C,  PlayerPosition::ePP_CF, PlayerPosition::ePP_RF,
                                    PlayerPosition::ePP_SS, PlayerPosition::ePP_3B, PlayerPosition::ePP_LF,
                                    PlayerPosition::ePP_1B, PlayerPosition::ePP_2B, PlayerPosition::ePP_SubB};
    const int ids[] = {7, 2, 5, 1, 8, 3, 6, 4, 9};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ((*placed)[i].position, order[i]) << i;
        EXPECT_EQ(Id((*placed)[i]), ids[i]) << i;
        EXPECT_EQ((*placed)[i].lineupIndex, ids[i] - 1) << "keeps its batting slot";
    }
    // Nine entries are required, so dropping one yields no result.
    LineupOptimizer::Entries eight(placed->begin(), placed->begin() + 8);
    EXPECT_FALSE(LineupOptimizer::GetPositionOptimizer(eight));
}

TEST_F(LineupOptimizerTest, EqualPitchersStartByTheHigherId) {
    for (int id = 1001; id <= 1003; ++id) SetPitching(id, 50);
    // The pool is deliberately out of id order, so input order cannot explain the result.
    LineupOptimizer::Cards pool{Card(1001), Card(1003), Card(1002)};
    std::optional<LineupOptimizer::Entries> staff = LineupOptimizer::GetPitcherOptimizer(pool);
    ASSERT_TRUE(staff);
    EXPECT_EQ(Id((*staff)[0]), 1003);
    EXPECT_EQ((*staff)[0].position, PlayerPosition::ePP_P);
    EXPECT_EQ((*staff)[0].lineupIndex, 0);
    EXPECT_EQ(Id((*staff)[1]), 1002);
    EXPECT_EQ((*staff)[1].position, PlayerPosition::ePP_SubP);
    EXPECT_EQ((*staff)[1].lineupIndex, 1);
    // A higher pitching value outranks the id: 1001 with 60 now starts ahead of 1003 with 50.
    SetPitching(1001, 60);
    LineupOptimizer::Cards again{Card(1001), Card(1003)};
    EXPECT_EQ(Id((*LineupOptimizer::GetPitcherOptimizer(again))[0]), 1001);
    // A staff needs both a starter and a substitute, so a single pitcher yields no result.
    LineupOptimizer::Cards one{Card(1002)};
    EXPECT_FALSE(LineupOptimizer::GetPitcherOptimizer(one));
}

}  // namespace
