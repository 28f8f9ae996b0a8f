/*
 * Covers the defence constants, the default and added defender lists and the computer's play odds.
 * Texts are generated or written inline, loaded into the table singletons and read back by index
 * or enum. A failed lookup returns 0 and logs the name of the enum member asked for. The tables
 * differ in what they do with a wrong number of cells or rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AIPlayTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/DefaultDefenderTBL.h"

namespace {

// Gives n equal rows, each ended by a newline, for tables where the number of rows is what counts.
std::string Lines(int n, const char* value) {
    std::string text;
    for (int i = 0; i < n; ++i) text += std::string(value) + "\n";
    return text;
}

class DefenceTables : public TableFixture {};

TEST_F(DefenceTables, ACellPastTheLastDefenceConstantIsRefused) {
    std::string row;
    // Cell i holds the value i, so a lookup must return its own index. The table has 128
    // constants, 0 to 127; cells 128 and 129 are refused with one log line each, and the load
    // still succeeds.
    for (int i = 0; i < 130; ++i) row += (i ? "," : "") + std::to_string(i);
    engine::Resources::AddText("TBL/Machanism/AIDefenseConst", row + "\n9,9\n");
    engine::LogCapture log;
    ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
    EXPECT_EQ(log.Count("[TBL] AIDefenseConstTBL(128) : data("), 2);
    EXPECT_EQ(AIDefenseConstTBL::GetData(AIDefenseConstantsType::INFIELDFLY_CALL_TIME), 127.0f);
    EXPECT_EQ(AIDefenseConstTBL::GetData(51), 51.0f);
    EXPECT_EQ(AIDefenseConstTBL::GetData(128), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] AIDefenseConstTBL(128) : type(Max) find failed!"));
    AIDefenseConstTBL::Inst().Destroy();
    // Destroy leaves these constants in place, unlike the row lists of other tables.
    EXPECT_EQ(AIDefenseConstTBL::GetData(51), 51.0f);
}

TEST_F(DefenceTables, DefenderListsNeedTheirExactRowCount) {
    engine::Resources::AddText("TBL/Machanism/DefaultDefender", Lines(27, "1.5"));
    // 46 rows are just what AddDefender needs, so 45 is the last valid index. The 27 rows above
    // are a wrong count for DefaultDefender, which then keeps none of them.
    engine::Resources::AddText("TBL/Machanism/AddDefender", Lines(46, "-2"));
    engine::LogCapture log;
    EXPECT_FALSE(DefaultDefenderTBL::Inst().Initialize());
    EXPECT_EQ(DefaultDefenderTBL::GetData(DefaultDefenderData::SpeedSafeZone), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] DefaultDefenderTBL(0) : rule(SpeedSafeZone) find failed!"));
    ASSERT_TRUE(AddDefenderTBL::Inst().Initialize());
    EXPECT_EQ(AddDefenderTBL::GetData(45), -2.0f);
    EXPECT_EQ(AddDefenderTBL::GetData(46), 0.0f);
    EXPECT_EQ(AddDefenderTBL::Inst().ToString(), "AddDefenderTBL(46)");
    AddDefenderTBL::Inst().Destroy();
    EXPECT_EQ(AddDefenderTBL::Inst().ToString(), "AddDefenderTBL(0)");
}

TEST_F(DefenceTables, ComputerOddsReadTheCurrentLevel) {
    // A row is one kind of play and a column one game level. Normal reads the third cell, so row 2
    // gives 30; VeryHard reads the fifth, so row 1 gives 5. The row starting with x is skipped and
    // its play type later reads 0.
    engine::Resources::AddText("TBL/KQ/AIPlay", "1,2,3,4,5\n10,20,30,40,50\nx,1,1,1,1\n");
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(AIPlayTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains("row skipped"));
    EXPECT_EQ(AIPlayTBL::Inst().ToString(), "AIPlayTBL(2)");
    EXPECT_EQ(AIPlayTBL::gameLevel(), GameLevel::Normal);
    EXPECT_EQ(AIPlayTBL::GetData(AIPlayType::PITCHING_RELEASE_NORMAL), 30.0f);
    AIPlayTBL::SetGameLevel(static_cast<int>(GameLevel::VeryHard));
    EXPECT_EQ(AIPlayTBL::GetData(0), 5.0f);
    EXPECT_EQ(AIPlayTBL::GetData(2), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] AIPlayTBL(2) : VeryHard rule(PITCHING_RELEASE_NICE) find failed!"));
    // The level is static and would carry over into later tests, so it is put back to Normal.
    AIPlayTBL::SetGameLevel(static_cast<int>(GameLevel::Normal));
}

}  // namespace
