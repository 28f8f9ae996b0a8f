/*
 * Checks the defence motion tables: rule tables whose rows carry a variable number of conditions,
 * and info tables looked up by key. A text is registered, the table singleton initialised, then
 * its rows and the log are compared. In the tests with a bad row, a repeated key or a missing file
 * Initialize returns false, though the rows that could be read stay available.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DHitCatchMotionTBLs.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionConditionTBL.h"

namespace {

// Adds no clean-up of its own, so a test that loads a table calls Destroy on it before it ends.
class DefenceMotionTables : public TableFixture {};

TEST_F(DefenceMotionTables, RulesReadTheirConditionPairs) {
    // The third cell counts the conditions, each a name followed by its parameter. Row 1 has 2
    // conditions, IsFly with 1 and ForeHand with 0; row 2 has none and is still a valid rule with
    // an empty list.
    engine::Resources::AddText("TBL/Machanism/DHitCatchMotion_Dynamic_Ground",
                               "1,7001,2,IsFly,1,ForeHand,0\n2,7002,0\n");
    ASSERT_TRUE(DHitCatchMotion_Dynamic_GroundTBL::Inst().Initialize());
    const auto& rules = DHitCatchMotion_Dynamic_GroundTBL::GetData();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].Result, 7001);
    ASSERT_EQ(rules[0].ConditionType.size(), 2u);
    EXPECT_EQ(rules[0].ConditionType[1], HIT_CATCH_CONDITION_TYPE::ForeHand);
    EXPECT_EQ(rules[0].ConditionParam[1], 0);
    EXPECT_TRUE(rules[1].ConditionType.empty());
    EXPECT_EQ(DHitCatchMotion_Dynamic_GroundTBL::Inst().ToString(), "DHitCatchMotion_Dynamic_Ground(2)");
    DHitCatchMotion_Dynamic_GroundTBL::Inst().Destroy();
    EXPECT_TRUE(DHitCatchMotion_Dynamic_GroundTBL::GetData().empty());
}

TEST_F(DefenceMotionTables, BadRulesAreSkippedWithALine) {
    // Three rows fail in different ways. Row 1 names an unknown condition in cell 4, row 2
    // announces two conditions but ends after the first, so cell 6 is missing, and row 3 has a
    // count of -1.
    engine::Resources::AddText("TBL/Machanism/DThrowMotionCondition",
                               "1,3,2,1,Fast,1\n2,3,2,2,InFielder,1\n3,3,2,-1\n4,1,2,1,BaseH,1\n");
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(DThrowMotionConditionTBL::Inst().Initialize());
    EXPECT_EQ(DThrowMotionConditionTBL::Inst().ToString(), "DThrowMotionCondition(1)");
    EXPECT_TRUE(log.Contains("TBL/Machanism/DThrowMotionCondition row 1 column 4: \"Fast\" is no member"));
    EXPECT_TRUE(log.Contains("TBL/Machanism/DThrowMotionCondition row 2 column 6"));
    EXPECT_TRUE(log.Contains("row 3 column 3: a negative condition count"));
    // The one rule left is the file's fourth row, now at index 0.
    EXPECT_EQ(DThrowMotionConditionTBL::GetData()[0].DoubleStepID, 2);
    DThrowMotionConditionTBL::Inst().Destroy();
}

TEST_F(DefenceMotionTables, InfoLookupsMissWithoutAMessage) {
    engine::Resources::AddText("TBL/Machanism/DThrowCatchMotionInfo",
                               "2,Catch,0.8,0.25,1,2,1,True,0,0.5,0,1\n2,Again,1,1,0,0,0,0,0,0,0,0\n");
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(DThrowCatchMotionInfoTBL::Inst().Initialize());
    // The second row with key 2 is refused and the first stays, so YAdjust below is 0.5 and not 0.
    EXPECT_TRUE(log.Contains("repeated key 2"));
    const DThrowCatchMotionInfo* motion = DThrowCatchMotionInfoTBL::GetData(2);
    ASSERT_NE(motion, nullptr);
    EXPECT_TRUE(motion->OriginalDelayMotion);
    EXPECT_FALSE(motion->OriginalEndMotion);
    EXPECT_EQ(motion->YAdjust, 0.5f);
    // Drops the load messages, so the check below sees just the two lookups. The second of them
    // asks a table that this test never loads.
    log.Clear();
    EXPECT_EQ(DThrowCatchMotionInfoTBL::GetData(3), nullptr);
    EXPECT_EQ(DHitCatchMotionInfoTBL::GetData(1), nullptr);
    EXPECT_FALSE(log.Contains("is not exists"));
    EXPECT_EQ(DThrowCatchMotionInfoTBL::Inst().ToString(), "DThrowCatchMotionInfoTBL(1)");
    DThrowCatchMotionInfoTBL::Inst().Destroy();
}

TEST_F(DefenceMotionTables, ATableReadAgainHoldsItsRowsOnceAndLoads) {
    engine::Resources::AddText("TBL/Machanism/DThrowCatchMotionInfo",
                               "2,Catch,0.8,0.25,1,2,1,True,0,0.5,0,1\n3,Again,1,1,0,0,0,0,0,0,0,0\n");
    ASSERT_TRUE(DThrowCatchMotionInfoTBL::Inst().Initialize());
    engine::LogCapture log;
    // Initialize on a loaded table must start afresh. If it added to the old rows, keys 2 and 3
    // would both be reported as repeated.
    EXPECT_TRUE(DThrowCatchMotionInfoTBL::Inst().Initialize());
    EXPECT_FALSE(log.Contains("repeated key"));
    EXPECT_EQ(DThrowCatchMotionInfoTBL::Inst().ToString(), "DThrowCatchMotionInfoTBL(2)");
    DThrowCatchMotionInfoTBL::Inst().Destroy();
}

TEST_F(DefenceMotionTables, AMissingFileFailsTheLoad) {
    engine::LogCapture log;
    EXPECT_FALSE(DTagCastMotionConditionTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains("Table open falied! >> file : TBL/DTagCastMotionCondition"));
    // A table that failed to open can still be asked for its name and count, which is 0.
    EXPECT_EQ(DTagCastMotionConditionTBL::Inst().ToString(), "DTagCastMotionConditionTBL(0)");
    EXPECT_EQ(DThrowCatchMotionConditionTBL::Inst().ToString(), "DThrowCatchMotionConditionTBL(0)");
}

}  // namespace
