/*
 * Loads runner and pitcher tables from text laid over their asset names, then checks the values
 * read back and the messages logged. Each table is one shared instance: Initialize fills it,
 * static getters read it, and Destroy empties or resets it, so what one test loads can still be
 * there for the next. The text must be added before Initialize, and the log capture must stand
 * before the calls whose messages are checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"

namespace {

// Row i holds i + 0.5, so a value read back names its row: Rows(33) ends in 32.5.
std::string Rows(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += std::to_string(i) + ".5\n";
    return text;
}

class RunnerTables : public TableFixture {};

TEST_F(RunnerTables, OneValueListsNeedTheirExactRowCount) {
    engine::Resources::AddText("TBL/Machanism/DefaultRunner", Rows(24));
    engine::Resources::AddText("TBL/Machanism/AddRunner", Rows(33));
    engine::Resources::AddText("TBL/Machanism/DefaultPitcher", Rows(6));
    engine::LogCapture log;
    // A wrong row count leaves nothing readable: index 0 gives 0 and a logged failure, not the 0.5
    // of its row.
    EXPECT_FALSE(DefaultRunnerConstTBL::Inst().Initialize());
    EXPECT_EQ(DefaultRunnerConstTBL::GetData(0), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] DefaultRunner(0) : type(BaseSpeedMPS_MAX) find failed!"));
    ASSERT_TRUE(AddRunnerConstTBL::Inst().Initialize());
    EXPECT_EQ(AddRunnerConstTBL::GetData(int(AddRunnerConstType::ADD_Steal_DelayTime_MIN)), 32.5f);
    // With 33 rows the last index is 32, so 33 is the first one out of range.
    EXPECT_EQ(AddRunnerConstTBL::GetData(33), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] AddRunner(33) : type(total) find failed!"));
    ASSERT_TRUE(DefaultPitcherTBL::Inst().Initialize());
    EXPECT_EQ(DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingPastballPower_Min), 5.5f);
    EXPECT_EQ(DefaultPitcherTBL::GetData(6), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] DefaultPitcherTBL(6) : rule(Max) find failed!"));
    AddRunnerConstTBL::Inst().Destroy();
    DefaultPitcherTBL::Inst().Destroy();
    EXPECT_EQ(AddRunnerConstTBL::Inst().ToString(), "AddRunner(0)");
}

TEST_F(RunnerTables, MotionConstantsFillByCell) {
    // Zeroed first so that the 0 read at entry 60 below cannot be a value left from before.
    RunnerMotionConstTBL::Inst().data.fill(0.0f);
    std::string row;
    // Cell i holds i, so entry 39 must read 39 when the cells land in order.
    for (int i = 0; i < 40; ++i) row += (i ? "," : "") + std::to_string(i);
    engine::Resources::AddText("TBL/Machanism/RunnerMotionConstTBL", row + "\n99,99\n");
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(RunnerMotionConstTBL::Inst().Initialize());
    EXPECT_EQ(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount), 39.0f);
    EXPECT_EQ(RunnerMotionConstTBL::GetData(RunnerMotionConstType::time_mid_center_swing_L), 0.0f);
    EXPECT_EQ(static_cast<int>(RunnerMotionConstType::time_mid_center_swing_L), 60);
    // Counted before the out-of-range read below, which logs a line of its own. The 40 values
    // reported leave out the two cells of the second row.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("40 values where 65 are needed"));
    EXPECT_EQ(RunnerMotionConstTBL::GetData(65), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] RunnerMotionConstTBL(65) : type(Max) find failed!"));
    RunnerMotionConstTBL::Inst().Destroy();
    EXPECT_EQ(RunnerMotionConstTBL::GetData(RunnerMotionConstType::finish_safeDist), 2.0f);
}

TEST_F(RunnerTables, ACellPastTheLastMotionConstantIsRefused) {
    std::string row;
    // Cells 0 to 65 are one more than the 65 entries. Unlike a short row, this still loads: cell
    // 65 is logged and dropped, and entry 64 keeps its value.
    for (int i = 0; i < 66; ++i) row += (i ? "," : "") + std::to_string(i);
    engine::Resources::AddText("TBL/Machanism/RunnerMotionConstTBL", row + "\n");
    engine::LogCapture log;
    ASSERT_TRUE(RunnerMotionConstTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains("[TBL] RunnerMotionConstTBL(65) : data(Max) add failed!"));
    EXPECT_EQ(RunnerMotionConstTBL::GetData(RunnerMotionConstType::time_bottom_right_swing_L), 64.0f);
}

TEST_F(RunnerTables, RunPathSectionsGatherByTypeAndBaseInFileOrder) {
    // The first cell is the type, the second the base it is gathered under, the third the
    // section's start base. Rows one and three share type 0 and base 1, with a row of another type
    // between them.
    engine::Resources::AddText("TBL/Machanism/RunPathTBL",
                               "0,1,1,19.1,0,19.4,0,0,38.5,10,1.5,0,0,25,3,5,2\n"
                               "2,0,0,0,0,0,19.1,0,19.4,20,3,5,1,40,5,10,4\n"
                               "0,1,2,0,0,38.5,-19.1,0,19.4,11,1.5,0,0,26,3,0,0\n"
                               "3,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                               "1,0,0,0,0,0\n");
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(RunPathTBL::Inst().Initialize());
    EXPECT_EQ(log.Count("row skipped"), 2);
    // Three rows are kept but the count is 2, as the two that share type and base are gathered
    // together.
    EXPECT_EQ(RunPathTBL::Inst().ToString(), "RunPathTBL(2)");
    const RunPathTBL::HashData& hash = RunPathTBL::GetHashData();
    const std::vector<RunPathData>* sections = hash.Find(runPathType::Infield)->Find(1);
    ASSERT_NE(sections, nullptr);
    ASSERT_EQ(sections->size(), 2u);
    EXPECT_EQ((*sections)[0].sectionStartBase, 1);
    EXPECT_EQ((*sections)[1].sectionStartBase, 2);
    EXPECT_EQ((*sections)[1].endPos.x, -19.1f);
    EXPECT_EQ((*sections)[1].curveAngleMax, 26.0f);
    // The two rows end in 5,2 and 0,0; only the first has a linear part.
    EXPECT_TRUE((*sections)[0].HasLinearPart());
    EXPECT_FALSE((*sections)[1].HasLinearPart());
    EXPECT_EQ(hash.Find(runPathType::OutField)->Find(0)->front().linearDistMax, 4.0f);
    EXPECT_EQ(hash.Find(runPathType::Infield2OutField), nullptr);
    // Comes last because the sections read above belong to the data emptied here.
    RunPathTBL::Inst().Destroy();
    EXPECT_TRUE(RunPathTBL::GetHashData().empty());
}

}  // namespace
