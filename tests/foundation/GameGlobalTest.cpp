/*
 * Checks game-wide state: stat limits read from a table, values renewed by Initialize, the device
 * id, the log file and the data manager that goes with a match mode. These live in singletons,
 * statics and replaceable engine sources such as the device clock. A test that changes one
 * therefore puts it back, or the change would reach the tests after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/DeviceClock.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/SystemInfo.h"
#include "engine/TimeSpan.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameData.h"
#include "screens/content/PracticeManager.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/GameGlobal.h"
#include "tests/support/World.h"
#include "tests/tables/TableFixture.h"

namespace {

class GameGlobalTest : public TableFixture {
  protected:
    void TearDown() override {
        // Drops the limits loaded by this test, so that the next one does not start with them.
        DefaultCommonTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    static void LoadLimits(float max, float min) {
        std::string text = std::to_string(max) + "\n" + std::to_string(min) + "\n";
        // The maximum is the first line and the minimum the second; 21 zero lines fill the table
        // up to 23.
        for (int i = 2; i < 23; ++i) text += "0\n";
        engine::Resources::AddText("TBL/Machanism/DefaultCommon", text);
        ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
    }
};

TEST_F(GameGlobalTest, LimitStatClampsToTheCommonStatLimits) {
    LoadLimits(999.7f, 1.9f);
    GameGlobal& global = GameGlobal::Inst();
    EXPECT_FLOAT_EQ(global.maxStatusLimit(), 999.7f);
    // The int overload cuts the limits to whole numbers, 1.9 to 1 and 999.7 to 999, while the
    // float overload below keeps the fractions.
    EXPECT_EQ(global.LimitStat(0), 1);
    EXPECT_EQ(global.LimitStat(1200), 999);
    EXPECT_EQ(global.LimitStat(500), 500);
    EXPECT_FLOAT_EQ(global.LimitStat(0.0f), 1.9f);
    EXPECT_FLOAT_EQ(global.LimitStat(1200.0f), 999.7f);
}

TEST_F(GameGlobalTest, InitializeRenewsTimingAndFeatureLists) {
    GameGlobal& global = GameGlobal::Inst();
    global.Initialize();
    global.SetSwingHitTiming(0.2f);
    global.FeatureRecv({1, 1001, 7});
    // Must stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(global.listFeatureRecv->size(), 1u);
    EXPECT_EQ((*global.listFeatureRecv)[0].featureID, 7);
    global.Initialize();
    EXPECT_FLOAT_EQ(global.swingHitTiming(), 0.055f);
    EXPECT_TRUE(global.listFeatureRecv->empty());
    EXPECT_TRUE(global.listFeatureSend->empty());
}

TEST(GameGlobalDevice, DeviceIdIsProductAndIdentifierCutTo64) {
    std::string savedName = engine::SystemInfo::productName();
    std::string savedId = engine::SystemInfo::deviceUniqueIdentifier();
    engine::SystemInfo::SetProductName("baseball");
    engine::SystemInfo::SetDeviceUniqueIdentifier("abc");
    EXPECT_EQ(GameGlobal::GetDeviceID(), "baseball_abc");
    engine::SystemInfo::SetDeviceUniqueIdentifier(std::string(61, 'x'));  // 70 characters in all
    // The prefix with its underscore takes 9 characters, which leaves 55 of the 61 for the
    // identifier: 9 + 55 = 64.
    EXPECT_EQ(GameGlobal::GetDeviceID(), "baseball_" + std::string(55, 'x'));
    engine::SystemInfo::SetProductName(savedName);
    engine::SystemInfo::SetDeviceUniqueIdentifier(savedId);
}

TEST(GameGlobalLog, LinesAreAppendedWithTheLocalTime) {
    testsupport::TempDataDir dir;
    // 2024-03-09 07:05:02.5 local time.
    engine::DateTime now{638455647025000000};
    engine::DeviceClock::SetSource([&now] { return now; });
    GameGlobal::Inst().LogFile("first");
    // 300 whole days keep the time of day and cross the new year: 9 March is day 69 of a leap
    // year, and 369 - 366 gives 3 January.
    now = now + engine::TimeSpan{engine::TimeSpan::TicksPerDay * 300};
    GameGlobal::Inst().LogFile("second");
    // The source refers to the local variable now, so it must be removed before the test returns.
    engine::DeviceClock::SetSource(nullptr);
    EXPECT_EQ(engine::Files::ReadAll(dir.path() / "GameLog.txt").value_or(""),
              "2024-03-09 07:05:02, first\n2025-01-03 07:05:02, second\n");
}

TEST(GameGlobalLog, AFailedWriteIsDroppedWithAWarning) {
    testsupport::TempDataDir dir;
    // A directory at that path makes opening the file for writing fail.
    std::filesystem::create_directories(dir.path() / "GameLog.txt");  // a folder in the file's place
    engine::LogCapture log;
    GameGlobal::Inst().LogFile("lost");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the line is dropped"));
}

TEST(GameData, MatchModeTakesTheModeManagersData) {
    // Sets the practice manager up first, since its match manager is what the mode change is
    // expected to pick up.
    PracticeManager::Inst().Initialize();
    engine::LogCapture log;
    GameData::OnMatchMode(GameMode::Practice, GameSubMode::None);
    ASSERT_EQ(GameData::matchDataMgr(), PracticeManager::Inst().matchMgr());
    EXPECT_EQ(GameData::matchDataMgr()->gameMode(), GameMode::Practice);
    GameData::OnMatchMode(GameMode::Editor, GameSubMode::None);
    EXPECT_EQ(GameData::matchMode(), GameMode::Editor);
    // The mode changes although Editor yields no data manager; the pointer goes null instead of
    // keeping the practice one, and the error is logged.
    EXPECT_EQ(GameData::matchDataMgr(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Debug, "[GAME MODE] Match.GameMode change! (Practice > Editor-None)"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[GAME MODE] Match.DataManager(Editor) is null pointer."));
    // The mode is static, so it is moved off Editor before other tests run.
    GameData::SetMatchMode(GameMode::Practice);
}

}  // namespace
