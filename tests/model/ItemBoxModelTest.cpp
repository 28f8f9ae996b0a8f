/*
 * Runs the inventory, the record of a box's contents, the card unit in such a box and the queue
 * that opens boxes one after another. The fixture swaps the item manager's request hook for a
 * lambda that stores each key in sent, so tests can read which boxes were asked for and in what
 * order. The tests play the other side by hand: ClearOpenKey for the arrived contents,
 * OnFinishAction for the end of the box on screen. The managers are singletons, so TearDown has to
 * take back what SetUp installs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "model/InvenManager.h"
#include "model/ItemManager.h"
#include "model/PackageItemUnit.h"
#include "model/PlayerBase.h"
#include "tests/model/CardFixture.h"

namespace {

// The inventory and the item manager's openings, with the fixture's material 801 and a box 900.
class ItemBoxModel : public CardFixture {
  protected:
    void SetUp() override {
        CardFixture::SetUp();
        ItemData box;
        box.TID = 900;
        box.itemEffectType = ItemEffectType::Box;
        ItemTBL::Inst().dicData.FindOrAdd(box.TID) = box;
        ItemManager::Inst().Initialize();
        ItemManager::sendItemBoxInfo = [this](int key) { sent.push_back(key); };
    }
    void TearDown() override {
        // The hook captures this fixture object; left in place, it would write into a destroyed
        // sent vector when a box is opened later.
        ItemManager::sendItemBoxInfo = nullptr;
        ItemManager::Inst().Destroy();
        CardFixture::TearDown();
    }
    static InvenManager& inven() { return InvenManager::Inst(); }
    static ItemManager& items() { return ItemManager::Inst(); }

    std::vector<int> sent;
};

TEST_F(ItemBoxModel, InventoryEntriesNeverStayAtZeroOrWithoutARow) {
    inven().Add(801, 5);
    ASSERT_TRUE(inven().IsFindItem(801));
    EXPECT_EQ(inven().FindItem(801)->itemCount, 5);
    // A negative amount takes items away: 5 - 5 = 0, and an entry that reaches 0 is removed.
    inven().Add(801, -5);
    EXPECT_FALSE(inven().IsFindItem(801));

    inven().Use(801, 1);
    EXPECT_FALSE(inven().IsFindItem(801)) << "using an item not held makes no entry";

    inven().Set(801, 3);
    inven().Set(801, 0);
    EXPECT_FALSE(inven().IsFindItem(801));

    engine::LogCapture log;
    inven().Add(12345, 2);
    EXPECT_TRUE(inven().dicItems.empty()) << "an id the item table does not know is dropped at once";
    EXPECT_TRUE(log.Contains("[InvenManager] is Not Find Item : (12345)"));
}

TEST_F(ItemBoxModel, ABoxRecordCountsWhatIsLeftAndIsCompleteOnlyOnceTheServerSaysSo) {
    ItemPackageBoxInfo box;
    EXPECT_EQ(box.remainCount(), 0);
    EXPECT_FALSE(box.isOpenComplete()) << "a box without a bundle count is never complete";
    box.bundleCount = 2;
    box.AddItemUnit(PackageItemUnit(801, 1, 0, 1));
    EXPECT_EQ(box.remainCount(), 1);
    box.AddItemUnit(PackageItemUnit(801, 1, 1, 2));
    // Both units are in, 2 of 2, but isOpen is still unset, and the count alone does not complete
    // a box.
    EXPECT_FALSE(box.isOpenComplete());
    box.isOpen = 1;
    EXPECT_TRUE(box.isOpenComplete());
    // Two units are held and openCount is 2, so no unit is left to hand out.
    box.openCount = 2;
    EXPECT_EQ(box.GetItemUnit(), nullptr);
}

TEST_F(ItemBoxModel, ACardUnitCountsUpFromTheTokensHeldAndMarksANewCard) {
    auto card = std::make_shared<PlayerBase>(1);  // level 1 needs 10 tokens
    card->totalToken = 4;
    // With 4 tokens held and 6 gained the unit runs from 4 to 10: 0.5 gives 4 + 3 = 7, and 0.99
    // gives 4 + 5.94 = 9.94, cut to 9.
    PackageItemUnit unit(801, 6, 4, 10, card->Clone());
    EXPECT_TRUE(unit.isNew);
    EXPECT_TRUE(unit.playerBase->isHave);
    EXPECT_FALSE(card->isHave) << "the unit holds a copy";
    EXPECT_EQ(unit.pbCurrentToken, 4);
    EXPECT_EQ(unit.pbMaxToken, 10);
    EXPECT_EQ(unit.GetUpdateValue(0.5f), 7);
    EXPECT_EQ(unit.GetUpdatePlayerBase(0.99f)->totalToken, 9) << "truncated";
    EXPECT_EQ(unit.GetResultPlayerBase()->totalToken, 10);
}

TEST_F(ItemBoxModel, BoxesAskedForWhileOneIsOpeningWaitTheirTurnAndEveryCompletionRuns) {
    std::vector<std::string> done;
    items().UpdateExecItemOpen(11, [&] { done.push_back("a"); });
    items().UpdateExecItemOpen(12, [&] { done.push_back("b"); });
    items().UpdateExecItemOpen(0, [&] { done.push_back("no box"); });
    items().UpdateExecItemOpen(13, [&] { done.push_back("c"); });
    EXPECT_EQ(sent, std::vector<int>{11});
    EXPECT_EQ(items().openKey, 11);

    items().ClearOpenKey();  // the contents answer arrived; the box is on screen
    items().OnFinishAction();
    EXPECT_EQ(done, std::vector<std::string>{"a"});
    EXPECT_EQ(sent, (std::vector<int>{11, 12}));
    items().ClearOpenKey();
    // Finishing 12 runs b; the entry with key 0 has nothing to request, so it completes in the
    // same call, and 13 goes out.
    items().OnFinishAction();
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b", "no box"}));
    EXPECT_EQ(sent, (std::vector<int>{11, 12, 13}));
    items().OnFinishAction();
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b", "no box", "c"}));
    EXPECT_FALSE(items().isOpening());
    items().OnFinishAction();
    EXPECT_EQ(done.size(), 4u) << "a completion runs once";
}

TEST_F(ItemBoxModel, AKeyLeftPendingAtLoginIsOpenedBeforeTheBoxesAskedForLater) {
    EXPECT_TRUE(items().UpdateOpenKey(7));
    // One key is pending already, so 8 is refused and never shows up in sent.
    EXPECT_FALSE(items().UpdateOpenKey(8));
    std::vector<int> done;
    items().UpdateExecItemOpen(9, [&] { done.push_back(9); });
    EXPECT_EQ(sent, std::vector<int>{7});
    items().ClearOpenKey();
    items().OnFinishAction();
    EXPECT_EQ(sent, (std::vector<int>{7, 9}));
    items().OnFinishAction();
    EXPECT_EQ(done, std::vector<int>{9});
}

TEST_F(ItemBoxModel, ASecondContentsRecordForAKeyUpdatesTheOneHeld) {
    auto first = std::make_shared<ItemPackageBoxInfo>();
    first->key = 5;
    first->bundleCount = 3;
    EXPECT_EQ(items().AddPackageBoxInfo(first), first);
    auto second = std::make_shared<ItemPackageBoxInfo>();
    second->key = 5;
    second->itemID = 900;
    second->bundleCount = 4;
    second->AddItemUnit(PackageItemUnit(801, 2, 0, 0));
    // The second record is merged: its bundleCount of 4 and its one unit end up in the first,
    // where holders of the first pointer see them.
    EXPECT_EQ(items().AddPackageBoxInfo(second), first) << "one record per key";
    EXPECT_EQ(items().GetPackageBoxInfo(5), first);
    EXPECT_EQ(first->bundleCount, 4);
    EXPECT_EQ(first->takeCount(), 1);
    EXPECT_EQ(items().GetPackageBoxInfo(), first);
    first->isOpen = 1;
    // resize keeps the one unit and adds three, so 4 units match bundleCount 4; with isOpen set
    // the record is complete, and the lookup without a key passes over it.
    first->lstItemUnits.resize(4, PackageItemUnit(801, 1, 0, 0));
    EXPECT_EQ(items().GetPackageBoxInfo(), nullptr);
}

}  // namespace
