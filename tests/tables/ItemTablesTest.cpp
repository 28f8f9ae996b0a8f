/*
 * Checks how item and equipment texts turn into rows, which rows are refused, and how the lookups
 * by effect, bonus and set order their results. The load helpers register a text and initialize
 * the singleton table, and the tests then read it through static getters. The helpers do not empty
 * a table first, so the fixture relies on TearDown to do that between tests. Plain counting on a
 * held item is covered at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "tables/EquipListTBL.h"
#include "tables/ItemTBL.h"
#include "tables/PlayerItem.h"

namespace {

class ItemTablesTest : public TableFixture {
  protected:
    void TearDown() override {
        ItemTBL::Inst().Destroy();
        EquipListTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // Hands the result of Initialize back instead of asserting on it, so a test can state whether
    // the load should succeed.
    static bool LoadItems(const char* text) {
        engine::Resources::AddText("TBL/KQ/Item", text);
        return ItemTBL::Inst().Initialize();
    }
    static bool LoadEquips(const char* text) {
        engine::Resources::AddText("TBL/Machanism/EquipListTBL", text);
        return EquipListTBL::Inst().Initialize();
    }
    // Reduces the found pieces to their ids, keeping order and repeats, so a result can be
    // compared with a plain list.
    static std::vector<int> Ids(const std::vector<const PlayerEquipData*>& pieces) {
        std::vector<int> ids;
        for (const PlayerEquipData* piece : pieces) ids.push_back(piece->TID);
        return ids;
    }
};

TEST_F(ItemTablesTest, ItemRowsFillTheirColumns) {
    ASSERT_TRUE(LoadItems("7,100,200,4,0,Icon_A,25\n8,101,201,4,1,Icon_B,0\n9,102,202,77,2,,0\n"));
    const ItemData* item = ItemTBL::GetData(7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->nameStringTID, 100);
    EXPECT_EQ(item->descStringTID, 200);
    EXPECT_EQ(item->itemEffectType, ItemEffectType::LevelUp);
    EXPECT_EQ(item->itemIcon, "Icon_A");
    EXPECT_EQ(item->itemEffectValue, 25);
    // The seven columns of the text hold no storage information, so both storage fields keep None
    // after a load.
    EXPECT_EQ(item->storageCategory, ItemStorageCategory::None);
    EXPECT_EQ(item->storageType, ItemStorageType::None);
    EXPECT_FALSE(item->isQuickUse);
    EXPECT_TRUE(ItemTBL::GetData(8)->isQuickUse);
    // Any non-zero number in the fifth column counts as quick use, here 2 as well as 1.
    EXPECT_TRUE(ItemTBL::GetData(9)->isQuickUse);
    // An effect number that names no member is kept as it stands.
    EXPECT_EQ(static_cast<int>(ItemTBL::GetData(9)->itemEffectType), 77);
    EXPECT_EQ(ItemTBL::Inst().ToString(), "ItemTBL(3)");
}

TEST_F(ItemTablesTest, ItemByEffectIsTheFirstInFileOrder) {
    ASSERT_TRUE(LoadItems("30,0,0,2,0,a,0\n10,0,0,2,0,b,0\n20,0,0,0,0,c,0\n"));
    // Items 30 and 10 share effect 2. The answer is 30 because it stands first in the file, not
    // because of its id.
    EXPECT_EQ(ItemTBL::GetItemTID(ItemEffectType::Box), 30);
    EXPECT_EQ(ItemTBL::GetItemTID(ItemEffectType::Gold), 20);
    // An effect that no item has gives 0, so callers must treat 0 as no item.
    EXPECT_EQ(ItemTBL::GetItemTID(ItemEffectType::CCoin), 0);
}

TEST_F(ItemTablesTest, MissingItemsAndBadRowsAreLogged) {
    engine::LogCapture log;
    // One row of the four survives: the second repeats key 1, the third has a key that is no
    // integer and the fourth stops after five columns. The load still succeeds, so for this table
    // a true result does not mean that every row was read.
    ASSERT_TRUE(LoadItems("1,0,0,0,0,a,0\n1,0,0,1,0,b,0\nx,0,0,0,0,c,0\n2,0,0,0,0\n"));
    EXPECT_EQ(ItemTBL::Inst().count(), 1);
    // The first row of a repeated key wins; icon b is dropped.
    EXPECT_EQ(ItemTBL::GetData(1)->itemIcon, "a");
    EXPECT_TRUE(log.Contains("repeated key 1"));
    EXPECT_TRUE(log.Contains("\"x\" is not an integer"));
    EXPECT_EQ(ItemTBL::GetData(5), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] ItemTBL(1) : data(5) is not exists!"));
}

TEST_F(ItemTablesTest, MissingFilesFailToLoad) {
    engine::LogCapture log;
    // No text is registered in this test, so it depends on the texts of earlier tests being gone.
    EXPECT_FALSE(ItemTBL::Inst().Initialize());
    EXPECT_FALSE(EquipListTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains("Table open falied! >> file : TBL/EquipListTBL"));
}

TEST_F(ItemTablesTest, MoneyItemIdsAreKeptUntilSet) {
    EXPECT_EQ(ItemTBL::goldTID(), 0);
    ItemTBL::SetGoldTID(1);
    EXPECT_EQ(ItemTBL::goldTID(), 1);
    // The id is static state outside the rows and the fixture's TearDown does not reset it here,
    // so the test puts back the 0 it expects at its start.
    ItemTBL::SetGoldTID(0);
}

TEST_F(ItemTablesTest, EquipmentRowsFillTheirColumnsAndSlotKinds) {
    // After the four part ids come three bonus pairs of stat and value, then the transcend item
    // and the set. The first row thus has the bonuses 6,5 and 6,3 and 14,2, transcend item 70 and
    // set 7.
    ASSERT_TRUE(
        LoadEquips("5001,memo,19,2,3,4,61,62,63,64,6,5,6,3,14,2,70,7\n"
                   "5002,memo,20,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                   "5003,memo,30,1,0,0,0,0,0,0,0,0,0,0,0,0,0,7\n"));
    const PlayerEquipData* piece = EquipListTBL::GetData(5001);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->grade, 2);
    EXPECT_EQ(piece->position, 3);
    EXPECT_EQ(piece->showing, 4);
    EXPECT_EQ(piece->partsItemLeft, 61);
    EXPECT_EQ(piece->partsItemRight_Guard, 64);
    EXPECT_EQ(piece->transcendItemID, 70);
    EXPECT_EQ(piece->addStat[2].statType, PlayerDetailStat::D_DECISION);
    EXPECT_EQ(piece->addStat[2].statValue, 2);
    EXPECT_TRUE(piece->isBatter());
    EXPECT_FALSE(piece->isPitcher());
    EXPECT_TRUE(piece->isSetEquip());
    EXPECT_TRUE(EquipListTBL::GetData(5002)->isPitcher());
    // Set number 0 means that the piece belongs to no set.
    EXPECT_FALSE(EquipListTBL::GetData(5002)->isSetEquip());
    // Type 19 is a batter's piece and 20 a pitcher's, but 30 is neither, so a piece that is not
    // for batters must not be taken for a pitcher's.
    const PlayerEquipData* neither = EquipListTBL::GetData(5003);
    EXPECT_FALSE(neither->isBatter() || neither->isPitcher());
    EXPECT_EQ(neither->enum_EquipType(), 30);
    EXPECT_EQ(EquipListTBL::Inst().ToString(), "EquipListTBL(3)");
}

TEST_F(ItemTablesTest, PiecesAreListedOncePerMatchingBonus) {
    ASSERT_TRUE(
        LoadEquips("1,m,10,1,0,0,0,0,0,0,6,5,6,3,14,2,0,0\n"
                   "2,m,10,1,0,0,0,0,0,0,14,1,0,0,0,0,0,0\n"
                   "3,m,10,2,0,0,0,0,0,0,6,1,0,0,0,0,0,0\n"
                   "4,m,11,1,0,0,0,0,0,0,6,1,0,0,0,0,0,0\n"
                   "5,m,10,1,0,0,0,0,0,0,0,0,6,4,0,0,0,0\n"));
    int power = static_cast<int>(PlayerDetailStat::B_Power);
    // Type, grade and one bonus stat must all match. Piece 1 has the power bonus twice and is
    // listed twice, while piece 5 matches through its second pair. Piece 3 fails on grade and
    // piece 4 on type.
    EXPECT_EQ(Ids(EquipListTBL::GetDataList(10, 1, power)), (std::vector<int>{1, 1, 5}));
    EXPECT_EQ(Ids(EquipListTBL::GetDataList(10, 1, static_cast<int>(PlayerDetailStat::D_DECISION))),
              (std::vector<int>{1, 2}));
    EXPECT_TRUE(EquipListTBL::GetDataList(12, 1, power).empty());
}

TEST_F(ItemTablesTest, SetsListTheirMembersInFileOrder) {
    ASSERT_TRUE(
        LoadEquips("5001,m,10,1,0,0,0,0,0,0,0,0,0,0,0,0,0,7\n"
                   "5003,m,11,1,0,0,0,0,0,0,0,0,0,0,0,0,0,7\n"
                   "5002,m,12,1,0,0,0,0,0,0,0,0,0,0,0,0,0,8\n"
                   "5001,m,12,1,0,0,0,0,0,0,0,0,0,0,0,0,0,8\n"));
    const std::vector<int>* set7 = EquipListTBL::GetData_SetItemList(7);
    // The getter returns a pointer that is null for an unknown set, so it is checked before the
    // list is read.
    ASSERT_NE(set7, nullptr);
    EXPECT_EQ(*set7, (std::vector<int>{5001, 5003}));
    // The repeated piece is skipped, and so is its place in set 8.
    EXPECT_EQ(*EquipListTBL::GetData_SetItemList(8), (std::vector<int>{5002}));
    engine::LogCapture log;
    EXPECT_EQ(EquipListTBL::GetData_SetItemList(9), nullptr);
    // Four rows were given, but the count is 3 because the repeated piece was not stored.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] EquipListTBL(3) : set data(9) is not exists!"));
    EXPECT_EQ(EquipListTBL::GetData(6000), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] EquipListTBL(3) : data(6000) is not exists!"));
}

TEST_F(ItemTablesTest, BonusOfNoDetailStatSkipsTheRow) {
    engine::LogCapture log;
    // Stat numbers run from 0 to 18: 18 is accepted, while 19 and -1 are refused. One bad pair
    // drops the whole row, including its place in set 3, yet the load as a whole succeeds.
    ASSERT_TRUE(
        LoadEquips("1,m,10,1,0,0,0,0,0,0,19,5,0,0,0,0,0,3\n"
                   "2,m,10,1,0,0,0,0,0,0,0,0,-1,5,0,0,0,0\n"
                   "3,m,10,1,0,0,0,0,0,0,18,5,0,0,0,0,0,0\n"));
    EXPECT_EQ(EquipListTBL::Inst().count(), 1);
    EXPECT_NE(EquipListTBL::GetData(3), nullptr);
    EXPECT_TRUE(log.Contains("19 is no detail stat"));
    EXPECT_TRUE(log.Contains("-1 is no detail stat"));
    EXPECT_FALSE(EquipListTBL::Inst().dicSetData.contains(3));
}

TEST_F(ItemTablesTest, DestroyEmptiesPiecesAndSets) {
    ASSERT_TRUE(LoadEquips("5001,m,10,1,0,0,0,0,0,0,0,0,0,0,0,0,0,7\n"));
    // The set lists are kept apart from the pieces, so Destroy has to clear both; otherwise a set
    // would go on naming pieces that are gone.
    EquipListTBL::Inst().Destroy();
    EXPECT_EQ(EquipListTBL::Inst().count(), 0);
    EXPECT_TRUE(EquipListTBL::Inst().dicSetData.empty());
}

TEST_F(ItemTablesTest, HeldCountsHaveNoLowerBound) {
    PlayerItem item(30, 3);
    // Using more than is held is not stopped at zero: 3 - 5 = -2, and adding 4 then gives 2.
    // UpdateCount replaces the number instead of adding to it.
    item.UseCount(5);
    EXPECT_EQ(item.itemCount, -2);
    item.AddCount(4);
    EXPECT_EQ(item.itemCount, 2);
    item.UpdateCount(9);
    EXPECT_EQ(item.itemCount, 9);
    EXPECT_EQ(item.itemID, 30);
}

}  // namespace
