/*
 * Checks the tables that steer cameras and staged scenes during a match. Generated rows test the
 * plain number tables, where a value is found by its row position; inline rows test the scene
 * times and the scene conditions, which are grouped by type and then by link. The tables disagree
 * on surplus rows: the camera tables ignore them, the common numbers reject the whole file.
 * Lookups that miss return 0 or null.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "tables/HitCameraMovementTBL.h"
#include "tables/HitImpactCameraTBL.h"
#include "tables/IngameCommonTBL.h"
#include "tables/IngameDirectionConditionTBL.h"
#include "tables/IngameDirectionInfoTBL.h"
#include "tables/TableAdapter.h"

namespace {

class DirectingTables : public TableFixture {
  protected:
    // These three singletons are emptied after each test, before the base fixture cleans up, so a
    // test may stop early at an ASSERT without leaving rows behind.
    void TearDown() override {
        for (ITable* table : std::initializer_list<ITable*>{&AsITable(IngameCommonTBL::Inst()),
                                                            &AsITable(IngameDirectionConditionTBL::Inst()),
                                                            &AsITable(IngameDirectionInfoTBL::Inst())})
            table->Destroy();
        TableFixture::TearDown();
    }
};

// Row i starts with i times 10, so a value read back names its row: 70 is row 7. The second cell
// is no number, which shows that the tables read only the first.
std::string Rows(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += std::to_string(i * 10) + ",x\n";
    return text;
}

TEST_F(DirectingTables, CameraArraysIgnoreRowsPastTheirMembers) {
    // Nine rows for eight members: the last one is ignored without a log line. The 19 rows below
    // match the other table's members exactly, with index 18 as the last.
    engine::Resources::AddText("TBL/KQ/HitImpactCamera", Rows(9));
    engine::Resources::AddText("TBL/KQ/HitCameraMovement", Rows(19));
    engine::LogCapture log;
    ASSERT_TRUE(HitImpactCameraTBL::Inst().Initialize());
    ASSERT_TRUE(HitCameraMovementTBL::Inst().Initialize());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(HitImpactCameraTBL::GetData(HitImpactCameraDataType::Freeze_Speed), 70.0f);
    EXPECT_EQ(HitCameraMovementTBL::GetData(18), 180.0f);
    EXPECT_EQ(HitImpactCameraTBL::Inst().ToString(), "HitImpactCameraTBL (8)");
    EXPECT_EQ(HitImpactCameraTBL::GetData(8), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] HitImpactCameraTBL (8) : type(Max) find failed!"));
    EXPECT_EQ(HitCameraMovementTBL::GetData(19), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] HitCameraMovementTBL (19) : type(Max) find failed!"));
    HitImpactCameraTBL::Inst().Destroy();
    EXPECT_EQ(HitImpactCameraTBL::GetData(HitImpactCameraDataType::Cam_Move_Time), 0.0f);
    // Destroy does not clear the camera numbers: row 1 still reads 10.
    EXPECT_EQ(HitImpactCameraTBL::GetData(HitImpactCameraDataType::Cam_Freeze_Time), 10.0f);
}

TEST_F(DirectingTables, CommonNumbersNeedExactlyNineRows) {
    engine::Resources::AddText("TBL/Machanism/IngameCommon", Rows(10));
    engine::LogCapture log;
    // One row too many rejects the file, and none of its ten rows can be read afterwards, not even
    // those with a matching member.
    EXPECT_FALSE(IngameCommonTBL::Inst().Initialize());
    EXPECT_EQ(IngameCommonTBL::GetData(IngameCommonData::PlayTimeOver), 0);
    EXPECT_TRUE(log.Contains("[TBL] IngameCommonTBL(0) : rule(PlayTimeOver) find failed!"));
    // The loader has to let go of the ten-row text before the nine-row text under the same name is
    // read. With nine rows the last member reads 80, from row 8.
    AssetLoader::UnLoadResc();
    engine::Resources::AddText("TBL/Machanism/IngameCommon", Rows(9));
    ASSERT_TRUE(IngameCommonTBL::Inst().Initialize());
    EXPECT_EQ(IngameCommonTBL::GetData(IngameCommonData::Pitcher_Lead_VelocityColor), 80);
    EXPECT_EQ(IngameCommonTBL::GetData(9), 0);
    EXPECT_TRUE(log.Contains("[TBL] IngameCommonTBL(9) : rule(Max) find failed!"));
}

TEST_F(DirectingTables, InfoRowsGiveTimesInSeconds) {
    // After id and name come the play time, the skip delay and the personal skip flag. The second
    // row with key 9 is reported and ignored, so its play time stays 2 and not 7, and the load
    // still succeeds.
    engine::Resources::AddText("TBL/Machanism/IngameDirectionInfo",
                               "1,MatchInfo,3,1,1\n9,BatterAdmission,2,1,0\n9,Again,7,7,0\n");
    engine::LogCapture log;
    ASSERT_TRUE(IngameDirectionInfoTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains("repeated key 9"));
    // This table gives its name without a row count.
    EXPECT_EQ(IngameDirectionInfoTBL::Inst().ToString(), "IngameDirectionInfoTBL");
    EXPECT_TRUE(IngameDirectionInfoTBL::GetData(1)->isPersonalSkip);
    EXPECT_EQ(IngameDirectionInfoTBL::GetPlayTime(9), 2.0f);
    EXPECT_EQ(IngameDirectionInfoTBL::GetSkipDelayTime(1), 1.0f);
    // Without row 7 the pitcher admission takes no time.
    EXPECT_EQ(IngameDirectionInfoTBL::GetPlayTime(
                  static_cast<int>(IngameDirectionInfo::DirectionPitcherAdmissionTime)),
              0.0f);
    EXPECT_TRUE(log.Contains("[TBL] IngameDirectionInfoTBL : IngameDirectionInfo(7) is not exists!"));
}

TEST_F(DirectingTables, ConditionRowsGatherByTypeThenLink) {
    // Six rows of which two are skipped: Homerun_X is no known type, and a bare number such as 5
    // is not accepted in place of a name. Homerun_R and Start remain, which gives the count of 2.
    engine::Resources::AddText("TBL/Machanism/IngameDirectionCondition",
                               "Homerun_R,2,CAM_HR_02,99,3.5,0,-,0,0,0,1,120,0,0,0,0,HomerunTrace_R_02,30\n"
                               "Homerun_R,-1,CAM_FREEZE,99,0.8,0,-,0,0,0,0,0,0,0,0,0,-,100\n"
                               "Homerun_R,2,-,1,4.0,10,Trot,1,3,5,99,101,2,80,0,0,-,0\n"
                               "Start,1,CAM_WIDE,0,4,0,-,0,0,0,0,0,0,0,0,0,-,100\n"
                               "Homerun_X,1,CAM_WIDE,0,4,0,-,0,0,0,0,0,0,0,0,0,-,100\n"
                               "5,1,CAM_WIDE,0,4,0,-,0,0,0,0,0,0,0,0,0,-,100\n");
    engine::LogCapture log;
    ASSERT_TRUE(IngameDirectionConditionTBL::Inst().Initialize());
    EXPECT_EQ(log.Count("is no directing type; row skipped"), 2);
    EXPECT_EQ(IngameDirectionConditionTBL::Inst().ToString(), "IngameDirectionConditionTBL(2)");
    const auto* homerun = IngameDirectionConditionTBL::GetData("Homerun_R");
    ASSERT_NE(homerun, nullptr);
    // Counts the links of Homerun_R, 2 and -1, not its three rows.
    ASSERT_EQ(homerun->size(), 2);
    EXPECT_EQ(homerun->begin()->first, 2);  // links keep the order they first appear in
    // Link 2 gathers the first and third rows in file order, although the row of link -1 stands
    // between them.
    const auto& steps = *homerun->Find(2);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].probability, 30);
    EXPECT_EQ(steps[0].nextDirection, "HomerunTrace_R_02");
    // A dash is kept as text here and not turned into an empty string, so readers have to compare
    // with "-".
    EXPECT_EQ(steps[1].camType, "-");
    EXPECT_EQ(steps[1].motion, "Trot");
    EXPECT_EQ(steps[1].situationID, 5);
    // The conditions stand in the row as three pairs of condition and value: 99,101,2,80,0,0
    // splits into 99, 2, 0 and 101, 80, 0.
    EXPECT_EQ(steps[1].condition, (std::array<int, 3>{99, 2, 0}));
    EXPECT_EQ(steps[1].conditionValue, (std::array<int, 3>{101, 80, 0}));
    // A type with no rows gives null, so the result needs a check before use.
    EXPECT_EQ(IngameDirectionConditionTBL::GetData("Wait_01"), nullptr);
}

}  // namespace
