/*
 * Feeds hand-written rows for skill 7 to five table singletons and checks the one SkillData record
 * that SkillDataManager hands back for them. Add parses the cells with the table's own ParseRow
 * and passes the result to AddData, so no text asset is needed. The rows are joined by skill
 * number, their first cell. Tables and manager outlive a test, so the fixture empties them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "match/skill/SkillConditionTBL.h"
#include "match/skill/SkillDataManager.h"
#include "match/skill/SkillDirectionTBL.h"
#include "match/skill/SkillEffectTBL.h"
#include "match/skill/SkillFXTBL.h"
#include "match/skill/SkillListTBL.h"
#include "tables/TableAdapter.h"
#include "tables/TableRow.h"

namespace {

// The ASSERT leaves only this helper, not the calling test: a row whose cells fail to parse is not
// added, and the test then goes on without it.
template <typename Table>
void Add(std::vector<std::string_view> cells) {
    TableRow row("TBL/KQ/Skill", 1, cells);
    auto data = Table::ParseRow(row);
    ASSERT_TRUE(row.ok());
    Table::Inst().AddData(row, std::move(data));
}

class SkillTablesTest : public ::testing::Test {
  protected:
    void TearDown() override {
        for (ITable* table :
             std::vector<ITable*>{&AsITable(SkillListTBL::Inst()), &AsITable(SkillConditionTBL::Inst()),
                                  &AsITable(SkillEffectTBL::Inst()), &AsITable(SkillFXTBL::Inst()),
                                  &AsITable(SkillDirectionTBL::Inst())})
            table->Destroy();
        SkillDataManager::Inst().Destroy();
    }
};

TEST_F(SkillTablesTest, TheFiveTablesFillOneRecordPerSkillInAnyOrder) {
    // The list row comes last here, so the record has to come into being with whichever table sees
    // skill 7 first.
    Add<SkillEffectTBL>({"7", "x", "214", "1", "941002"});
    Add<SkillConditionTBL>({"7", "x", "2", "16", "1800", "0"});
    // The second cell picks the side: the row with 1 is read back through fxDatas(true), the row
    // with 2 through fxDatas(false).
    Add<SkillFXTBL>({"7", "1", "0", "1", "FX_A"});
    Add<SkillFXTBL>({"7", "2", "0", "1", "FX_B"});
    Add<SkillDirectionTBL>({"7", "0", "CAM_PITCHER_FRONT", "1.5", "1", "voice"});
    Add<SkillListTBL>({"7", "941000", "941000", "2", "4", "7", "1", "SKILL_7", "941001", "1"});
    const SkillData& data = SkillDataManager::Inst().GetData(7);
    EXPECT_EQ(data.position(), Skill::Position::Runner);
    EXPECT_EQ(data.invokeState(), GameStateType::ThrowWait);
    EXPECT_EQ(data.directionType(), Skill::DirectionType::CutScene);
    EXPECT_EQ(data.listData.iconName, "SKILL_7");
    ASSERT_EQ(data.conditionDatas.size(), 1u);
    EXPECT_EQ(data.conditionDatas[0].conditionType, Skill::ConditionType::PROBABILITY);
    EXPECT_EQ(data.conditionDatas[0].order, 2);
    ASSERT_EQ(data.effectDatas.size(), 1u);
    EXPECT_EQ(data.effectDatas[0].effectType, Skill::EffectType::STEAL);
    EXPECT_EQ(data.fxDatas(true).at(0).fxName, "FX_A");
    EXPECT_EQ(data.fxDatas(false).at(0).fxName, "FX_B");
    ASSERT_EQ(data.directionDatas.size(), 1u);
    EXPECT_FLOAT_EQ(data.directionDatas[0].directionTime, 1.5f);
    EXPECT_TRUE(data.directionDatas[0].isActiveUI);
    EXPECT_EQ(data.directionDatas[0].voiceFile, "voice");
    // The number in parentheses counts added rows, not skills: two FX rows for one skill give 2.
    EXPECT_EQ(SkillEffectTBL::Inst().ToString(), "SkkillEffect(1)");
    EXPECT_EQ(SkillFXTBL::Inst().ToString(), "SkillFx(2)");
    EXPECT_EQ(SkillDirectionTBL::Inst().ToString(), "SkillDirectionTBL(1)");
}

}  // namespace
