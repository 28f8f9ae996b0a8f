/*
 * Checks the shipped tables for base running against each other and against real running times.
 * The fixture points the resources at the content folder and keeps the five table singletons in
 * one list, but leaves loading to each test, which initializes only what it reads. TearDown
 * destroys the whole list whichever tables were loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "tables/TableAdapter.h"

namespace {

class ShippedRunnerContent : public ::testing::Test {
  protected:
    void SetUp() override {
        // The content root has to be set before a table's Initialize, which reads from it.
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        AssetLoader::UnLoadResc();
    }
    void TearDown() override {
        for (ITable* table : tables) table->Destroy();
        AssetLoader::UnLoadResc();
    }
    // The singletons have different types; seen as ITable they can be initialized and destroyed in
    // one loop. A table added here is covered by both.
    std::vector<ITable*> tables = {&AsITable(DefaultRunnerConstTBL::Inst()),
                                   &AsITable(AddRunnerConstTBL::Inst()), &AsITable(DefaultPitcherTBL::Inst()),
                                   &AsITable(RunnerMotionConstTBL::Inst()), &AsITable(RunPathTBL::Inst())};
};

TEST_F(ShippedRunnerContent, EveryRowLoads) {
    engine::LogCapture log;
    for (ITable* table : tables) EXPECT_TRUE(table->Initialize()) << table->ToString();
    // The text after << is evaluated only if the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_EQ(RunPathTBL::Inst().ToString(), "RunPathTBL(3)");
    // Three types, each with 4, 3, 2 and 1 sections from bases 0 to 3, make 3 x 10 = 30.
    int sections = 0;
    for (const auto& [type, bases] : RunPathTBL::GetHashData())
        for (const auto& [base, rows] : bases) sections += static_cast<int>(rows.size());
    EXPECT_EQ(sections, 30);
}

// Home to first is 27.43 m; finishing the swing and getting going costs about 0.85 s. A runner's
// speed is his base speed plus his normal-run addition.
TEST_F(ShippedRunnerContent, RunnersReachFirstInRealTimes) {
    ASSERT_TRUE(DefaultRunnerConstTBL::Inst().Initialize());
    ASSERT_TRUE(AddRunnerConstTBL::Inst().Initialize());
    const float fast = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseSpeedMPS_MAX) +
                       AddRunnerConstTBL::GetData(AddRunnerConstType::ADD_BaseRunMPS_Normal_MAX);
    const float slow = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseSpeedMPS_MIN) +
                       AddRunnerConstTBL::GetData(AddRunnerConstType::ADD_BaseRunMPS_Normal_MIN);
    // At about 8.7 m/s the distance takes 3.15 s, which with 0.85 s gives 4.0 s. The slow end
    // needs about 7.3 m/s: 3.75 s plus 0.85 s is 4.6 s.
    float fastest = 27.43f / fast + 0.85f;
    float slowest = 27.43f / slow + 0.85f;
    EXPECT_NEAR(fastest, 4.0f, 0.1f);
    EXPECT_NEAR(slowest, 4.6f, 0.1f);
}

TEST_F(ShippedRunnerContent, RunPathsLeadAroundTheBases) {
    ASSERT_TRUE(RunPathTBL::Inst().Initialize());
    for (const auto& [type, bases] : RunPathTBL::GetHashData())
        for (const auto& [base, rows] : bases) {
            // A runner starting from base 0 has four sections left and one from base 3 has a
            // single one. The assertion also guards the calls to back() below.
            ASSERT_EQ(static_cast<int>(rows.size()), 4 - base);
            for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
                // Compared exactly, so the table must repeat the same number in both rows. Any
                // difference would be a jump where one section hands over to the next.
                EXPECT_EQ(rows[i].endPos.x, rows[i + 1].startPos.x);
                EXPECT_EQ(rows[i].endPos.z, rows[i + 1].startPos.z);
            }
            EXPECT_EQ(rows.back().endPos.z, 0.0f);
            EXPECT_FALSE(rows.back().HasLinearPart());
            for (const RunPathData& row : rows) EXPECT_LE(row.curveAngleMin, row.curveAngleMax);
        }
}

}  // namespace
