/*
 * Loads small in-memory texts for the seasonal and slot event tables and checks the rows, lists
 * and lookups that come out of them. Load registers a text, empties the table and initializes it,
 * after which the tests query the table through its static getters. The tables are singletons, so
 * TearDown has to empty them before the next test runs. LogCapture objects collect the messages
 * that failed lookups write, and they must exist before the call whose message is checked.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "tables/SeasonalAnimationTBL.h"
#include "tables/SeasonalDropTBL.h"
#include "tables/SeasonalEventDefineTBL.h"
#include "tables/SeasonalRewardTBL.h"
#include "tables/SeasonalStepTBL.h"
#include "tables/SlotEventDefineTBL.h"
#include "tables/SlotListTBL.h"
#include "tables/SlotMissionRewardTBL.h"
#include "tables/TableAdapter.h"

namespace {

using SeasonalEvent::RewardState;
using SeasonalEvent::RewardType;

class EventTablesTest : public TableFixture {
  protected:
    // Destroys the whole fixed list of tables, including ones the test did not load, and does so
    // before the base fixture tears down. A table used by a new test must be added here, or its
    // rows stay in the singleton.
    void TearDown() override {
        for (ITable* table : std::initializer_list<ITable*>{
                 &AsITable(SeasonalEventDefineTBL::Inst()), &AsITable(SeasonalStepTBL::Inst()),
                 &AsITable(SeasonalRewardTBL::Inst()), &AsITable(SeasonalDropTBL::Inst()),
                 &AsITable(SeasonalAnimationTBL::Inst()), &AsITable(SlotEventDefineTBL::Inst()),
                 &AsITable(SlotListTBL::Inst()), &AsITable(SlotMissionRewardTBL::Inst())})
            table->Destroy();
        TableFixture::TearDown();
    }
    // Destroying the table first lets one test load several texts without rows carrying over.
    // ASSERT_TRUE in a helper returns from the helper alone: after a failed load the calling test
    // goes on, so its own null checks still matter.
    template <typename Table>
    static void Load(const char* asset, const char* text) {
        engine::Resources::AddText(asset, text);
        AssetLoader::UnLoadResc();
        Table::Inst().Destroy();
        ASSERT_TRUE(Table::Inst().Initialize());
    }
    // Five steps of event 7 in a scrambled file, with a row of event 8 among them.
    static void LoadRewards() {
        Load<SeasonalRewardTBL>(
            "TBL/KQ/SeasonalReward",
            "7,3,1,30,2,3\n7,1,1,10,2,1\n8,1,1,1,1,1\n7,5,1,50,2,5\n7,2,1,20,2,2\n7,4,1,40,2,4\n");
    }
    // Spells the state of one track as a letter per step, so a whole list compares as one string.
    // The buffer is static: the returned pointer holds good until the next call, and two results
    // cannot be kept side by side.
    static const char* States(const SeasonalRewardListData& list, RewardType type) {
        static std::string text;
        text.clear();
        for (const SeasonalRewardData& row : list.lstData) {
            const SeasonalEvent::RewardInfo& info =
                type == RewardType::Normal ? row.norRewardInfo : row.spcRewardInfo;
            // The state is used as an index, so 0, 1 and 2 give D, T and C, where T is Take and C
            // is Complete. A new state needs a letter here.
            text += "DTC"[info.btState];
        }
        return text.c_str();
    }
};

TEST_F(EventTablesTest, StepsTotalTheirPointsInStepOrderAndATotalOnAThresholdIsInTheNextStep) {
    engine::LogCapture log;
    Load<SeasonalStepTBL>("TBL/KQ/SeasonalStep",
                          "7,3,30,1,1,2,1,3,1,4,1,5,1,6,1\n"
                          "8,1,99,0,0,0,0,0,0,0,0,0,0,0,0\n"
                          "7,1,10,1,50,2,30,3,20,10,50,20,30,30,20\n"
                          "7,2,20,1,1,2,1,3,1,4,1,5,1,6,1\n");
    const SeasonalStepListData* list = SeasonalStepTBL::GetDataList(7);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 3) << "rows of one event join one list across another's";
    // Totals add up the third column in step order, although step 3 comes first in the text: 10,
    // then 10 + 20 = 30, then 30 + 30 = 60.
    EXPECT_EQ(list->Item(0)->totalPoint, 10);
    EXPECT_EQ(list->Item(1)->totalPoint, 30);
    EXPECT_EQ(list->Item(2)->totalPoint, 60);
    ASSERT_EQ(list->Item(0)->lstSpecialProbability.size(), 3u);
    // After the needed points come three normal pairs and then three special pairs. Special entry
    // 1 is therefore the pair 20,30, and normal entry 2 is the pair 3,20.
    EXPECT_EQ(list->Item(0)->lstSpecialProbability[1].point, 20);
    EXPECT_EQ(list->Item(0)->lstNormalProbability[2].rate, 20);
    // With totals 10, 30 and 60, 9 points are still in step 1 and 10 points are already in step 2.
    // At 60 and beyond there is no further step, so the last one is returned.
    for (auto [point, step] : {std::pair{0, 1}, {9, 1}, {10, 2}, {59, 3}, {60, 3}, {500, 3}})
        EXPECT_EQ(list->GetStepData(point)->stepNo, step) << point;
    EXPECT_EQ(SeasonalStepTBL::GetData(7, 2)->needPoint, 20);
    EXPECT_EQ(SeasonalStepTBL::GetData(9, 1), nullptr);
    // The number in parentheses counts events, not rows: four rows were loaded for events 7 and 8.
    EXPECT_TRUE(log.Contains("[TBL] SeasonalStepTBL(2) : data(9,1) is not exists!"));
    EXPECT_EQ(SeasonalStepListData{}.GetStepData(5), nullptr);
}

TEST_F(EventTablesTest, RewardsTakeUpToTheReachedStepAndTheSpecialTrackOnlyOnceUnlocked) {
    LoadRewards();
    SeasonalRewardListData* list = SeasonalRewardTBL::GetDataList(7);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list->lstData[static_cast<size_t>(i)].stepNo, i + 1);
    list->Find(2)->SetNormalState(RewardState::Complete);
    list->Find(4)->SetSpecialState(RewardState::Take);

    // Normal steps 1 and 3 become takeable while step 2 keeps its Complete state. The false flag
    // leaves the special track locked, which also takes back the Take state given to special step
    // 4 above.
    list->SetTake(3, false);
    EXPECT_STREQ(States(*list, RewardType::Normal), "TCTDD") << "a taken reward stays taken";
    EXPECT_STREQ(States(*list, RewardType::Special), "DDDDD") << "a locked track has nothing to take";
    EXPECT_EQ(list->GetTakeCount(RewardType::Normal), 2);
    EXPECT_EQ(list->GetAutoRewardInfo(RewardType::Normal)->stepNo, 1);
    // The automatic reward is looked up for one track at a time; asking for All yields null even
    // though takeable rewards exist.
    EXPECT_EQ(list->GetAutoRewardInfo(RewardType::All), nullptr);

    list->Find(5)->SetSpecialState(RewardState::Complete);
    // With false, the special steps below 3 become takeable and step 3 itself does not, whereas
    // SetTake(3, false) included step 3 on the normal track. Step 5 keeps its Complete state in
    // both refreshes.
    list->OnRefreshState(3, false);
    EXPECT_STREQ(States(*list, RewardType::Special), "TTDDC");
    list->OnRefreshState(3, true);
    EXPECT_STREQ(States(*list, RewardType::Special), "TTTTC") << "a complete track makes every step takeable";
    list->Find(1)->SetNormalState(RewardState::Take);
    // All counts both tracks of the step, so one normal and one special reward give 2.
    EXPECT_EQ(list->Find(1)->GetTakeCount(RewardType::All), 2);
    EXPECT_TRUE(list->Find(5)->IsComplete(RewardType::All));

    engine::LogCapture log;
    EXPECT_EQ(list->Find(9), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] SeasonalRewardTBL(2) : data(7,9) is not exists!"));
}

TEST_F(EventTablesTest, MotionsCoverTheirRangesAndDropsKeepFileOrder) {
    // Both ends of a range belong to it: 49 is the last point of the first motion and 50 the first
    // of the second. The rows stand in reverse order to show that the lookup does not rely on
    // sorting.
    Load<SeasonalAnimationTBL>("TBL/KQ/SeasonalAnimation", "7,50,100,1\n7,0,49,0\n");
    for (auto [point, index] : {std::pair{0, 0}, {49, 0}, {50, 1}, {100, 1}})
        EXPECT_EQ(SeasonalAnimationTBL::GetData(7, point)->activeIndex, index) << point;
    EXPECT_EQ(SeasonalAnimationTBL::GetData(7, 101), nullptr);
    Load<SeasonalDropTBL>("TBL/KQ/SeasonalDrop", "7,1,2,500,1,1\n7,2,1,501,1,1\n7,1,1,502,1,3\n");
    // The second column selects the rows for 500 and 502. They come back in file order, so 500 is
    // first although its third column is 2 and that of 502 is 1.
    const std::vector<SeasonalDropData> first = SeasonalDropTBL::GetDatas(7, 1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].itemID, 500);
    EXPECT_EQ(SeasonalDropTBL::GetData(7, 1, 1)->itemID, 502);
    EXPECT_EQ(SeasonalDropTBL::GetData(7, 3, 1), nullptr);
    Load<SeasonalEventDefineTBL>("TBL/KQ/SeasonalEventDefine", "7,200001,1,100002,10,Bg,Cost\n");
    EXPECT_EQ(SeasonalEventDefineTBL::GetData(7)->specialCost, 10);
    EXPECT_EQ(SeasonalEventDefineTBL::GetData(7)->bgName, "Bg");
}

TEST_F(EventTablesTest, SlotTablesKeepTheirListsAndTheTrackEndsAtTheLastStackCount) {
    engine::LogCapture log;
    Load<SlotEventDefineTBL>("TBL/KQ/SlotEventDefine", "4,3,1000,5,50,20,Bg\n");
    EXPECT_EQ(SlotEventDefineTBL::GetData(4)->MaxGoldCount, 5);
    Load<SlotListTBL>("TBL/KQ/SlotList",
                      "4,1,100001,10,9995,920001,1\n5,1,1,1,1,1,1\n4,2,100002,1,5,920002,2\n");
    const SlotListTBL::SlotList* list = SlotListTBL::GetListData(4);
    ASSERT_NE(list, nullptr);
    // The row of event 5 stands between the two rows of event 4 and must neither split the list
    // nor enter it.
    ASSERT_EQ(list->lstData.size(), 2u);
    EXPECT_EQ(list->lstData[1].type, SlotType::Rare);
    // The two rates of event 4 are 9995 and 5, which add up to 10000, so this entry stands for
    // 0.05 percent.
    EXPECT_EQ(list->lstData[1].probability, 5) << "hundredths of a percent";
    Load<SlotMissionRewardTBL>("TBL/KQ/SlotMissionReward", "4,1,10,1,1\n4,2,30,1,1\n4,3,50,1,1\n");
    // The result is the stack count in the third column of the last row, 50, and not its step
    // number 3. An event without rows gives 0 and a log entry.
    EXPECT_EQ(SlotMissionRewardTBL::MaxStep(4), 50);
    EXPECT_EQ(SlotMissionRewardTBL::MaxStep(6), 0);
    EXPECT_TRUE(log.Contains("[TBL] SlotMissionRewardTBL(1) : data(6) is not exists!"));
}

}  // namespace
