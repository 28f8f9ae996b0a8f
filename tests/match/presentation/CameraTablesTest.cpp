/*
 * Checks how the camera shot table, its depth of field companion and a plain value table are read
 * from text. The tests register text under the resource path, clear what was loaded before and
 * initialize the table singleton, then look at the rows and the captured log. Bad rows and other
 * versions are logged but tolerated, while a missing companion file fails the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "match/presentation/CameraDataTBL.h"
#include "match/presentation/PitcherViewCameraTBL.h"
#include "tests/support/World.h"

namespace {

// The shorter form of a row, with 20 cells: it stops at the damping. A dash in the clip cell means
// no clip.
constexpr const char* kRow20 = "1,Wide,None,CAM_WIDE,0,25,-45,20,0,0,50,0.3,1000,False,True,-,0,0,0,3\n";
// The longer form, with a 21st cell for the shadow distance. It differs from the row above in
// action, flags and clip, so cells read out of place would show.
constexpr const char* kRow21 =
    "2,Front,TraceTarget,CAM_FRONT,1,2,3,0,180,0,30,0.5,500,True,False,Front_Clip,0,1.5,0,4,80\n";

class CameraTablesTest : public testsupport::WorldTest {
  protected:
    // The text is registered first, then cached assets and the rows of an earlier load are
    // dropped, so that Initialize reads the new text.
    bool Load(const std::string& cameras, const std::string& dof = "") {
        engine::Resources::AddText("TBL/Machanism/CameraData", cameras);
        if (!dof.empty()) engine::Resources::AddText("TBL/Machanism/CameraData_DOF", dof);
        AssetLoader::UnLoadResc();
        CameraDataTBL::Inst().Destroy();
        return CameraDataTBL::Inst().Initialize();
    }
    // A member, so it is already capturing when the test body loads its tables.
    engine::LogCapture log;
};

TEST_F(CameraTablesTest, AFileWithoutAVersionLineLoadsEveryLineAsAShot) {
    ASSERT_TRUE(Load(std::string(kRow20) + kRow21, "Ver.20191206\n"));
    const auto& rows = CameraDataTBL::GetData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].type, "CAM_WIDE");
    EXPECT_EQ(rows[0].action, CameraActionType::None);
    EXPECT_EQ(rows[0].shadowDistance, 0.0f) << "a row of 20 cells has no shadow distance";
    EXPECT_TRUE(rows[0].animationClip.empty());
    EXPECT_EQ(rows[1].action, CameraActionType::TraceTarget);
    EXPECT_EQ(rows[1].position.z, 3.0f);
    EXPECT_EQ(rows[1].rotation.y, 180.0f);
    EXPECT_TRUE(rows[1].activeName);
    EXPECT_FALSE(rows[1].activeCatcherArm);
    EXPECT_EQ(rows[1].animationClip, "Front_Clip");
    EXPECT_EQ(rows[1].damping, 4.0f);
    EXPECT_EQ(rows[1].shadowDistance, 80.0f);
    // A camera file with no version line at all is not a mismatch, so no warning is due.
    EXPECT_FALSE(log.Contains("Versions do not match"));
}

TEST_F(CameraTablesTest, AnotherVersionWarnsAndStillLoadsEveryShot) {
    ASSERT_TRUE(Load(std::string("Ver.20180101\n") + kRow20 + kRow21, "Ver.1\n"));
    EXPECT_EQ(CameraDataTBL::GetData().size(), 2u);
    // The number kept is the camera file's; the companion's version 1 leads to a warning but does
    // not replace it.
    EXPECT_EQ(CameraDataTBL::Inst().readVersion, 20180101);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[TBL] Versions do not match : 20191206 != 20180101.(CAM file)"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "[TBL] Versions do not match : 20191206 != 1.(DOF file)"));
}

// A depth of field line finds its shot by the number and type in its first cells. Both lines for
// shot 2 match, and the later one wins: Position, z 18 and aperture 4 instead of Distance and 2.8.
// The line for shot 9 matches nothing and does not fail the load.
TEST_F(CameraTablesTest, DepthOfFieldGoesToItsShotAndALaterLineReplacesAnEarlier) {
    ASSERT_TRUE(Load(std::string(kRow20) + kRow21,
                     "2,CAM_FRONT,Distance,0,0,0,5,2.8,85\n2,CAM_FRONT,Position,0,1,18,20,4,70\n"
                     "9,CAM_NOWHERE,Object,0,0,0,1,1,1\n"));
    const auto& rows = CameraDataTBL::GetData();
    EXPECT_FALSE(rows[0].dof);
    ASSERT_TRUE(rows[1].dof);
    EXPECT_EQ(rows[1].dof->focusType, FocusType::Position);
    EXPECT_EQ(rows[1].dof->focusPosition.z, 18.0f);
    EXPECT_EQ(rows[1].dof->aperture, 4.0f);
}

// The bad row, whose action is no known name, stands between two good ones, so a count of 2 proves
// that reading goes on after it.
TEST_F(CameraTablesTest, AMalformedShotIsLoggedWithItsLineAndSkipped) {
    ASSERT_TRUE(Load(std::string(kRow20) +
                         "3,Bad,Sideways,CAM_BAD,0,0,0,0,0,0,50,0.3,1000,False,True,-,0,0,0,3\n" + kRow21,
                     "Ver.20191206\n"));
    EXPECT_EQ(CameraDataTBL::GetData().size(), 2u);
    EXPECT_TRUE(log.Contains("TBL/Machanism/CameraData"));
    EXPECT_TRUE(log.Contains("Sideways"));
}

TEST_F(CameraTablesTest, WithoutTheDepthOfFieldFileTheTableFailsWithItsLine) {
    testsupport::TempDataDir empty;  // a content folder of nothing but the camera file
    engine::Resources::SetContentRoot(empty.path());
    engine::Resources::AddText("TBL/Machanism/CameraData", kRow20);
    AssetLoader::UnLoadResc();
    CameraDataTBL::Inst().Destroy();
    EXPECT_FALSE(CameraDataTBL::Inst().Initialize());
    // The (1) is the number of shots: the camera file had been read by the time its companion was
    // missed.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[TBL] Table load failed! : CameraDataTBL(1)'s DOF( DepthOfField )"));
}

TEST_F(CameraTablesTest, TheShotsOfATypeAreGatheredInOrder) {
    ASSERT_TRUE(Load(std::string(kRow20) + kRow21 +
                         "3,Wide2,None,CAM_WIDE,0,30,-50,20,0,0,50,0.3,1000,False,True,-,0,0,0,3\n",
                     "Ver.20191206\n"));
    // The list starts with a blank entry to show that gathering replaces the contents: two shots
    // match, and appending would give three.
    std::vector<CameraData> list{CameraData{}};
    ASSERT_TRUE(CameraDataTBL::GatherFromTBL("CAM_WIDE", list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].no, 3);
    // A type without shots returns false and also empties the list, so a caller keeps nothing from
    // the gathering before.
    EXPECT_FALSE(CameraDataTBL::GatherFromTBL("CAM_NONE", list));
    EXPECT_TRUE(list.empty());
}

// Line i holds i.5, so 11.5 shows that the last member reads the twelfth line. The two lines after
// it are ignored: index 12 is past the end, so it gives 0 and a log entry, not 12.5.
TEST_F(CameraTablesTest, AValueTableReadsByLineIgnoresTheRestAndLogsAMemberPastItsEnd) {
    std::string text;
    for (int i = 0; i < 14; ++i) text += std::to_string(i) + ".5\n";
    engine::Resources::AddText("TBL/KQ/PitcherViewCamera", text);
    AssetLoader::UnLoadResc();
    ASSERT_TRUE(PitcherViewCameraTBL::Inst().Initialize());
    EXPECT_EQ(PitcherViewCameraTBL::GetData(PitcherViewCameraDataType::Cam_Pos_Look_Z), 11.5f);
    EXPECT_EQ(PitcherViewCameraTBL::GetData(12), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] PitcherViewCameraTBL (12) : type(Max) find failed!"));
}

}  // namespace
