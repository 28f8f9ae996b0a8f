/*
 * Feeds announcements to the event manager and checks the records it builds from the shipped
 * tables: victory, quest, seasonal and slot. Each test announces the four events, fetches one by
 * its uid, casts it to its kind and drives it through its setters, reading the derived steps,
 * counts and rewards back. The manager and the tables are singletons shared by the tests, so the
 * fixture initialises the manager before each test and puts its ids and the changed table rows
 * back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "screens/content/EventManager.h"
#include "screens/content/EventQuestInfo.h"
#include "screens/content/EventSeasonalInfo.h"
#include "screens/content/EventSlotInfo.h"
#include "screens/content/EventVictoryInfo.h"
#include "tables/SeasonalRewardTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"

namespace {

// The shipped events: 1 victory, 2 quest, 3 seasonal, 4 slot.
class EventRecordsTest : public ShippedTablesSuite<> {
  protected:
    void SetUp() override { EventManager::Inst().Initialize(); }
    // Clearing the manager keeps the ids of the last lookup, as the first test shows, so they are
    // set to zero by hand. Otherwise a lookup without ids could start from the previous test's
    // event.
    void TearDown() override {
        EventManager::Inst().Clear();
        EventManager::Inst().selEventUID = EventManager::Inst().selEventTID = 0;
        // The seasonal record writes its states into the table's own rows.
        for (const auto& entry : SeasonalRewardTBL::Inst().dicData)
            for (SeasonalRewardData& row : SeasonalRewardTBL::GetDataList(entry.first)->lstData) {
                // The rows outlive the test, so states left by taking rewards would be seen by the
                // next record built on them.
                row.SetNormalState(SeasonalEvent::RewardState::Done);
                row.SetSpecialState(SeasonalEvent::RewardState::Done);
            }
    }
    static EventManager& Events() { return EventManager::Inst(); }
    // Events 1 to 4 as uids 11 to 14, running.
    static void Announce() {
        // The uid is the table id plus ten, so event 3 has uid 13. Keeping the two apart means a
        // lookup that mixes them up fails.
        for (int tid = 1; tid <= 4; ++tid) Events().AddEventInfo({10 + tid, tid, 1, 0, 3600});
    }
};

TEST_F(EventRecordsTest, EachAnnouncementBecomesARecordOfItsKindAndLookupsRememberTheLastIds) {
    engine::LogCapture log;
    // The form without ids uses the pair remembered from the last lookup, and both start at zero
    // here.
    EXPECT_EQ(Events().GetEventInfo<EventSeasonalInfo>(), nullptr) << "no lookup yet";
    Announce();
    Events().AddEventInfo({99, 999, 1, 0, 60});
    // Fatal because the lines below index four records. They stand in the order in which they were
    // announced.
    ASSERT_EQ(Events().lstEvent.size(), 4u) << "an id the table lacks adds nothing";
    EXPECT_NE(dynamic_cast<EventVictoryInfo*>(Events().lstEvent[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<EventQuestInfo*>(Events().lstEvent[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<EventSeasonalInfo*>(Events().lstEvent[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<EventSlotInfo*>(Events().lstEvent[3].get()), nullptr);
    EXPECT_EQ(Events().lstEvent[0]->state, EventInfo::State::Curr);
    EXPECT_FALSE(Events().lstEvent[0]->endTimer.isExpire());

    // A failed lookup still stores the ids it was given. The remembered pair is then 13 and 4,
    // which matches no event, so the form without ids finds nothing either.
    EXPECT_EQ(Events().GetEventInfo(13, 4), nullptr) << "uid and tid must both match";
    EXPECT_EQ(Events().selEventUID, 13);
    EXPECT_EQ(Events().selEventTID, 4);
    EXPECT_EQ(Events().GetEventInfo<EventSeasonalInfo>(), nullptr);
    ASSERT_NE(Events().GetEventInfo(13, 3), nullptr);
    // The successful lookup just before replaced the pair with 13 and 3, so the seasonal event is
    // now found without naming it.
    EXPECT_NE(Events().GetEventInfo<EventSeasonalInfo>(), nullptr);
    // A lookup by uid alone leaves the remembered table id untouched: it is still 3 at the end of
    // the test, not 4.
    EXPECT_EQ(Events().GetEventInfoByUID(14)->eventTID(), 4);

    // The entered event and the selected victory event are kept apart, so setting one does not
    // disturb the other.
    Events().SetEnterEventUID(12);
    Events().SetSelectVicEventUID(11);
    EXPECT_TRUE(Events().isEnterEvent());
    EXPECT_EQ(Events().selectVicEventInfo(), Events().lstEvent[0].get());
    Events().Clear();
    EXPECT_TRUE(Events().lstEvent.empty());
    EXPECT_FALSE(Events().isEnterEvent());
    EXPECT_EQ(Events().selEventTID, 3) << "the last lookup stays";
}

TEST_F(EventRecordsTest, VictoryAndQuestRewardsFollowTheTableAndOnlyKnownOnesAreTaken) {
    Announce();
    auto* victory = dynamic_cast<EventVictoryInfo*>(Events().GetEventInfoByUID(11));
    ASSERT_NE(victory, nullptr);
    ASSERT_EQ(victory->lstVicInfo.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(victory->lstVicInfo[i].vicCount, static_cast<int>(i) + 1);
    // The table has rewards for one to five victories, so nine matches none and nothing is marked.
    EXPECT_EQ(victory->SetRecv(9, 77), nullptr);
    ASSERT_NE(victory->SetRecv(2, 77), nullptr);
    EXPECT_TRUE(victory->FindByVicCount(2)->isRecv);
    // The second argument of SetRecv is kept as the key for opening the item.
    EXPECT_EQ(victory->FindByVicCount(2)->itemOpenKey, 77);
    EXPECT_EQ(victory->challengeMaxCount(), 3);
    // A current count equal to the maximum already counts as full.
    victory->maxCount = 5, victory->currCount = 5;
    EXPECT_TRUE(victory->isMax());

    auto* quest = dynamic_cast<EventQuestInfo*>(Events().GetEventInfoByUID(12));
    ASSERT_NE(quest, nullptr);
    ASSERT_FALSE(quest->lstQuestInfo.empty());
    // Taken from the record instead of being written out, as the test needs a known id and not a
    // particular one.
    const int first = quest->lstQuestInfo.front().eventQuestTID;
    EXPECT_EQ(quest->SetRecv(-1, 5), nullptr);
    EXPECT_TRUE(quest->SetRecv(first, 5)->isRecv);
    quest->SetComplete(std::uint8_t{1});
    // A positive result puts the completed quest after the victory event. Swapping the arguments
    // flips the sign, and a record compared with itself gives zero, as a sort needs.
    EXPECT_EQ(EventInfo::SortByClear(*quest, *victory), 1);
    EXPECT_EQ(EventInfo::SortByClear(*victory, *quest), -1);
    EXPECT_EQ(EventInfo::SortByClear(*victory, *victory), 0);
}

TEST_F(EventRecordsTest, TheSeasonalRecordKnowsItsStepAndThePointsInsideIt) {
    Announce();
    auto* season = dynamic_cast<EventSeasonalInfo*>(Events().GetEventInfoByUID(13));
    ASSERT_NE(season, nullptr);
    ASSERT_TRUE(season->isValid());
    // The first total sets the base; the second leaves the difference, 130 - 100 = 30, as the
    // points just added.
    season->SetTotalPoint(100);
    season->SetTotalPoint(130);
    EXPECT_EQ(season->addPoint, 30);
    // The shipped steps need 120, 140, 160 ...: totals 120, 260, 420.
    season->SetTotalPoint(260);
    // The first two steps use up 120 + 140 = 260 points, so this total has finished step 2 and
    // stands at the start of step 3 with none of its 160 points.
    EXPECT_EQ(season->currStepNo(), 3) << "a total on a threshold is in the next step";
    EXPECT_EQ(season->GetCurrPoint(), 0);
    EXPECT_EQ(season->currNeedPoint(), 160);
    EXPECT_EQ(season->prevStepNo(), 2);
    EXPECT_EQ(season->nextStepNo(), 4);
    season->SetTotalPoint(300);
    // Points inside the step are the total less the finished steps: 300 - 260 = 40. Of the 160
    // needed that is 25, on a scale of 100 and not of one.
    EXPECT_EQ(season->GetCurrPoint(), 40);
    EXPECT_FLOAT_EQ(season->currPrecent(), 25.0f);

    season->SetTake(2);
    EXPECT_FALSE(season->isSpecialBuy());
    // The lowest normal reward still open is offered first. The special row offers nothing until
    // it has been bought.
    EXPECT_EQ(season->GetAutoRewardInfo(SeasonalEvent::RewardType::Normal)->stepNo, 1);
    EXPECT_EQ(season->GetAutoRewardInfo(SeasonalEvent::RewardType::Special), nullptr);
    season->SetSpecialBuy(3);
    EXPECT_TRUE(season->isSpecialBuy());
    // Buying at step 3 opens the special rewards of steps 1 and 2 together, which makes two to
    // take.
    EXPECT_EQ(season->rewardListData->GetTakeCount(SeasonalEvent::RewardType::Special), 2)
        << "the passed steps' special rewards";
}

TEST_F(EventRecordsTest, TheSlotRecordSpendsFreeThenGoldThenDiamondSpinsAndKeepsStackRewards) {
    Announce();
    auto* slot = dynamic_cast<EventSlotInfo*>(Events().GetEventInfoByUID(14));
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->defineData, nullptr);
    ASSERT_NE(slot->slotList, nullptr);
    // Starts at the second entry to compare each with the one before it. Equal types may stand
    // side by side.
    for (size_t i = 1; i < slot->slotList->lstData.size(); ++i)
        EXPECT_LE(slot->slotList->lstData[i - 1].type, slot->slotList->lstData[i].type);
    EXPECT_EQ(slot->haveSlotItem.lstData.size(), slot->slotList->lstData.size());
    // Owned items are keyed by event id and slot number. This event is 4, so the same search under
    // event 5 finds nothing.
    ASSERT_NE(slot->haveSlotItem.Find(4, slot->slotList->lstData[0].slotNum), nullptr);
    EXPECT_EQ(slot->haveSlotItem.Find(5, 1), nullptr);
    EXPECT_EQ(slot->rewardMaxCount, 50);

    // The counts are spins already used. Two used leaves a free one; at three the free spins are
    // gone and gold is next.
    slot->SetFreeCount(2);
    EXPECT_TRUE(slot->isFree());
    slot->SetFreeCount(3);
    slot->SetUseGoldCount(4);
    EXPECT_TRUE(slot->isGold());
    // The fifth gold spin uses up that kind as well, which leaves diamonds.
    slot->SetUseGoldCount(5);
    EXPECT_TRUE(slot->isDia());
    slot->SetOneDayCount(8);
    // Eight spins played today leave twelve, so the day's limit is 20.
    EXPECT_EQ(slot->remainPlayCount(), 12);

    // Despite its name this call marks rewards as taken, up to the given step. Zero marks none.
    slot->IsGetReward(0);
    for (const auto& reward : slot->myRewardList.lstData) EXPECT_FALSE(reward.isGet);
    slot->IsGetReward(2);
    // A lower step after a higher one must not undo it: step 2 stays taken although the call names
    // step 1.
    slot->IsGetReward(1);
    ASSERT_EQ(slot->myRewardList.lstData.size(), 3u);
    EXPECT_TRUE(slot->myRewardList.lstData[0].isGet);
    EXPECT_TRUE(slot->myRewardList.lstData[1].isGet) << "no reward is taken back";
    EXPECT_FALSE(slot->myRewardList.lstData[2].isGet);
    // Asked for the reward before step 3, the list answers with step 2.
    EXPECT_EQ(slot->myRewardList.PrevRewardBase(3)->rewardData.step, 2);
}

}  // namespace
