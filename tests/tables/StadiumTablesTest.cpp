/*
 * Checks how rows of stadium text become park records, and how StadiumManager turns the chosen
 * park into an indexed scene model. Park builds one row, and Load puts the text into the in-memory
 * assets and reloads the StadiumTBL singleton from it. The manager tests then publish a
 * DataManager through GameData before they call Initialize. Table, match data and engine scene are
 * shared by the whole process, so the fixture clears them between tests. A LogCapture has to exist
 * before the call whose messages it checks.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>

#include "TableFixture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameData.h"
#include "match/flow/StadiumManager.h"
#include "tables/StadiumTBL.h"

namespace {

// The id is also woven into the name and the name-string column, so tid 5 gives "Park 5" and 95.
// The used flag is text and not a bool, which lets a test write a flag other than 0 or 1.
std::string Park(int tid, const char* used, const char* resource = "Park", const char* day = "Day",
                 const char* night = "Night") {
    return fmt::format(
        "{0},Park {0},Region,9{0},{1},Icon,30000,100,122,99.5,100,1,PK,{2},0,F,Fi,D,T,{3},{4},6\n", tid,
        resource, used, day, night);
}

class StadiumTablesTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        engine::Engine::Reset();
    }
    // The rows and the match data pointer would otherwise last into the next test. The base class
    // comes last, the reverse of SetUp.
    void TearDown() override {
        StadiumTBL::Inst().Destroy();
        GameData::SetMatchDataMgr(nullptr);
        engine::Engine::Reset();
        TableFixture::TearDown();
    }
    // loads: whether the table takes the text (a repeated park is a bad row, which fails it).
    static void Load(const std::string& text, bool loads = true) {
        // The text goes in first, then the loader's cache and the old rows are dropped, so that
        // Initialize reads this text and not an earlier one under the same name.
        engine::Resources::AddText("TBL/KQ/Stadium", text);
        AssetLoader::UnLoadResc();
        StadiumTBL::Inst().Destroy();
        // A fatal assertion in a helper returns from the helper only: after a failure here the
        // calling test still runs on.
        ASSERT_EQ(StadiumTBL::Inst().Initialize(), loads);
    }
};

TEST_F(StadiumTablesTest, RowFillsEveryPartRecord) {
    Load(Park(5, "1"));
    const StadiumData* park = StadiumTBL::GetData(5);
    ASSERT_NE(park, nullptr);
    // 95 is the literal 9 in Park's format followed by tid 5.
    EXPECT_EQ(park->nameStringTID, 95);
    EXPECT_EQ(park->resource, "Park");
    EXPECT_EQ(park->info.name, "Park 5");
    EXPECT_EQ(park->info.seatCount, 30000);
    EXPECT_FLOAT_EQ(park->info.penceR, 99.5f);
    EXPECT_EQ(park->info.home, 1);
    EXPECT_EQ(park->info.szInitial, "PK");
    EXPECT_TRUE(park->isUsed);
    EXPECT_FALSE(park->info.isDome);
    EXPECT_EQ(park->display.timePath, "T");
    EXPECT_EQ(park->lens.changeInning, 6);
    EXPECT_EQ(StadiumTBL::Inst().ToString(), "StadiumTBL(1)");
}

TEST_F(StadiumTablesTest, UsedParksAreTheRowsFlaggedOne) {
    // Only a flag of 1 counts as used: 5 has 0 and 11 has 2, which leaves 7 as the first and {7,
    // 9} as the list, in row order.
    Load(Park(5, "0") + Park(7, "1") + Park(9, "1") + Park(11, "2"));
    ASSERT_NE(StadiumTBL::GetFirstUsedData(), nullptr);
    EXPECT_EQ(StadiumTBL::GetFirstUsedData()->TID, 7);
    EXPECT_EQ(StadiumTBL::GetUsableStadiumTIDs(), (std::vector<int>{7, 9}));
}

TEST_F(StadiumTablesTest, MissUsesTheStadiumWord) {
    Load(Park(1, "1"));
    engine::LogCapture log;
    EXPECT_EQ(StadiumTBL::GetData(3), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] StadiumTBL(1) : stadium(3) is not exists!"));
}

TEST_F(StadiumTablesTest, LensFlareNeedsARealPath) {
    struct Case {
        const char* day;
        const char* night;
        bool valid;
    };
    // An empty path, "0" and "-" all stand for no flare, and one real path out of the two is
    // enough.
    for (const Case& c :
         {Case{"0", "-", false}, Case{"", "0", false}, Case{"0", "Night", true}, Case{"Day", "-", true}}) {
        StadiumLensFlareData lens{c.day, c.night, 0};
        EXPECT_EQ(lens.isValid(), c.valid) << c.day << " " << c.night;
    }
}

TEST_F(StadiumTablesTest, RepeatedIdIsSkippedAndReloadKeepsEachParkOnce) {
    engine::LogCapture log;
    // The second row with id 1 is dropped and Initialize returns false, yet the good rows stay:
    // ids 1 and 2 make a size of 2, and park 1 keeps the flag 1 of its first row, where the repeat
    // had 0.
    Load(Park(1, "1") + Park(1, "0") + Park(2, "1"), false);
    EXPECT_TRUE(log.Contains("repeated key 1"));
    EXPECT_EQ(StadiumTBL::GetListData().size(), 2u);
    EXPECT_TRUE(StadiumTBL::GetData(1)->isUsed);
    // Loading the same text again must not add up: two rows stay two, not four.
    Load(Park(1, "1") + Park(2, "1"));
    Load(Park(1, "1") + Park(2, "1"));
    ASSERT_EQ(StadiumTBL::GetListData().size(), 2u);
    EXPECT_EQ(StadiumTBL::GetListData()[1]->TID, 2);
}

TEST_F(StadiumTablesTest, ManagerIndexesTheModelDepthFirstKeepingTheFirstOfAName) {
    Load(Park(1, "1"));
    // Named after the default resource column of the row, by which the manager finds the model in
    // the scene.
    engine::GameObject* model = engine::GameObject::Create("Park");
    // A (with child C, itself with child B) and B: depth first, C's child is the B kept.
    engine::GameObject* a = engine::GameObject::Create("A", model->transform());
    engine::GameObject* c = engine::GameObject::Create("C", a->transform());
    engine::GameObject* deepB = engine::GameObject::Create("B", c->transform());
    engine::GameObject::Create("B", model->transform());
    auto dataMgr = std::make_shared<DataManager>(GameMode::Practice, GameSubMode::None);
    dataMgr->setInfo.stadiumTID = 1;
    GameData::SetMatchDataMgr(dataMgr);

    StadiumManager manager(nullptr);
    engine::LogCapture log;
    manager.Initialize(false);
    ASSERT_NE(manager.stadiumData(), nullptr);
    EXPECT_EQ(manager.stadiumObject(), model);
    // Of the five objects the root Park is not indexed and the second B is refused, which leaves
    // A, C and the deep B.
    EXPECT_EQ(manager.hashObject().size(), 3u);
    EXPECT_EQ(manager.hashObject().at("A").get(), a);
    EXPECT_EQ(manager.hashObject().at("B").get(), deepB);
    EXPECT_FALSE(manager.hashObject().contains("Park"));
    EXPECT_EQ(log.Count("Stadium hash add failed! : NAME(B)"), 1);

    manager.Destory();
    EXPECT_EQ(manager.stadiumData(), nullptr);
    EXPECT_EQ(manager.stadiumObject(), nullptr);
    EXPECT_TRUE(manager.hashObject().empty());
}

TEST_F(StadiumTablesTest, ToolModeChoosesDevTidWhateverTheSetUpSays) {
    Load(Park(1, "1", "ParkOne") + Park(2, "1", "ParkTwo"));
    engine::GameObject* two = engine::GameObject::Create("ParkTwo");
    auto dataMgr = std::make_shared<DataManager>(GameMode::Practice, GameSubMode::None);
    // Names park 1 on purpose: with Initialize(true) the manager has to take the 2 given to devTID
    // instead.
    dataMgr->setInfo.stadiumTID = 1;
    GameData::SetMatchDataMgr(dataMgr);
    StadiumManager manager(nullptr);
    manager.devTID(2);
    manager.Initialize(true);
    ASSERT_NE(manager.stadiumData(), nullptr);
    EXPECT_EQ(manager.stadiumData()->TID, 2);
    EXPECT_EQ(manager.stadiumObject(), two);
}

TEST_F(StadiumTablesTest, ThePickedParkOutlivesAReloadOfTheTable) {
    Load(Park(1, "1", "ParkOne"));
    auto dataMgr = std::make_shared<DataManager>(GameMode::Practice, GameSubMode::None);
    dataMgr->setInfo.stadiumTID = 1;
    GameData::SetMatchDataMgr(dataMgr);
    StadiumManager manager(nullptr);
    manager.Initialize(false);
    // The table drops its rows while the manager still holds its pick, so the record has to stay
    // alive without the table.
    StadiumTBL::Inst().Destroy();
    ASSERT_NE(manager.stadiumData(), nullptr);
    EXPECT_EQ(manager.stadiumData()->resource, "ParkOne");
}

TEST_F(StadiumTablesTest, MissingParkOrModelLeavesTheSceneAlone) {
    Load(Park(1, "1", "Nowhere"));
    auto dataMgr = std::make_shared<DataManager>(GameMode::Practice, GameSubMode::None);
    dataMgr->setInfo.stadiumTID = 4;
    GameData::SetMatchDataMgr(dataMgr);
    StadiumManager manager(nullptr);
    engine::LogCapture log;
    manager.Initialize(false);
    EXPECT_EQ(manager.stadiumData(), nullptr);
    // With no row for id 4 there is no resource name to search for, so a failed search must not be
    // reported.
    EXPECT_FALSE(log.Contains("Stadium find failed!"));

    // The test and GameData share one DataManager, so this change reaches the second Initialize.
    // Park 1 has a row but no object named Nowhere: the record is kept and only the object stays
    // null.
    dataMgr->setInfo.stadiumTID = 1;
    manager.Initialize(false);
    EXPECT_NE(manager.stadiumData(), nullptr);
    EXPECT_EQ(manager.stadiumObject(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Stadium find failed! : TID(1), Resc(Nowhere)"));
}

}  // namespace
