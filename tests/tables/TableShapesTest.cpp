/*
 * Loads small table texts through five sample tables and checks the rows they keep and the lines
 * they log, then tests the keyed index on its own. A test registers text under a resource path,
 * calls Initialize on a table's shared instance, and reads back through GetData, ToString or a
 * LogCapture. The instances outlive a test, so the fixture empties them afterwards. The middle
 * word of a TableInfo picks the folder: "KQ" is read from TBL/KQ, "TBL" from TBL/Machanism.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "tables/DictionaryTable.h"
#include "tables/EnumArrayTable.h"
#include "tables/GroupedTable.h"
#include "tables/KeyedRows.h"
#include "tables/KeyedTableLoading.h"
#include "tables/ListTable.h"
#include "tables/TableAdapter.h"

namespace {

enum class Kind { None = 0, Back = 1, Center = 2 };
// Max doubles as the element count: the arrays keyed by Rule have 3 slots, 0 to 2, so Max can be
// named in a message but has no slot.
enum class Rule { First = 0, Second = 1, Third = 2, Max = 3 };

}  // namespace

// A specialization has to stand in a namespace enclosing its template, so the unnamed namespace
// closes here and reopens below. It must also come before the first use that would instantiate it.
template <>
struct EnumNames<Kind> {
    static constexpr std::pair<Kind, std::string_view> entries[] = {
        {Kind::None, "None"}, {Kind::Back, "Back"}, {Kind::Center, "Center"}};
};
template <>
struct EnumNames<Rule> {
    static constexpr std::pair<Rule, std::string_view> entries[] = {
        {Rule::First, "First"}, {Rule::Second, "Second"}, {Rule::Third, "Third"}, {Rule::Max, "Max"}};
};

namespace {

struct PartData {
    int id = 0;
    Kind kind = Kind::None;
    float scale = 0.0f;
    bool shown = false;
    std::uint8_t alpha = 0;
    std::string file;
};

// The key is taken from the parsed row through the member pointer, so ParseRow has to fill id.
class PartTBL : public DictionaryTable<PartTBL, PartData, &PartData::id> {
  public:
    static constexpr TableInfo info{"PartTBL", "KQ", "Part"};
    static PartData ParseRow(TableRow& row) {
        // Braced initializers are evaluated left to right, so the leftmost bad cell is met first.
        // The row "2,Back,1" lacks cells 3 to 5, and the one line logged names column 3.
        return {.id = row.Int(0),
                .kind = row.Enum<Kind>(1),
                .scale = row.Float(2),
                .shown = row.Bool(3),
                .alpha = row.Byte(4),
                .file = row.Text(5)};
    }
};

struct MemberData {
    int team = 0;
    int player = 0;
};

class TeamTBL : public GroupedTable<TeamTBL, MemberData, &MemberData::team> {
  public:
    static constexpr TableInfo info{"TeamTBL", "TBL", "Team"};
    static MemberData ParseRow(TableRow& row) { return {row.Int(0), row.Int(1)}; }
};

struct StepData {
    int step = 0;
    bool last = false;
    bool active = false;
};

class StepTBL : public ListTable<StepTBL, StepData> {
  public:
    static constexpr TableInfo info{"StepTBL", "KQ", "Step"};
    static StepData ParseRow(TableRow& row) {
        // The two rules part ways at 2, which EqualsOne reads as false and AboveZero as true.
        return {row.Int(0), row.Flag(1, FlagRule::EqualsOne), row.Flag(2, FlagRule::AboveZero)};
    }
};

// ByRow gives each row one element: the first cell of row 1 goes to index 0, that of row 3 to
// index 2.
class RuleTBL : public EnumArrayTable<RuleTBL, Rule, int, ArrayFill::ByRow> {
  public:
    static constexpr TableInfo info{"RuleTBL", "KQ", "Rule"};
    // Replaces the word before the bracket in a failed lookup, "rule(Max)"; SpeedTBL sets none and
    // logs "type(5)".
    static constexpr std::string_view lookupWord = "rule";
};

class SpeedTBL : public EnumArrayTable<SpeedTBL, Rule, float, ArrayFill::ByCell> {
  public:
    static constexpr TableInfo info{"SpeedTBL", "TBL", "Speed"};
};

class TableShapesTest : public TableFixture {
  protected:
    void TearDown() override {
        for (ITable* table : std::initializer_list<ITable*>{
                 &AsITable(PartTBL::Inst()), &AsITable(TeamTBL::Inst()), &AsITable(StepTBL::Inst())})
            table->Destroy();
        // Destroy leaves the values of an array table in place, so these two are reset by hand or
        // the next test would see them.
        RuleTBL::Inst().data = {};
        SpeedTBL::Inst().data = {};
        TableFixture::TearDown();
    }
};

TEST_F(TableShapesTest, DictionaryParsesEveryCellType) {
    // Covers the lenient side of parsing: a blank before 0.5, FALSE in capitals, an enum given as
    // the number 1, an empty last text cell and a surplus seventh cell.
    engine::Resources::AddText("TBL/KQ/Part", "7,Center, 0.5,true,255,a.png,extra\n8,1,-2,FALSE,0,\n");
    ASSERT_TRUE(PartTBL::Inst().Initialize());
    EXPECT_EQ(PartTBL::Inst().ToString(), "PartTBL(2)");
    const PartData* part = PartTBL::GetData(7);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->kind, Kind::Center);
    EXPECT_FLOAT_EQ(part->scale, 0.5f);
    EXPECT_TRUE(part->shown);
    EXPECT_EQ(part->alpha, 255);
    EXPECT_EQ(part->file, "a.png");
    EXPECT_EQ(PartTBL::GetData(8)->kind, Kind::Back);
    std::vector<int> order;
    for (const auto& [id, data] : PartTBL::Inst().dicData) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{7, 8}));
}

TEST_F(TableShapesTest, LookupMissLogsTheStandardMessage) {
    engine::Resources::AddText("TBL/KQ/Part", "1,None,0,true,0,x");
    PartTBL::Inst().Initialize();
    engine::LogCapture log;
    EXPECT_EQ(PartTBL::GetData(99), nullptr);
    // The number after the table's name is its current size, here the single row loaded.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] PartTBL(1) : data(99) is not exists!"));
}

TEST_F(TableShapesTest, DataErrorsLogOneLineNamingFileRowAndColumnAndSkipTheRow) {
    struct Case {
        const char* row;
        const char* message;
    };
    // Messages count rows from 1 and columns from 0, so the 256 in the fifth cell of the second
    // line is row 2 column 4.
    const Case cases[] = {
        {"2,Back,1", "[TBL] TBL/KQ/Part row 2 column 3: missing cell (the row has 3); row skipped"},
        {"2,Back,x,true,0,f", "[TBL] TBL/KQ/Part row 2 column 2: \"x\" is not a number; row skipped"},
        {"-,Back,1,true,0,f", "[TBL] TBL/KQ/Part row 2 column 0: \"-\" is not an integer; row skipped"},
        {"2,Deco,1,true,0,f",
         "[TBL] TBL/KQ/Part row 2 column 1: \"Deco\" is no member of the enumeration; row skipped"},
        {"2,Back,1,yes,0,f", "[TBL] TBL/KQ/Part row 2 column 3: \"yes\" is not True or False; row skipped"},
        {"2,Back,1,true,256,f",
         "[TBL] TBL/KQ/Part row 2 column 4: \"256\" is not a byte (0 to 255); row skipped"},
        {"1,Back,1,true,0,f", "[TBL] TBL/KQ/Part row 2 column 0: repeated key 1; row skipped"},
    };
    for (const Case& c : cases) {
        // The table and the loader are both emptied first, so that a case does not start from the
        // rows or text of the one before.
        PartTBL::Inst().Destroy();
        AssetLoader::UnLoadResc();
        engine::Resources::AddText("TBL/KQ/Part",
                                   std::string("1,None,0,true,0,a\n") + c.row + "\n3,None,0,true,0,c");
        engine::LogCapture log;
        EXPECT_TRUE(PartTBL::Inst().Initialize()) << c.row;
        // One bad row gives exactly one line, even when several of its cells are missing, and
        // Initialize still succeeds.
        EXPECT_EQ(log.Count("[TBL] TBL/KQ/Part"), 1) << c.row;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.row << "\n"
                                                                      << log.lines().front().text;
        // The good rows on both sides, 1 and 3, survive. For the repeated key the first row wins,
        // so its file stays "a" and does not become "f".
        EXPECT_EQ(PartTBL::Inst().ToString(), "PartTBL(2)") << c.row;
        EXPECT_EQ(PartTBL::GetData(1)->file, "a") << c.row;
    }
}

TEST_F(TableShapesTest, MissingFileFailsAndLeavesTheContainer) {
    engine::Resources::AddText("TBL/KQ/Part", "1,None,0,true,0,a");
    PartTBL::Inst().Initialize();
    // With the override gone and the loader emptied, the second Initialize finds no text. It
    // returns false and leaves the row loaded earlier, until Destroy removes it.
    engine::Resources::ClearOverrides();
    AssetLoader::UnLoadResc();
    engine::LogCapture log;
    EXPECT_FALSE(PartTBL::Inst().Initialize());
    EXPECT_EQ(PartTBL::Inst().ToString(), "PartTBL(1)");
    PartTBL::Inst().Destroy();
    EXPECT_EQ(PartTBL::Inst().ToString(), "PartTBL(0)");
}

TEST_F(TableShapesTest, GroupedRowsKeepFileOrderAndCountKeys) {
    // Three rows make two groups, and the size counts groups. Team 1 collects players 10 and 11
    // although the row of team 2 lies between them.
    engine::Resources::AddText("TBL/Machanism/Team", "1,10\n2,20\n1,11\n");
    ASSERT_TRUE(TeamTBL::Inst().Initialize());
    EXPECT_EQ(TeamTBL::Inst().ToString(), "TeamTBL(2)");
    const auto* team = TeamTBL::GetData(1);
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->size(), 2u);
    EXPECT_EQ((*team)[1].player, 11);
    engine::LogCapture log;
    EXPECT_EQ(TeamTBL::GetData(3), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] TeamTBL(2) : data(3) is not exists!"));
}

TEST_F(TableShapesTest, ListScansFromTheFrontAndFlagsFollowTheirRule) {
    // A list accepts a repeated step, so all three rows stay. In row 2 the 2 is not equal to one,
    // and in row 3 the -1 is not above zero, so both flags are false.
    engine::Resources::AddText("TBL/KQ/Step", "1,1,2\n1,2,0\n2,0,-1\n");
    ASSERT_TRUE(StepTBL::Inst().Initialize());
    EXPECT_EQ(StepTBL::Inst().ToString(), "StepTBL(3)");
    const StepData* first = StepTBL::FindFirst([](const StepData& d) { return d.step == 1; });
    // Compares addresses: the search hands out a pointer into the list itself, and with two rows
    // of step 1 it must be the front one.
    ASSERT_EQ(first, &StepTBL::GetDataList()[0]);
    EXPECT_TRUE(first->last);
    EXPECT_TRUE(first->active);
    EXPECT_FALSE(StepTBL::GetDataList()[1].last);
    EXPECT_FALSE(StepTBL::GetDataList()[2].active);
    EXPECT_EQ(StepTBL::FindFirst([](const StepData& d) { return d.step == 9; }), nullptr);
}

TEST_F(TableShapesTest, ArrayByRowFillsMembersAndRejectsExtraRows) {
    // The bad second row still uses up its index: 5 goes to First, Second stays 0, 7 goes to
    // Third, and 8 finds no slot left.
    engine::Resources::AddText("TBL/KQ/Rule", "5\nx\n7\n8\n");
    engine::LogCapture log;
    ASSERT_TRUE(RuleTBL::Inst().Initialize());
    EXPECT_EQ(RuleTBL::GetData(Rule::First), 5);
    EXPECT_EQ(RuleTBL::GetData(Rule::Second), 0);
    EXPECT_EQ(RuleTBL::GetData(Rule::Third), 7);
    EXPECT_TRUE(log.Contains("[TBL] TBL/KQ/Rule row 2 column 0: \"x\" is not an integer; row skipped"));
    EXPECT_TRUE(log.Contains(
        "[TBL] TBL/KQ/Rule row 4 column 0: more rows than the 3 members of the array; row skipped"));
    EXPECT_EQ(RuleTBL::GetData(Rule::Max), 0);
    EXPECT_TRUE(log.Contains("[TBL] RuleTBL(3) : rule(Max) find failed!"));
    RuleTBL::Inst().Destroy();
    EXPECT_EQ(RuleTBL::GetData(Rule::First), 5);
}

TEST_F(TableShapesTest, ArrayByCellReadsTheFirstRowOnly) {
    // Cell n fills index n, and a bad cell costs only itself, not the row. Cells 3 and 4 lie past
    // the array: 3 is logged by its name Max, 4 has no name and is logged as a number.
    engine::Resources::AddText("TBL/Machanism/Speed", "1.5,-,3,4,5\n9,9,9\n");
    engine::LogCapture log;
    ASSERT_TRUE(SpeedTBL::Inst().Initialize());
    EXPECT_FLOAT_EQ(SpeedTBL::GetData(Rule::First), 1.5f);
    EXPECT_FLOAT_EQ(SpeedTBL::GetData(Rule::Second), 0.0f);
    EXPECT_FLOAT_EQ(SpeedTBL::GetData(Rule::Third), 3.0f);
    EXPECT_TRUE(
        log.Contains("[TBL] TBL/Machanism/Speed row 1 column 1: \"-\" is not a number; cell skipped"));
    EXPECT_TRUE(log.Contains("[TBL] SpeedTBL(3) : data(Max) add failed!"));
    EXPECT_TRUE(log.Contains("[TBL] SpeedTBL(3) : data(4) add failed!"));
    // Only the log line matters here. The enum's underlying type is int, so 5 is a valid value
    // even without an enumerator.
    static_cast<void>(SpeedTBL::GetData(static_cast<Rule>(5)));
    EXPECT_TRUE(log.Contains("[TBL] SpeedTBL(3) : type(5) find failed!"));
}

}  // namespace

// The rows' index: keys that share low bits (round ids) or collide after growth must still be
// found, in file order, with the first of a repeated key kept and references held across growth.
TEST(KeyedRowsTest, FindsEveryKeyAcrossGrowthInInsertionOrder) {
    // The largest step keeps the keys within int: 300 * 2^20 is 314,572,800.
    for (const int step : {1, 16, 1024, 1 << 20}) {
        KeyedRows<int, int> rows;
        const int* first = nullptr;
        for (int i = 0; i < 300; ++i) {
            ASSERT_TRUE(rows.Add(i * step, i)) << step;
            if (i == 0) first = rows.Find(0);
        }
        // A repeated key is refused without overwriting, which is why the lookup below still finds
        // 5 and not -1.
        EXPECT_FALSE(rows.Add(5 * step, -1));
        EXPECT_EQ(rows.size(), 300);
        EXPECT_EQ(first, rows.Find(0)) << "a row moved as the index grew";
        int expected = 0;
        for (const auto& [key, value] : rows) {
            EXPECT_EQ(key, expected * step);
            // The increment belongs in this second check, so that key and value are compared with
            // the same number.
            EXPECT_EQ(value, expected++);
        }
        for (int i = 0; i < 300; ++i) ASSERT_NE(rows.Find(i * step), nullptr);
        EXPECT_EQ(*rows.Find(5 * step), 5);
        // These two keys lie just outside either end of the stored range and must miss, though
        // their low bits match stored ones.
        EXPECT_EQ(rows.Find(300 * step), nullptr);
        EXPECT_EQ(rows.Find(-step), nullptr);
    }
}

TEST(KeyedRowsTest, FindOrAddAndClear) {
    KeyedRows<std::string, std::vector<int>> rows;
    EXPECT_EQ(rows.Find("a"), nullptr);
    rows.FindOrAdd("a").push_back(1);
    rows.FindOrAdd("b").push_back(2);
    // The second call for "a" returns the vector already there, so 3 joins 1 and the size stays 2.
    rows.FindOrAdd("a").push_back(3);
    EXPECT_EQ(rows.size(), 2);
    EXPECT_EQ(*rows.Find("a"), (std::vector<int>{1, 3}));
    EXPECT_TRUE(rows.Contains("b"));
    // Clearing has to reset the lookup as well as the rows, or the Add of "a" below would be
    // refused as a repeat.
    rows.clear();
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(rows.Contains("a"));
    EXPECT_TRUE(rows.Add("a", {4}));
    EXPECT_EQ(*rows.Find("a"), (std::vector<int>{4}));
}
