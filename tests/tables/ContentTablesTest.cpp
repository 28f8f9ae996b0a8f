/*
 * Feeds small CSV texts to the content tables and checks which rows are kept, how they are grouped
 * and what a failed lookup returns and logs. Load registers a text under the table's asset name,
 * drops earlier state and initialises the table; the tests then query it through its static
 * getters. The tables are singletons shared by the whole process, so TearDown empties them again.
 * In the log messages rows count from one and columns from zero.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "foundation/MoneyType.h"
#include "tables/EventQuestRewardTBL.h"
#include "tables/EventQuestTBL.h"
#include "tables/EventTBL.h"
#include "tables/LeagueConfigTBL.h"
#include "tables/LeagueData.h"
#include "tables/LeagueTBL.h"
#include "tables/LeagueWinRewardTBL.h"
#include "tables/QuestTBL.h"
#include "tables/RulePackageTBL.h"
#include "tables/StatColorTBL.h"
#include "tables/TableAdapter.h"
#include "tables/TableRow.h"
#include "tables/TutorialStepTBL.h"

namespace {

class ContentTablesTest : public TableFixture {
  protected:
    // The tables outlive a test, so rows left here would show up in the next one. LeagueConfigTBL
    // is emptied by resetting its data directly instead of through Destroy. The base TearDown
    // comes last.
    void TearDown() override {
        for (ITable* table : std::initializer_list<ITable*>{
                 &AsITable(EventTBL::Inst()), &AsITable(EventQuestTBL::Inst()),
                 &AsITable(EventQuestRewardTBL::Inst()), &AsITable(QuestTBL::Inst()),
                 &AsITable(TutorialStepTBL::Inst()), &AsITable(RulePackageTBL::Inst()),
                 &AsITable(LeagueTBL::Inst()), &AsITable(LeagueWinRewardTBL::Inst()),
                 &AsITable(StatColorTBL::Inst())})
            table->Destroy();
        LeagueConfigTBL::Inst().data = {};
        TableFixture::TearDown();
    }
    // The order matters: the new text is registered and the old resources and rows are dropped
    // before Initialize reads. The ASSERT returns from Load alone, not from the calling test, so a
    // test carries on after a failed load.
    template <typename Table>
    static void Load(const char* asset, const char* text) {
        engine::Resources::AddText(asset, text);
        AssetLoader::UnLoadResc();
        Table::Inst().Destroy();
        ASSERT_TRUE(Table::Inst().Initialize());
    }
};

TEST_F(ContentTablesTest, EventRowAndItsUnkeptIntegerColumn) {
    engine::LogCapture log;
    // Row 1 writes its event type and money type as names, row 2 as numbers. The x is cell 11 of
    // row 2 and should be an integer: the row is dropped although EventData does not keep that
    // column, and the load as a whole still succeeds.
    Load<EventTBL>("TBL/KQ/Event",
                   "1,Victory,Banner,10,11,Img,12,5,3,100,2,0,Cash,50,2\n"
                   "2,2,Banner,10,11,Img,12,5,3,100,2,x,1,50,2\n");
    const EventTBL::EventData* event = EventTBL::GetData(1);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->type, EventTBL::EventType::Victory);
    EXPECT_EQ(event->resetMoneyType, MoneyType::Cash);
    EXPECT_EQ(event->gameLevel, 2);
    EXPECT_TRUE(log.Contains("row 2 column 11"));
    EXPECT_EQ(EventTBL::GetData(2), nullptr);
    // The number after the table name is the count of rows held, 1 here because row 2 was dropped.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] EventTBL(1) : data(2) is not exists!"));
}

TEST_F(ContentTablesTest, QuestsByIdSucceedWithoutTheirFiles) {
    EXPECT_TRUE(QuestTBL::Inst().Initialize());
    EXPECT_TRUE(EventQuestTBL::Inst().Initialize());
    EXPECT_TRUE(RulePackageTBL::Inst().Initialize());
    // The three tables above accept a missing file and count as loaded; EventTBL reports failure.
    EXPECT_FALSE(EventTBL::Inst().Initialize());
    Load<QuestTBL>("TBL/KQ/Quest", "3,1,5,900,Icon,100,7,2\n");
    EXPECT_EQ(QuestTBL::GetData(3)->questIcon, "Icon");
    Load<EventQuestTBL>("TBL/KQ/EventQuest", "4,1,3,901\n");
    EXPECT_EQ(EventQuestTBL::GetData(4)->questValue, 3);
}

TEST_F(ContentTablesTest, EventRewardsGatherByEvent) {
    // The first column is the event and the last the item count. Event 1 owns rows 1 and 3, so its
    // list holds 10 and 30 although a row of event 2 stands between them.
    Load<EventQuestRewardTBL>("TBL/KQ/EventQuestReward", "1,1,1,7,10\n2,5,3,7,20\n1,2,2,8,30\n");
    const auto& rewards = EventQuestRewardTBL::GetListData(1);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].rewardItemCount, 30);
    EXPECT_EQ(EventQuestRewardTBL::Inst().dicData.Find(2)->eventTID, 2);
    engine::LogCapture log;
    // An unknown event gives an empty list and an error line, so callers can loop without a null
    // check. The 2 in the message counts events, not the three rows.
    EXPECT_TRUE(EventQuestRewardTBL::GetListData(3).empty());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[TBL] EventQuestRewardTBL(2) : data(3) is not exists!"));
}

TEST_F(ContentTablesTest, TutorialStepsGatherByTutorialInFileOrder) {
    // Tutorial 1 has steps 3, 1 and 1, in that order. The list is not sorted by step, so Item(0)
    // is step 3, and an index past the end gives null.
    Load<TutorialStepTBL>("TBL/KQ/TutorialStep",
                          "1,3,1,900,1,0,0,Guide,-,-,PanelA\n"
                          "1,1,0,901,0,0,0,Guide,Body,Face,PanelB\n"
                          "2,1,0,902,0,0,0,Guide,Body,Face,PanelC\n"
                          "1,1,2,903,0,0,0,Guide,Body,Face,PanelD\n");
    const TutorialStepListData* first = TutorialStepTBL::GetListData(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Count(), 3);
    EXPECT_EQ(first->Item(0)->stepNo, 3);
    EXPECT_TRUE(first->Item(0)->isRayCastAll);
    EXPECT_EQ(first->Item(3), nullptr);
    EXPECT_EQ(TutorialStepTBL::GetListData(2)->Count(), 1);
    EXPECT_EQ(TutorialStepTBL::GetData(1, 1)->panelName, "PanelB");  // the first of a repeated step
    // Counts tutorials, not rows: four rows make two lists.
    EXPECT_EQ(TutorialStepTBL::Inst().ToString(), "TutorialStepTBL(2)");

    engine::LogCapture log;
    // A step missing from a known tutorial is silent, while an unknown tutorial logs one error
    // line.
    EXPECT_EQ(TutorialStepTBL::GetData(1, 9), nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(TutorialStepTBL::GetData(5, 1), nullptr);
    EXPECT_EQ(log.Count("[TBL] TutorialStepTBL(2) : data(5) is not exists!"), 1);
}

TEST_F(ContentTablesTest, TutorialListAddsARecordOnce) {
    TutorialStepListData list;
    auto step = std::make_shared<TutorialStepData>();
    // Add refuses a record by its address, not by its content: the second Add of step is ignored,
    // but a new record with the same default values is taken, so three calls leave two.
    list.Add(step);
    list.Add(step);
    list.Add(std::make_shared<TutorialStepData>());
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(ContentTablesTest, ShortTutorialRowIsADataError) {
    engine::LogCapture log;
    // The row has ten cells, 0 to 9, and the panel name belongs in cell 10. The row is dropped,
    // yet Initialize still returns true.
    Load<TutorialStepTBL>("TBL/KQ/TutorialStep", "1,1,0,900,0,0,0,Guide,-,-\n");
    EXPECT_TRUE(log.Contains("column 10: missing cell"));
    EXPECT_EQ(TutorialStepTBL::Inst().count(), 0);
}

TEST_F(ContentTablesTest, LeagueConstantsReadTheFirstEightRows) {
    engine::LogCapture log;
    // Each row is one constant, found by its position: row 0 gives 0, DefPointReset reads 1000
    // from row 1 and TutorialRewardGroup reads 7 from row 7. The rows with 8 and 9 are ignored
    // without a log line.
    Load<LeagueConfigTBL>("TBL/KQ/LeagueConfig", "0\n1000\n2\n3\n4\n5\n6\n7\n8\n9\n");
    EXPECT_EQ(LeagueConfigTBL::GetData(LeagueConfigTBL::LeagueConfigType::DefPointReset), 1000);
    EXPECT_EQ(LeagueConfigTBL::GetData(LeagueConfigTBL::LeagueConfigType::TutorialRewardGroup), 7);
    EXPECT_FALSE(log.Contains("[TBL] TBL/"));
    EXPECT_EQ(LeagueConfigTBL::Inst().ToString(), "LeagueConfigTBL(8)");
    // The Max member is the count, not a constant, so asking for it gives 0 and an error.
    EXPECT_EQ(LeagueConfigTBL::GetData(LeagueConfigTBL::LeagueConfigType::LeagueConfig_Max), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[TBL] LeagueConfigTBL(8) : rule(LeagueConfig_Max) find failed!"));
}

TEST_F(ContentTablesTest, PackagesKeepOnlyFilledSlots) {
    // After id and name come five slots of three cells: item, count, denominator. A slot is kept
    // only if its item is above zero, so package one keeps 7,10,2 and leaves out -1,5,5, while
    // package two keeps 7, 8 and 9.
    Load<RulePackageTBL>("TBL/KQ/RulePackage",
                         "1,one,7,10,2,0,0,0,0,0,0,-1,5,5,0,0,0\n"
                         "2,two,7,10,2,8,1,4,0,0,0,0,0,0,9,3,1\n");
    const RulePackageData* one = RulePackageTBL::GetData(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->count(), 1);
    EXPECT_EQ(one->Item(0)->denominator, 2);
    EXPECT_EQ(one->Item(1), nullptr);
    const RulePackageData* two = RulePackageTBL::GetData(2);
    EXPECT_EQ(two->count(), 3);
    // Item takes a position among the kept slots, Find takes the item id: 9 stands in the fifth
    // slot but is the third one kept.
    EXPECT_EQ(two->Find(9)->itemCount, 3);
    EXPECT_EQ(two->Find(5), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(RulePackageTBL::GetData(3), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[TBL] RulePackageTBL(2) : RulePackage(3) is not exists!"));
}

TEST_F(ContentTablesTest, PackageRowParsesEveryEmptySlotCell) {
    engine::LogCapture log;
    // The last slot has item 0 and would be left out, but its cells are still parsed. The dash in
    // cell 16 is no number, so the whole package is dropped.
    Load<RulePackageTBL>("TBL/KQ/RulePackage", "1,one,7,10,2,0,0,0,0,0,0,0,0,0,0,0,-\n");
    EXPECT_TRUE(log.Contains("row 1 column 16"));
    EXPECT_EQ(RulePackageTBL::Inst().count(), 0);
}

TEST_F(ContentTablesTest, LeagueRowInColumnOrder) {
    std::vector<std::string_view> cells = {"3",   "900", "IL", "IS", "BL", "BS", "1000", "1999", "5",
                                           "900", "60",  "50", "20", "30", "10", "1",    "2"};
    TableRow row("TBL/KQ/League", 1, cells);
    LeagueData league = LeagueData::FromRow(row);
    // Tells that every cell parsed; the checks after it pin single columns, such as maxPoint in
    // cell 7 and gameLevel in cell 16.
    EXPECT_TRUE(row.ok());
    EXPECT_EQ(league.leagueBGSmallFile, "BS");
    EXPECT_EQ(league.maxPoint, 1999);
    EXPECT_EQ(league.groundID, 1);
    EXPECT_EQ(league.gameLevel, 2);
}

TEST_F(ContentTablesTest, TheLeagueOfPointsHoldsThemBetweenBothEnds) {
    // GetData takes points and GetDataID a league id. Leagues 2 and 9 both hold 1250, and the
    // earlier row wins. Both ends belong to the range, so 999 is league 1, 1000 is league 2 and
    // 1500 has none.
    Load<LeagueTBL>("TBL/KQ/League",
                    "1,915001,IL,IS,BL,BS,0,999,0,0,0,0,0,0,0,1,1\n"
                    "2,915002,IL,IS,BL,BS,1000,1499,0,0,0,0,0,0,0,1,2\n"
                    "9,915009,IL,IS,BL,BS,1200,1300,0,0,0,0,0,0,0,1,3\n");
    EXPECT_EQ(LeagueTBL::Inst().ToString(), "LeagueTBL(3)");
    EXPECT_EQ(LeagueTBL::GetData(999)->leagueID, 1);
    EXPECT_EQ(LeagueTBL::GetData(1000)->leagueID, 2);
    EXPECT_EQ(LeagueTBL::GetData(1250)->leagueID, 2);
    EXPECT_EQ(LeagueTBL::GetData(1499)->leagueID, 2);
    EXPECT_EQ(LeagueTBL::GetData(1500), nullptr);
    EXPECT_EQ(LeagueTBL::GetData(-1), nullptr);
    EXPECT_EQ(LeagueTBL::GetDataID(9)->gameLevel, 3);
    EXPECT_EQ(LeagueTBL::GetDataID(4), nullptr);
}

TEST_F(ContentTablesTest, WinRewardsAreFoundByGroupAndStep) {
    Load<LeagueWinRewardTBL>("TBL/KQ/LeagueWinReward",
                             "1,1,1,10,0,0\n"
                             "1,3,1,30,31,-1\n"
                             "1,3,2,99,0,0\n"
                             "2,1,1,20,0,0\n");
    EXPECT_EQ(LeagueWinRewardTBL::Inst().ToString(), "LeagueWinRewardTBL(4)");
    ASSERT_NE(LeagueWinRewardTBL::GetData(1, 3), nullptr);
    EXPECT_EQ(LeagueWinRewardTBL::GetData(1, 3)->winRewardItemID, (std::array<int, 3>{30, 31, -1}))
        << "the earlier row of a repeated step wins";
    EXPECT_EQ(LeagueWinRewardTBL::GetData(1, 2), nullptr);
    // The highest step, not the number of different steps: group 1 has steps 1 and 3, and gives 3
    // although step 2 is absent. An unknown group gives 0.
    EXPECT_EQ(LeagueWinRewardTBL::GetMaxStap(1), 3);
    EXPECT_EQ(LeagueWinRewardTBL::GetMaxStap(2), 1);
    EXPECT_EQ(LeagueWinRewardTBL::GetMaxStap(7), 0);
}

TEST_F(ContentTablesTest, WithoutItsFileTheLeagueTableIsEmptyAndLoaded) {
    // The loader's resources and the old rows both have to go first, or a league text from an
    // earlier test could still answer.
    AssetLoader::UnLoadResc();
    LeagueTBL::Inst().Destroy();
    EXPECT_TRUE(LeagueTBL::Inst().Initialize());
    EXPECT_EQ(LeagueTBL::GetData(1000), nullptr);
}

TEST_F(ContentTablesTest, AStatColourRangeHoldsBothEndsWithItsColourAndIcon) {
    // The columns are both ends of the range, red, green, blue, step and icon. Colours are bytes
    // turned into 0 to 1, so 255 becomes 1.0 and 51 becomes 0.2.
    Load<StatColorTBL>("TBL/KQ/StatColor", "0,39,255,0,51,1,ICON_A\n40,59,0,255,0,2,ICON_B\n");
    EXPECT_EQ(StatColorTBL::Inst().ToString(), "StatColorTBL(2)");
    const StatColorData* low = StatColorTBL::GetData(39);
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->inGameIconName, "ICON_A");
    EXPECT_FLOAT_EQ(low->r, 1.0f);
    EXPECT_FLOAT_EQ(low->b, 0.2f);
    EXPECT_EQ(StatColorTBL::GetData(40)->stepNo, 2);
    EXPECT_EQ(StatColorTBL::GetData(60), nullptr);
    EXPECT_EQ(StatColorTBL::GetData(-1), nullptr);
}

}  // namespace
