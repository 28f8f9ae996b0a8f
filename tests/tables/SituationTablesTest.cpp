/*
 * Gives four situation and formation tables small rows written as text and checks how they are
 * found again by id, group, stadium, area or game state. The usual path is AddText, then
 * Initialize on the singleton, then the static getters, some of which log a miss while the TryGet
 * forms stay silent. Bad rows are put in on purpose to show what a failed load leaves behind.
 * TearDown destroys all four tables, whichever of them a test has filled.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "match/ball/ZoneDefineTBL.h"
#include "tables/AISituationTBL.h"
#include "tables/AutoDefenseFormationTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "tables/TableAdapter.h"

namespace {

class SituationTables : public TableFixture {
  protected:
    // The tables are emptied before the base fixture takes down what it set up.
    void TearDown() override {
        for (ITable* table : std::initializer_list<ITable*>{
                 &AsITable(AISituationTBL::Inst()), &AsITable(AutoDefenseFormationTBL::Inst()),
                 &AsITable(DefenseFormationTBL::Inst()), &AsITable(ZoneDefineTBL::Inst())})
            table->Destroy();
        TableFixture::TearDown();
    }
};

// A formation row: id, stadium, group, then spots i*10 + 1 (x) and i*10 + 2 (z) for fielder i.
std::string FormationRow(int tid, int stadium, int group) {
    // The group number is used three times: group 4 gives 9004 in the fourth column and ICON_4 in
    // the fifth, so a result shows which group it came from.
    std::string row = fmt::format("{0},{1},{2},900{2},ICON_{2}", tid, stadium, group);
    // Every spot has its own numbers, so a shifted column shows at once: fielder 8 gets 81 and 82,
    // which must come back as x and z of position[8].
    for (int i = 0; i < 9; ++i) row += fmt::format(",{0},{1}", i * 10 + 1, i * 10 + 2);
    return row + ",1,1,18.5,20,0,-19,21\n";
}

TEST_F(SituationTables, CountAndScoreSearchTakesTheFirstRowThatFits) {
    engine::Resources::AddText("TBL/Machanism/AISituation",
                               "1,0,-1,-1,-1,-1,-1,-1,-1\n"  // any base state never equals -1 here
                               "2,0,7,2,-1,-1,-1,-1,-1\n"
                               "3,0,7,-1,-1,-1,2,-3,-1\n"
                               "4,0,0,Two,-1,Three,Lead,1,3\n");
    // Cells may hold a number or a name: row 2 gives its outs as 2, row 4 as Two. A -1 lets any
    // value pass, except in the base state column.
    ASSERT_TRUE(AISituationTBL::Inst().Initialize());
    EXPECT_EQ(AISituationTBL::Inst().ToString(), "AISituationTBL(4)");
    EXPECT_EQ(AISituationTBL::GetData(4)->ballCount, ballCountType::Three);
    EXPECT_EQ(AISituationTBL::GetData(5), nullptr);
    // base state, outs, balls, strikes, score type, score difference
    EXPECT_EQ(AISituationTBL::GetData(7, 2, 0, 0, 0, 40)->id, 2);
    // Row 2 wants two outs and is passed over; row 3 takes any outs and a difference from -3 to
    // -1, so -2 fits and -4 below does not. In row 2 the score type is -1 and its difference
    // columns are not applied, which is why 40 was accepted.
    EXPECT_EQ(AISituationTBL::GetData(7, 1, 0, 0, 2, -2)->id, 3);
    EXPECT_EQ(AISituationTBL::GetData(7, 1, 0, 0, 2, -4), nullptr);
    // Row 4 allows differences from 1 to 3, both ends included: 3 is found and 4 is not.
    EXPECT_EQ(AISituationTBL::GetData(0, 2, 3, 1, 1, 3)->id, 4);
    EXPECT_EQ(AISituationTBL::GetData(0, 2, 3, 1, 1, 4), nullptr);
    // Base state -1 equals the cell of row 1 literally, the one way to reach that row by search.
    EXPECT_EQ(AISituationTBL::GetData(-1, 0, 0, 0, 0, 0)->id, 1);
}

TEST_F(SituationTables, AnUnknownCountIsADataError) {
    // The first row has 8 as its base state and the second has 4 as its outs. Each costs its whole
    // row, so two messages are logged and no row is left.
    engine::Resources::AddText("TBL/Machanism/AISituation", "1,0,8,-1,-1,-1,-1,0,0\n2,0,1,4,-1,-1,-1,0,0\n");
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(AISituationTBL::Inst().Initialize());
    EXPECT_EQ(log.Count("is no member of the enumeration; row skipped"), 2);
    EXPECT_EQ(AISituationTBL::Inst().count(), 0);
}

TEST_F(SituationTables, ShiftRulesAreFoundByIdAndGroup) {
    std::string rules;
    // Each row has 32 columns: id, group (id + 100), 29 zeros and the icon flag, which is set for
    // 7 only. The ids are out of order, so a lookup by position would give the wrong row.
    for (int tid : {20, 7}) {
        rules += fmt::format("{0},{1}", tid, tid + 100);
        for (int i = 2; i < 31; ++i) rules += ",0";
        rules += tid == 7 ? ",1\n" : ",0\n";
    }
    // The added row has only three columns. It makes Initialize return false, yet the two complete
    // rows before it can still be looked up.
    engine::Resources::AddText("TBL/Machanism/AutoDefenseFormation", rules + "1,2,3\n");
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(AutoDefenseFormationTBL::Inst().Initialize());
    EXPECT_TRUE(log.Contains("row skipped"));
    EXPECT_EQ(AutoDefenseFormationTBL::GetDataList().size(), 2u);
    EXPECT_TRUE(AutoDefenseFormationTBL::GetFormationData(7)->isAutoIcon);
    EXPECT_EQ(AutoDefenseFormationTBL::GetDataFromGroupTID(120)->TID, 20);
    EXPECT_EQ(AutoDefenseFormationTBL::GetDataFromGroupTID(1), nullptr);
    const AutoFormationData* found = nullptr;
    EXPECT_TRUE(AutoDefenseFormationTBL::TryGetData(20, found));
    EXPECT_EQ(found->formationGroupTID, 120);
    // The load has already logged its skipped row; clearing makes the empty log below speak for
    // TryGetData alone.
    log.Clear();
    EXPECT_FALSE(AutoDefenseFormationTBL::TryGetData(3, found));
    // A miss overwrites the pointer left by the successful call before it, so a caller cannot go
    // on using the old row.
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(AutoDefenseFormationTBL::GetFormationData(3), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] AutoDefenseFormationTBL(2) : Formation(3) is not exists!"));
}

TEST_F(SituationTables, FormationsAreFiledPerStadium) {
    // Rows 2 and 4 repeat the same stadium and group. The lookup by group returns the first, row
    // 2, while the stadium's list keeps both and so has three entries.
    engine::Resources::AddText("TBL/KQ/DefenseFormation", FormationRow(1, 1, 1) + FormationRow(2, 1, 4) +
                                                              FormationRow(3, 2, 1) + FormationRow(4, 1, 4));
    ASSERT_TRUE(DefenseFormationTBL::Inst().Initialize());
    EXPECT_EQ(DefenseFormationTBL::Inst().ToString(), "DefenseFormationTBL(4)");
    const FormationData* shift = DefenseFormationTBL::GetFormationData_ByGroupTID(1, 4);
    ASSERT_NE(shift, nullptr);
    EXPECT_EQ(shift->TID, 2);
    EXPECT_EQ(shift->mapIcon, "ICON_4");
    EXPECT_EQ(shift->position[8], (engine::Vector3{81, 0, 82}));
    // The two numbers 18.5 and 20 from the end of the row become x and z, with y left at 0.
    EXPECT_EQ(shift->positionFB, (engine::Vector3{18.5f, 0, 20}));
    EXPECT_EQ(shift->runner3B, 0);
    // The group exists for stadium 1 only: stadium 2 has no such shift.
    EXPECT_EQ(DefenseFormationTBL::GetFormationData_ByGroupTID(2, 4), nullptr);
    EXPECT_EQ(DefenseFormationTBL::GetFormationData_ByGroupTID(3, 1), nullptr);
    EXPECT_EQ(DefenseFormationTBL::GetDataList_ByStadium(1)->size(), 3u);
    EXPECT_EQ(DefenseFormationTBL::GetDataList_ByStadium(3), nullptr);
    const FormationData* row = nullptr;
    // Searching by row id ignores the stadium: row 3 is found although it belongs to stadium 2.
    EXPECT_TRUE(DefenseFormationTBL::TryGetValue(3, row));
    EXPECT_EQ(row->stadiumTID, 2);
    EXPECT_FALSE(DefenseFormationTBL::TryGetValue(9, row));
    // Destroy must clear the lists per stadium as well as the rows, or this lookup would still
    // return a list.
    DefenseFormationTBL::Inst().Destroy();
    EXPECT_EQ(DefenseFormationTBL::GetDataList_ByStadium(1), nullptr);
}

TEST_F(SituationTables, ZoneRowsAreStoredUnderTheAreaNumber) {
    // Areas 2 and 4 are left out, so area 3 is the second row and is found only if the number in
    // the first column decides.
    engine::Resources::AddText("TBL/KQ/ZoneDefine", "1,-21,28,-40,50\n3,21,-28,40,-50\n");
    ASSERT_TRUE(ZoneDefineTBL::Inst().Initialize());
    const ZoneDefineData* first = ZoneDefineTBL::GetData(PitchDirectionType::pitchArea_1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->location, 1);
    EXPECT_FLOAT_EQ(first->ball_range_y, 50.0f);
    EXPECT_EQ(ZoneDefineTBL::GetData(PitchDirectionType::pitchArea_3)->location, 3);
    // Capturing starts after the load, so only the failed lookup is recorded. Its message gives
    // the table's row count, 2, and the area by its enumeration name.
    engine::LogCapture log;
    EXPECT_EQ(ZoneDefineTBL::GetData(PitchDirectionType::pitchArea_4), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] ZoneDefineTBL(2) : ZoneDefine(pitchArea_4) is not exists!"));
}

}  // namespace
