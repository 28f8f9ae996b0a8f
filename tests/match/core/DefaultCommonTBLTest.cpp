/*
 * Checks that the common table loads exactly 23 rows, in index order, or nothing at all. Each test
 * feeds generated text through the resource layer and reads the shared table instance back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "match/core/DefaultCommonTBL.h"
#include "tests/tables/TableFixture.h"

namespace {

// Row i holds i + 0.5, so a value read back tells which row it came from.
std::string Rows(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i) + ".5\n";
    return text;
}

class DefaultCommonTBLTest : public TableFixture {
protected:
    // The table is a shared instance; emptying it keeps its rows from reaching the next test.
    void TearDown() override {
        DefaultCommonTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    static bool Load(const std::string& text) {
        // Dropping the earlier resources first lets a second Load in one test read its own text.
        AssetLoader::UnLoadResc();
        engine::Resources::AddText("TBL/Machanism/DefaultCommon", text);
        return DefaultCommonTBL::Inst().Initialize();
    }
};

TEST_F(DefaultCommonTBLTest, TwentyThreeRowsLoadInIndexOrder) {
    ASSERT_TRUE(Load(Rows(23)));
    EXPECT_EQ(DefaultCommonTBL::Inst().ToString(), "DefaultCommonTBL(23)");
    EXPECT_FLOAT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max), 0.5f);
    EXPECT_FLOAT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Pitching_Distance), 2.5f);
    EXPECT_FLOAT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Batting_Deceleration), 22.5f);
    // Max is one past the last row and reads as 0.
    EXPECT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Max), 0.0f);
}

TEST_F(DefaultCommonTBLTest, AnyOtherRowCountOrABadRowRefusesTheWholeTable) {
    // The third text has 10 + 1 + 12 = 23 lines, so its count is right and the unreadable row
    // alone causes the refusal.
    for (const std::string& text : {Rows(22), Rows(24), Rows(10) + "x\n" + Rows(12)}) {
        // A good table goes in first, to show that a refusal empties it and does not keep the old
        // rows.
        ASSERT_TRUE(Load(Rows(23)));
        engine::LogCapture log;
        EXPECT_FALSE(Load(text));
        EXPECT_EQ(DefaultCommonTBL::Inst().ToString(), "DefaultCommonTBL(0)");
        EXPECT_EQ(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max), 0.0f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table refused"));
    }
}

}  // namespace
