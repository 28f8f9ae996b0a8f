/*
 * Checks the tables that describe players: definitions, levels, stats, abilities, pitches, skills,
 * kinds, positions and common constants. Several of them write into one shared store,
 * PlayerDataManager, where a level row gathers columns from more than one file, so load order and
 * Destroy matter. Load registers a text, remembers the table for TearDown and returns the result
 * of Initialize. Many tests expect a failed load and then check that the good rows were kept and
 * the bad ones logged.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "model/PlayerAbilityTBL.h"
#include "model/PlayerBatterStatTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/PlayerDataManager.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionTBL.h"
#include "tables/PlayerKindTBL.h"
#include "tables/PlayerLevelTBL.h"
#include "tables/PlayerPitchInfoTBL.h"
#include "tables/PlayerPitcherStatTBL.h"
#include "tables/PlayerSkillGroupTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/TableAdapter.h"

namespace {

// Each test loads its own rows; the definition store starts and ends empty.
class PlayerTablesTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        PlayerDataManager::Inst().Destory();
    }
    // Empties the shared store and then the tables this test loaded, before the base fixture goes
    // down. Rows left in the store would look like repeated rows to the next test.
    void TearDown() override {
        PlayerDataManager::Inst().Destory();
        for (ITable* table : tables_) table->Destroy();
        TableFixture::TearDown();
    }
    // The table is remembered before it is initialized, so a load that fails halfway is cleaned up
    // as well. Nothing is emptied beforehand: rows from an earlier load in the same test stay in
    // the store.
    template <typename Table>
    bool Load(const char* asset, const char* text) {
        engine::Resources::AddText(asset, text);
        tables_.push_back(&AsITable(Table::Inst()));
        return Table::Inst().Initialize();
    }
    // Reads the shared store rather than a table, so the row shows what all loaded files have
    // written to it. The result is null for an unknown level.
    static const PlayerLevelData* Level(int tid, int level) {
        return PlayerDataManager::Inst().GetLevelData(tid, level);
    }

  private:
    // Points to singletons that outlive the fixture; they are emptied in TearDown but not deleted.
    std::vector<ITable*> tables_;
};

TEST_F(PlayerTablesTest, PlayerRowsFillDefinitionsByName) {
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(Load<PlayerTBL>("TBL/KQ/Player",
                                 "7,memo,3,2,Pitcher,0,3,100,101,0,0,55,0,0,7,12,29,188,90,VeryFast\n"
                                 "8,memo,1,1,2,4,0,102,103,0,0,0,0,0,0,0,0,0,0,Slow\n"
                                 "9,memo,1,1,Catcher,4,0,102,103,0,0,0,0,0,0,0,0,0,0,Slow\n"));
    auto pitcher = PlayerTBL::GetData(7);
    ASSERT_TRUE(pitcher);
    EXPECT_EQ(pitcher->positionType, PositionType::Pitcher);
    EXPECT_EQ(pitcher->swingSpeed, PlayerData::SwingSpeed::VeryFast);
    EXPECT_EQ(pitcher->kind, 3);
    EXPECT_EQ(pitcher->job, 12);
    EXPECT_EQ(pitcher->weight, 90);
    EXPECT_TRUE(pitcher->IsNeedItem());
    EXPECT_EQ(PlayerTBL::GetData(8)->positionType, PositionType::Batter);
    EXPECT_FALSE(PlayerTBL::GetData(8)->IsNeedItem());
    EXPECT_EQ(PlayerTBL::GetData(9), nullptr);  // bad position type: row skipped
    EXPECT_EQ(PlayerTBL::Inst().ToString(), "PlayerTBL(2)");
}

TEST_F(PlayerTablesTest, LookupsOfUnknownPlayersAndLevelsCreateNothing) {
    ASSERT_TRUE(
        Load<PlayerLevelTBL>("TBL/KQ/PlayerLevel", "5,1,m,10,0,0,0,0,0,0,0,0\n5,2,m,0,0,0,0,0,0,0,0,0\n"));
    // These lookups come first on purpose: had they created entries, the highest level would
    // become 3 and player 6 would join the id list.
    EXPECT_EQ(PlayerDataManager::Inst().GetData(6), nullptr);
    EXPECT_EQ(Level(5, 3), nullptr);
    EXPECT_EQ(PlayerDataManager::Inst().GetData(5)->GetMaxLevel(), 2);
    EXPECT_EQ(PlayerDataManager::Inst().GetTIDList(), std::vector<int>{5});
    engine::LogCapture log;
    // Levels start at 1, so asking for level 0 is logged as an error besides returning null.
    EXPECT_EQ(Level(5, 0), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[CRITICAL] <color=yellow> Player Level 0</color>"));
}

TEST_F(PlayerTablesTest, UseCountsRunPerPlayerAndRestartWhenInterrupted) {
    // The use count of a level is the sum of the need counts of the levels before it: level 2 has
    // 10 and level 3 has 10 + 20 = 30. The sum runs along the file and restarts when the player
    // changes. Level 4 of player 1 follows a row of player 2, so it gets 0 and not 60. The rows of
    // a player must stand together for the sums to be right.
    ASSERT_TRUE(Load<PlayerLevelTBL>("TBL/KQ/PlayerLevel",
                                     "1,1,m,10,0,500,801,2,0,0,0,0\n1,2,m,20,0,0,0,0,0,0,0,0\n"
                                     "1,3,m,30,0,0,0,0,0,0,0,0\n2,1,m,15,0,0,0,0,0,0,0,0\n"
                                     "1,4,m,40,0,0,0,0,0,0,0,0\n"));
    EXPECT_EQ(Level(1, 1)->upgrade_use_count, 0);
    EXPECT_EQ(Level(1, 2)->upgrade_use_count, 10);
    EXPECT_EQ(Level(1, 3)->upgrade_use_count, 30);
    EXPECT_EQ(Level(2, 1)->upgrade_use_count, 0);
    EXPECT_EQ(Level(1, 4)->upgrade_use_count, 0);
    EXPECT_EQ(Level(1, 1)->upgrade_money_count, 500);
    EXPECT_EQ(Level(1, 1)->upgrade_item_ID[0], 801);
    EXPECT_EQ(Level(1, 1)->upgrade_item_count[0], 2);
}

TEST_F(PlayerTablesTest, RepeatedPairsAreFoundInAFileOutOfOrder) {
    engine::LogCapture log;
    // The repeats are not next to each other: player 1 level 3 stands in rows 2 and 4, player 2
    // level 1 in rows 1 and 5. Comparing a row with the one before it would miss both.
    EXPECT_FALSE(Load<PlayerLevelTBL>("TBL/KQ/PlayerLevel",
                                      "2,1,m,10,0,0,0,0,0,0,0,0\n1,3,m,20,0,0,0,0,0,0,0,0\n"
                                      "1,2,m,30,0,0,0,0,0,0,0,0\n1,3,m,40,0,0,0,0,0,0,0,0\n"
                                      "2,1,m,50,0,0,0,0,0,0,0,0\n"));
    EXPECT_TRUE(
        log.Contains("TBL/KQ/PlayerLevel row 4 column 1: player 1 level 3 is defined twice; row skipped"));
    EXPECT_TRUE(
        log.Contains("TBL/KQ/PlayerLevel row 5 column 1: player 2 level 1 is defined twice; row skipped"));
    EXPECT_EQ(PlayerLevelTBL::Inst().ToString(), "PlayerLevelTBL(3)");
    EXPECT_EQ(Level(1, 2)->upgrade_need_count, 30);
    // The first row of a pair wins, so the need count is 20 and not the 40 of the repeat.
    EXPECT_EQ(Level(1, 3)->upgrade_need_count, 20);
}

TEST_F(PlayerTablesTest, RepeatedPairsLevelZeroAndBadAbilitySlotsAreSkippedNamingTheRow) {
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(Load<PlayerLevelTBL>("TBL/KQ/PlayerLevel",
                                      "1,1,m,10,0,0,0,0,0,0,0,0\n1,0,m,20,0,0,0,0,0,0,0,0\n"
                                      "1,1,m,99,0,0,0,0,0,0,0,0\n"));
    // Level 0 is refused at loading, which fits the lookup, where it is an error too.
    EXPECT_TRUE(log.Contains("TBL/KQ/PlayerLevel row 2 column 1: level 0 is no level; row skipped"));
    EXPECT_TRUE(
        log.Contains("TBL/KQ/PlayerLevel row 3 column 1: player 1 level 1 is defined twice; row skipped"));
    EXPECT_EQ(Level(1, 1)->upgrade_need_count, 10);
    EXPECT_EQ(PlayerLevelTBL::Inst().ToString(), "PlayerLevelTBL(1)");

    // Unlike the level table, this one reports success although two of its rows are bad, so the
    // log is the place where they show.
    ASSERT_TRUE(Load<PlayerAbilityTBL>("TBL/KQ/PlayerAbility",
                                       "4,1,1,GOOD,900\n4,2,3,WEAK,901\n4,1,4,BAD,902\n4,3,1,ODD,903\n"));
    EXPECT_TRUE(log.Contains("TBL/KQ/PlayerAbility row 3 column 2: slot 4 is outside 1 to 3; row skipped"));
    EXPECT_TRUE(log.Contains("[Invalid Data] DataType : 0, playerTID : 4 "));
    const AbilityData* ability = PlayerAbilityTBL::GetData(4);
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->goodArray[0].iconName, "GOOD");
    // Type 1 rows go to the good abilities and type 2 rows to the weak ones. Slots count from 1 in
    // the file and from 0 in the array, so slot 3 lands at index 2 while count keeps the 3.
    EXPECT_EQ(ability->weakArray[2].count, 3);
    EXPECT_EQ(ability->weakArray[2].desc, 901);
    EXPECT_EQ(PlayerAbilityTBL::GetData(5), nullptr);
}

TEST_F(PlayerTablesTest, StatTablesFillTheirColumnsOfTheLevelRow) {
    // Both stat files write to level 2 of player 3, the batter file first. Level 1 has a batter
    // row alone, so it shows that file's columns unmixed.
    ASSERT_TRUE(Load<PlayerBatterStatTBL>("TBL/KQ/PlayerBatterStat",
                                          "3,1,bat,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,4,3\n"
                                          "3,2,bat,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,4,3\n"));
    ASSERT_TRUE(Load<PlayerPitcherStatTBL>("TBL/KQ/PlayerPitcherStat",
                                           "3,2,pit,50,60,70,80,90,40,45,100,5,6,7,8,9,10\n"));
    using D = PlayerDetailStat;
    const PlayerLevelData* batter = Level(3, 1);
    EXPECT_EQ(batter->detailStats[static_cast<int>(D::B_Lead)], 10);
    EXPECT_EQ(batter->detailStats[static_cast<int>(D::R_Speed)], 11);
    EXPECT_EQ(batter->detailStats[static_cast<int>(D::B_StealSense)], 12);
    EXPECT_EQ(batter->detailStats[static_cast<int>(D::D_THROW_BALANCE)], 16);
    EXPECT_EQ(batter->detailStats[static_cast<int>(D::R_StaminaBase)], 17);
    // The batter file has no column for this stat, so it stays 0.
    EXPECT_EQ(batter->detailStats[static_cast<int>(D::P_Command_Normal)], 0);
    EXPECT_EQ(batter->stamina.value[1], 3);

    const PlayerLevelData* pitcher = Level(3, 2);
    // The pitcher row replaces all the detail stats: the batter values 10, 11 and 12, written to
    // this level before, are gone. Its first eight numbers land at indices 11 to 18 in a different
    // order, with 50 at index 17 and 100 at index 18.
    const int details[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 45, 60, 70, 80, 90, 50, 100};
    for (int d = 0; d < 19; ++d) EXPECT_EQ(pitcher->detailStats[d], details[d]) << d;
    // The numbers 5 to 10 of the pitcher row fill every place but index 1, where the 3 from the
    // batter row remains.
    EXPECT_EQ(pitcher->stamina.value, (std::array<int, 7>{5, 3, 6, 7, 8, 9, 10}));  // swing kept
    EXPECT_EQ(pitcher->memo, "pit");  // the file loaded last names the level
    EXPECT_EQ(batter->memo, "bat");
}

TEST_F(PlayerTablesTest, PitchRowsBuildTheRepertoireAndRefuseRepeats) {
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(Load<PlayerPitchInfoTBL>("TBL/KQ/PlayerPitchInfo",
                                          "3,1,m,1101,60,61,62,50\n3,1,m,1105,55,56,57,70\n"
                                          "3,1,m,1101,1,1,1,1\n3,1,m,0,1,1,1,1\n"));
    const PlayerLevelData* row = Level(3, 1);
    ASSERT_EQ(row->ballStat.size(), 2u);
    EXPECT_EQ(row->ballStat[1].pitchTID, 1105);
    EXPECT_EQ(row->GetPitchStat(1101)->control(), 60);
    // Pitch 0 was not stored, so looking it up gives null rather than an empty entry.
    EXPECT_EQ(row->GetPitchStat(0), nullptr);
    EXPECT_TRUE(log.Contains("row 3 column 3: pitch 1101 is given twice for player 3 level 1"));
    EXPECT_TRUE(log.Contains("row 4 column 3: pitch 0 is no pitch id"));
}

TEST_F(PlayerTablesTest, DestroyEmptiesTheColumnsATableFilledSoAReloadRepeatsNothing) {
    const char* pitches = "3,1,m,1101,60,61,62,50\n3,1,m,1105,55,56,57,70\n";
    ASSERT_TRUE(Load<PlayerPitchInfoTBL>("TBL/KQ/PlayerPitchInfo", pitches));
    ASSERT_TRUE(Load<PlayerLevelTBL>("TBL/KQ/PlayerLevel", "3,1,m,5,1,100,0,0,0,0,0,0\n"));
    // Destroy clears the columns that this table filled and nothing else. The repertoire is
    // emptied, but the need count of 5 from the level file stays until that table is destroyed
    // too. The level row itself remains, so Level still returns it.
    PlayerPitchInfoTBL::Inst().Destroy();
    EXPECT_TRUE(Level(3, 1)->ballStat.empty());
    EXPECT_EQ(Level(3, 1)->upgrade_need_count, 5);
    PlayerLevelTBL::Inst().Destroy();
    EXPECT_EQ(Level(3, 1)->upgrade_need_count, 0);
    engine::LogCapture log;
    // The text is still registered, so the table can load it again. Had the old pitches stayed in
    // the level row, both would now be refused as given twice.
    ASSERT_TRUE(PlayerPitchInfoTBL::Inst().Initialize());
    EXPECT_FALSE(log.Contains("given twice"));
    EXPECT_EQ(Level(3, 1)->ballStat.size(), 2u);
}

TEST_F(PlayerTablesTest, SkillGroupsReadTheLevelFromColumnTwo) {
    // Column 1 holds free text here, while the other level files keep the level there; reading the
    // level from it would fail on x.
    ASSERT_TRUE(Load<PlayerSkillGroupTBL>("TBL/KQ/PlayerSkillGroup", "3,x,2,5001,0,0,0,0,0,0,0,0,7\n"));
    // All ten skill places are kept, zeros included, so a skill's index is its place in the file.
    EXPECT_EQ(Level(3, 2)->skill, (std::vector<int>{5001, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
}

TEST_F(PlayerTablesTest, KindsAndPositions) {
    ASSERT_TRUE(Load<PlayerKindTBL>("TBL/KQ/PlayerKind", "1,Star,901,10,S,L,B,I,FX,1000,0.5,0.25,1\n"));
    const PlayerKindData* kind = PlayerKindTBL::GetData(1);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->smallCardBGFile, "S");
    EXPECT_EQ(kind->barCardGBFile, "B");
    EXPECT_FLOAT_EQ(kind->color.g, 0.25f);
    EXPECT_FLOAT_EQ(kind->color.a, 1.0f);
    engine::LogCapture log;
    EXPECT_EQ(PlayerKindTBL::GetData(2), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PlayerKindTBL(1) : player(2) is not exists!"));
    EXPECT_EQ(PlayerKindTBL::GetCount(), 1);

    ASSERT_TRUE(Load<PlayerDefinePositionTBL>("TBL/KQ/PlayerDefinePosition", "2,C,900042,900062\n"));
    EXPECT_EQ(PlayerDefinePositionTBL::GetData(PlayerPosition::ePP_C)->commonStrTID, 900062);
    // Positions can be asked for by plain number as well as by enum value; an unknown number gives
    // null and a log entry.
    EXPECT_EQ(PlayerDefinePositionTBL::GetData(3), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PlayerDefinePositionTBL(1) : pos(3) is not exists!"));
    struct Case {
        const char* text;
        PlayerPosition position;
    };
    // The spelling must match exactly: SB is known, but sb is not. Max is the answer for any text
    // without a position, DH among them, so callers have to check for it.
    const Case cases[] = {{"SB", PlayerPosition::ePP_SubB}, {"sb", PlayerPosition::Max},
                          {"1B", PlayerPosition::ePP_1B},   {"DH", PlayerPosition::Max},
                          {"SP", PlayerPosition::ePP_SubP}, {"P", PlayerPosition::ePP_P}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayerDefinePositionTBL::ParsePosition(c.text), c.position) << c.text;
    // None and Max count as batters as well, so a true result does not prove that the position is
    // a real one.
    EXPECT_TRUE(PlayerDefinePositionTBL::IsBatter(PlayerPosition::None));
    EXPECT_TRUE(PlayerDefinePositionTBL::IsBatter(PlayerPosition::Max));
    EXPECT_FALSE(PlayerDefinePositionTBL::IsBatter(PlayerPosition::ePP_SubP));
    EXPECT_FALSE(PlayerDefinePositionTBL::IsBatter(1));
}

TEST_F(PlayerTablesTest, PitchDefinitions) {
    // The three rows have the ball types 1, 0 and 2, so the fast-ball flag is tried with each of
    // them.
    ASSERT_TRUE(Load<PlayerDefinePitchTBL>("TBL/KQ/PlayerDefinePitch",
                                           "1101,four,1,2,1,1,1,1,0,1,2,2,0.2,0.1,0.1,0.1,0.8,0,A,0,700\n"
                                           "1205,slider,1,2,0,1,2,5,1,2,3,4,0.2,0.1,0.1,0.1,0.8,90,B,0,700\n"
                                           "1302,two,1,2,2,1,3,2,1,2,3,4,0.2,0.1,0.1,0.1,0.8,90,B,0,700\n"));
    const PlayerDefinePitch* four = PlayerDefinePitchTBL::GetData(1101);
    ASSERT_NE(four, nullptr);
    EXPECT_TRUE(four->isFastBall());
    EXPECT_FALSE(four->isPitchMove());
    const PlayerDefinePitch* slider = PlayerDefinePitchTBL::GetData(1205);
    EXPECT_FALSE(slider->isFastBall());
    EXPECT_EQ(slider->motionType(), MotionType::Side);
    EXPECT_EQ(slider->kindType(), KindType::_SLD);
    EXPECT_FALSE(PlayerDefinePitchTBL::GetData(1302)->isFastBall());  // ball type 2
    EXPECT_TRUE(PlayerDefinePitchTBL::GetData(1302)->isPitchMove());
    // A pitch stat made from nothing but the id can already tell the kind of its pitch.
    PlayerPitchStat pitch(1205);
    EXPECT_EQ(pitch.kindType(), KindType::_SLD);

    engine::LogCapture log;
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(0), nullptr);
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(-5), nullptr);
    // Checked before the unknown id is asked for, because that lookup adds a line to the same
    // capture.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(9999), nullptr);
    EXPECT_EQ(log.Count("PitchTID(9999) is not exists!"), 1);

    Terms terms;
    terms.SetHandType(HandType::Right);
    terms.SetKindType(KindType::_SLD);
    terms.SetMotionType(MotionType::Side);
    // The rows differ in kind, so right hand, slider and side motion fit 1205 alone. Changing the
    // motion to Over leaves hand and kind matching and still finds nothing.
    auto rows = PlayerDefinePitchTBL::GetDataByPitch(terms);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->TID, 1205);
    terms.SetMotionType(MotionType::Over);
    EXPECT_TRUE(PlayerDefinePitchTBL::GetDataByPitch(terms).empty());
    EXPECT_TRUE(log.Contains("PitchHand(Right), PitchKind(_SLD), PitchMotion(Over) is not exists!"));
}

TEST_F(PlayerTablesTest, CommonConstantsNeedExactlyTheirRows) {
    std::string rows;
    // Writes 23 lines whose value is half their index, so a constant read from the wrong line
    // gives a wrong number. Index 1 holds 0.5 and index 22 holds 11.
    for (int i = 0; i < 23; ++i) rows += std::to_string(i * 0.5) + "\n";
    ASSERT_TRUE(Load<DefaultCommonTBL>("TBL/Machanism/DefaultCommon", rows.c_str()));
    EXPECT_FLOAT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Min), 0.5f);
    EXPECT_FLOAT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Batting_Deceleration), 11.0f);
    // Indices run from 0 to 22, so 23 is just past the end and gives 0 instead of reading beyond
    // the rows.
    EXPECT_EQ(DefaultCommonTBL::GetData(23), 0.0f);
    // Two rows instead of 23 must fail the load. The earlier values must not survive that failure,
    // so a constant then reads 0.
    engine::Resources::AddText("TBL/Machanism/DefaultCommon", "1\n2\n");
    AssetLoader::UnLoadResc();
    EXPECT_FALSE(DefaultCommonTBL::Inst().Initialize());
    EXPECT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max), 0.0f);
}

}  // namespace
