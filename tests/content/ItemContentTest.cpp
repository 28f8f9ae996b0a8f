/*
 * Loads the item, equipment and package tables, with the strings they name, and follows the
 * references between them: item to text, equipment to item and set, package to item and box back
 * to package. The fixture initializes the four tables for each test and destroys them afterwards,
 * as they are process-wide singletons. Row counts are compared with the source text, so a row lost
 * in loading shows up even if nothing was logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "tables/EquipListTBL.h"
#include "tables/ItemTBL.h"
#include "tables/RulePackageTBL.h"
#include "tables/StringTBL.h"
#include "tables/TableAdapter.h"

namespace {

// The shipped item and equipment catalogue loads every row and refers only to what exists.
class ItemContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::ClearOverrides();
        AssetLoader::UnLoadResc();
        engine::LogCapture log;
        for (ITable* table : Tables()) EXPECT_TRUE(table->Initialize()) << table->ToString();
        // Stricter than a check for errors: a warning during loading fails the test too.
        for (const engine::LogLine& line : log.lines())
            EXPECT_EQ(line.level, engine::LogLevel::Output) << line.text;
    }
    void TearDown() override {
        for (ITable* table : Tables()) table->Destroy();
        AssetLoader::UnLoadResc();
    }
    static std::vector<ITable*> Tables() {
        return {&AsITable(StringTBL::Inst()), &AsITable(ItemTBL::Inst()), &AsITable(EquipListTBL::Inst()),
                &AsITable(RulePackageTBL::Inst())};
    }
    // Counts the lines that are not empty, so a trailing newline adds nothing: "a", an empty line
    // and "b" make 2. A missing asset counts as 0 rows.
    static int RowsIn(const char* asset) {
        std::istringstream text(engine::Resources::LoadText(asset).value_or(""));
        int rows = 0;
        for (std::string line; std::getline(text, line);) rows += !line.empty();
        return rows;
    }
    static bool HasText(int stringID) { return !StringTBL::GetString(stringID, 0).empty(); }
};

TEST_F(ItemContentTest, EveryItemRowLoadsWithItsTexts) {
    EXPECT_EQ(ItemTBL::Inst().count(), RowsIn("TBL/KQ/Item"));
    for (const auto& [tid, item] : ItemTBL::Inst().dicData) {
        EXPECT_TRUE(HasText(item.nameStringTID)) << tid;
        EXPECT_TRUE(HasText(item.descStringTID)) << tid;
        EXPECT_FALSE(item.itemIcon.empty()) << tid;
        EXPECT_FALSE(EnumToName(item.itemEffectType).empty()) << tid;
    }
    for (ItemEffectType money : {ItemEffectType::Gold, ItemEffectType::Dia, ItemEffectType::CCoin,
                                 ItemEffectType::Box, ItemEffectType::LevelUp})
        EXPECT_NE(ItemTBL::GetItemTID(money), 0) << EnumToString(money);
}

TEST_F(ItemContentTest, EveryEquipmentRowLoadsWithValidBonusesAndSets) {
    EXPECT_EQ(EquipListTBL::Inst().count(), RowsIn("TBL/Machanism/EquipListTBL"));
    for (const auto& [tid, piece] : EquipListTBL::Inst().dicData) {
        EXPECT_TRUE(piece.isBatter() || piece.isPitcher()) << tid;
        // Only the first bonus has to be valid; the other slots are not looked at.
        EXPECT_TRUE(piece.addStat[0].isValid()) << tid;
        EXPECT_NE(ItemTBL::Inst().dicData.Find(piece.transcendItemID), nullptr) << tid;
    }
    EXPECT_FALSE(EquipListTBL::Inst().dicSetData.empty());
    for (const auto& [setID, members] : EquipListTBL::Inst().dicSetData) {
        EXPECT_TRUE(std::is_sorted(members.begin(), members.end())) << setID;
        // Checks the index in reverse: each member listed under a set must name that same set in
        // its own row.
        for (int tid : members) EXPECT_EQ(EquipListTBL::GetData(tid)->setID, setID);
    }
}

TEST_F(ItemContentTest, PackagesAndBoxesReferToEachOther) {
    for (const auto& [tid, package] : RulePackageTBL::Inst().dicData)
        for (const PackageItemData& item : package.lstItems)
            EXPECT_NE(ItemTBL::Inst().dicData.Find(item.itemID), nullptr) << "package " << tid;
    for (const auto& [tid, item] : ItemTBL::Inst().dicData) {
        // Only for a box is the effect value read as a package's id, so other items are skipped.
        if (item.itemEffectType != ItemEffectType::Box) continue;
        EXPECT_NE(RulePackageTBL::Inst().dicData.Find(item.itemEffectValue), nullptr) << tid;
    }
}

}  // namespace
