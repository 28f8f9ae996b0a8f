/*
 * Follows costumes from table row to player: plan prices, ownership and expiry in CostumeManager,
 * stepping through the choices in CostumeSetInfo, and what a PlayerBase ends up wearing. Ownership
 * is kept per player and costume number, and rentals run out by the device clock, so a test can
 * expire one by moving now. The table lists the costumes that exist, the manager those that are
 * owned, and several checks turn on that difference.
 */
#include <gtest/gtest.h>

#include "engine/TimeSpan.h"
#include "foundation/AssetLoader.h"
#include "model/CostumeManager.h"
#include "model/CostumeSetInfo.h"
#include "model/PlayerBase.h"
#include "tests/model/CardFixture.h"

namespace {

// Batter 1 with a basic costume and two rented ones (a day 100, a week 500, for good 2000 of the
// costume coins), pitcher 2 with one event costume and no basic one.
class CostumeModelTest : public CardFixture {
  protected:
    void SetUp() override {
        CardFixture::SetUp();
        // CardFixture has already loaded this table and built the basic costumes. The old rows and
        // the loaded assets go first so that the new text under the same name is read, and the
        // manager is initialised again to rebuild from it.
        PlayerCostumeTBL::Inst().Destroy();
        AssetLoader::UnLoadResc();
        // In these rows the fifth cell is 0 for the basic costume, 1 for the rented ones and 2 for
        // the event one.
        Load<PlayerCostumeTBL>("TBL/KQ/PlayerCostume",
                               "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,C1,M1,A,B,I1,0\n"
                               "1,2,0,0,1,0,1,2,100,7,2,500,1,2,2000,C1,M2,A,B,I2,0\n"
                               "1,3,0,0,1,0,1,2,100,7,2,500,1,2,2000,C1,M3,A,B,I3,0\n"
                               "2,1,0,0,2,0,0,0,0,0,0,0,0,0,0,C2,M1,A,B,I1,0\n");
        CostumeManager::Inst().Initialize();
        card = std::make_shared<PlayerBase>(1);
    }
    std::shared_ptr<PlayerBase> card;
};

TEST_F(CostumeModelTest, EveryPlayerOwnsItsBasicCostumeForGoodAndNoOtherAtFirst) {
    CostumeManager& costumes = CostumeManager::Inst();
    ASSERT_TRUE(costumes.GetDataList(1));
    EXPECT_EQ(costumes.GetDataList(1)->size(), 1u);
    EXPECT_TRUE(costumes.FindDic(1, 1)->isInfinify());
    EXPECT_FALSE(costumes.GetDataList(2)) << "an event costume is not a basic one";
}

TEST_F(CostumeModelTest, APlansPriceIsItsRowsValueAndNothingForAnotherPlanOrCostume) {
    struct Case {
        // Here day holds the number of the plan, not a length in days: the week is plan 2 and
        // costs 500.
        int costume, day, price;
    };
    for (Case c :
         {Case{2, 1, 100}, Case{2, 2, 500}, Case{2, 3, 2000}, Case{2, 4, 0}, Case{2, 0, 0}, Case{9, 1, 0}})
        EXPECT_EQ(CostumeManager::GetBuyValue(1, c.costume, c.day), c.price) << c.costume << " " << c.day;
}

TEST_F(CostumeModelTest, AnAddedCostumeKeepsTheFirstEntryAndARentalGrantedAgainRenewsIt) {
    CostumeManager& costumes = CostumeManager::Inst();
    // The arguments are player, costume number, a flag for owned for good, and the seconds left.
    // AddData leaves an existing entry alone, so 60 seconds remain after 600 are offered, while
    // UpdateData replaces it.
    costumes.AddData(std::make_shared<CostumeData>(1, 2, 0, 60), 1);
    costumes.AddData(std::make_shared<CostumeData>(1, 2, 0, 600), 1);
    EXPECT_NEAR(costumes.FindDic(1, 2)->expireTime.totalSeconds(), 60, 1);
    costumes.UpdateData(std::make_shared<CostumeData>(1, 2, 0, 600), 1);
    EXPECT_NEAR(costumes.FindDic(1, 2)->expireTime.totalSeconds(), 600, 1);
    // With the flag at 1 the costume is owned for good, and the 0 seconds do not make it expire.
    costumes.UpdateData(std::make_shared<CostumeData>(1, 2, 1, 0), 1);
    EXPECT_TRUE(costumes.FindDic(1, 2)->isInfinify());
    costumes.UpdateData(std::make_shared<CostumeData>(1, 3, 0, 60), 1);
    EXPECT_TRUE(costumes.FindDic(1, 3)) << "a new rental is added";
    EXPECT_EQ(costumes.GetDataList(1)->size(), 3u);
}

TEST_F(CostumeModelTest, OnlyRentalsThatRanOutAreRemovedAndTheirNumbersReturned) {
    CostumeManager& costumes = CostumeManager::Inst();
    costumes.AddData(std::make_shared<CostumeData>(1, 2, 0, 60), 1);
    costumes.AddData(std::make_shared<CostumeData>(1, 3, 0, 600), 1);
    // One second past the end of the first rental; the second still has 600 - 61 = 539 seconds
    // left.
    now = now + engine::TimeSpan::FromSeconds(61);
    EXPECT_EQ(costumes.RemoveExpired(1), std::vector<int>{2});
    EXPECT_FALSE(costumes.FindDic(1, 2));
    EXPECT_TRUE(costumes.FindDic(1, 3));
    EXPECT_TRUE(costumes.FindDic(1, 1)) << "a costume owned for good never runs out";
    // RemoveData takes the entry out whatever time it has left.
    costumes.RemoveData(1, 3);
    EXPECT_FALSE(costumes.FindDic(1, 3));
    EXPECT_TRUE(costumes.RemoveExpired(7).empty());
}

TEST_F(CostumeModelTest, TheSelectionStepsThroughThePlayersCostumesAndReturnsToTheWornOne) {
    CostumeSetInfo info;
    card->SetCostumeNo(1);
    info.SetPlayer(card);
    EXPECT_EQ(info.costumeNo, 1);
    // Counts the costumes the table lists for the player; only one of the three is owned here.
    EXPECT_EQ(info.costumeMaxCount(), 3);
    EXPECT_FALSE(info.IsPriveBase()) << "no costume 0";
    EXPECT_TRUE(info.IsNextPBase());
    ASSERT_TRUE(info.cotumeData());
    info.SetCostumeNo(3);
    EXPECT_FALSE(info.IsNextPBase()) << "the last costume";
    // With true the costume before the selected one is returned. The selection itself stays at 3,
    // as the M3 read afterwards shows.
    EXPECT_EQ(info.GetCostumeData(true)->costumeNo, 2);
    EXPECT_FALSE(info.cotumeData()) << "not owned";
    EXPECT_EQ(info.costumeTBLData()->model_name, "M3");
    EXPECT_EQ(info.Adjust().costumeNo, 1);
}

TEST_F(CostumeModelTest, ACardWhoseRentedCostumeRanOutIsDressedInTheBasicOne) {
    // Zero seconds on a clock that stands still already counts as run out. The card is told to
    // wear costume 2, yet costumeID and partsData both answer with costume 1.
    CostumeManager::Inst().AddData(std::make_shared<CostumeData>(1, 2, 0, 0), 1);
    card->SetCostumeNo(2);
    card->SetCostumeData(std::make_shared<CostumeData>(1, 2, 0, 0));
    EXPECT_EQ(card->costumeID(), 1);
    ASSERT_TRUE(card->partsData());
    EXPECT_EQ(card->partsData()->model_name, "M1") << "the match dresses the player as it wears";
}

}  // namespace
