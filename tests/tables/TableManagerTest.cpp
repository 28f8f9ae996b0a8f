/*
 * Exercises start-up and shutdown of tables through TableManager: tables are registered,
 * Initialize loads them in that order, and Destroy empties and forgets them. A table with
 * loadsOnFirstUse is passed over by Initialize and loads at the first Inst() call after it, or in
 * LoadDeferred. Two small tables defined here, one of each sort, stand beside the real CountryTBL.
 * Manager and tables are singletons, so each test relies on the base fixture for a clean start.
 * The number in brackets after a table's name is its row count at that moment.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "TableFixture.h"
#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "tables/CountryTBL.h"
#include "tables/ListTable.h"
#include "tables/TableAdapter.h"
#include "tables/TableLoading.h"

namespace {

// The smallest row that parses: one integer in column 0, so the text "1\n2\n3\n" makes three of
// them.
struct NoteData {
    int id = 0;
};

// A table without the success-anyway rule.
class NoteTBL : public ListTable<NoteTBL, NoteData> {
  public:
    // The last two parts give the asset TBL/KQ/Note and the log text KQ/Note; the first is the
    // name shown before the row count.
    static constexpr TableInfo info{"NoteTBL", "KQ", "Note"};
    static NoteData ParseRow(TableRow& row) { return {row.Int(0)}; }
};

// A table that waits for its first use.
class LateTBL : public ListTable<LateTBL, NoteData> {
  public:
    static constexpr TableInfo info{"LateTBL", "KQ", "Late"};
    // Inst() carries the loading for such a table, so merely fetching the instance after start-up
    // triggers it. Before Initialize the same call returns the table still empty, which is how the
    // tests can register it.
    static constexpr bool loadsOnFirstUse = true;
    static NoteData ParseRow(TableRow& row) { return {row.Int(0)}; }
};

class TableManagerTest : public TableFixture {};

TEST_F(TableManagerTest, MissingFilesAreLoggedAndStartUpGoesOn) {
    TableManager& mgr = TableManager::Inst();
    mgr.Register(&AsITable(NoteTBL::Inst()));
    mgr.Register(&AsITable(CountryTBL::Inst()));
    engine::LogCapture log;
    // One failure makes the result false but does not stop the run: CountryTBL, registered after
    // NoteTBL, is still tried.
    EXPECT_FALSE(mgr.Initialize());
    EXPECT_EQ(mgr.lstFailed(), std::vector<std::string>{"NoteTBL(0)"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Table open falied! >> file : KQ/Note"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] Table initialize failed! : NoteTBL(0)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Table open falied! >> file : KQ/Country"));
    // The missing country file is logged as an error when it is opened and still counts as success
    // with 0 rows, so lstFailed names NoteTBL alone.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "[TBL] Table initialize success! : CountryTBL(0)"));
    EXPECT_EQ(CountryTBL::GetData(1), nullptr);
}

TEST_F(TableManagerTest, SuccessLineShowsTheLoadedCountInRegistrationOrder) {
    engine::Resources::AddText("TBL/KQ/Country", "1,100,kr\n2,101,us\n");
    engine::Resources::AddText("TBL/KQ/Note", "5\n");
    TableManager& mgr = TableManager::Inst();
    mgr.Register(&AsITable(CountryTBL::Inst()));
    mgr.Register(&AsITable(NoteTBL::Inst()));
    engine::LogCapture log;
    EXPECT_TRUE(mgr.Initialize());
    EXPECT_TRUE(mgr.lstFailed().empty());
    // Exactly two lines, one for each table. They are written after the load, so they show 2 and 1
    // rows and not 0.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "[TBL] Table initialize success! : CountryTBL(2)");
    EXPECT_EQ(log.lines()[1].text, "[TBL] Table initialize success! : NoteTBL(1)");
    EXPECT_EQ(CountryTBL::GetData(2)->icon, "us");
}

TEST_F(TableManagerTest, ATableLeftForItsFirstUseLoadsThenWithTheStartUpLines) {
    engine::Resources::AddText("TBL/KQ/Late", "1\n2\n3\n");
    TableManager& mgr = TableManager::Inst();
    mgr.Register(&AsITable(LateTBL::Inst()));
    engine::LogCapture log;
    EXPECT_TRUE(mgr.Initialize());
    EXPECT_TRUE(log.lines().empty());
    // The first Inst() after start-up: it loads the three rows and logs the line that Initialize
    // left out. The use after it adds no further line.
    EXPECT_EQ(LateTBL::Inst().count(), 3);
    EXPECT_EQ(LateTBL::GetDataList().back().id, 3);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "[TBL] Table initialize success! : LateTBL(3)");

    // Emptied and forgotten: no use loads it again until the next start-up.
    mgr.Destroy();
    EXPECT_EQ(LateTBL::Inst().count(), 0);
    mgr.Register(&AsITable(LateTBL::Inst()));
    mgr.Initialize();
    // Loads what is still waiting without any use of it. The Inst() below then finds the rows in
    // place, so the success line stands at 2 in all, one for each start-up.
    mgr.LoadDeferred();
    EXPECT_EQ(LateTBL::Inst().count(), 3);
    EXPECT_EQ(log.Count("[TBL] Table initialize success! : LateTBL(3)"), 2);
}

TEST_F(TableManagerTest, AWaitingTableIsNotLoadedByBeingNamedOrLeftAgain) {
    engine::Resources::AddText("TBL/KQ/Late", "1\n2\n3\n");
    TableManager& mgr = TableManager::Inst();
    mgr.Register(&AsITable(LateTBL::Inst()));
    engine::LogCapture log;
    mgr.Initialize();
    // Taken from the manager's list, since LateTBL::Inst() would load the table at this point.
    ITable* late = mgr.lstTable().front();
    EXPECT_EQ(late->ToString(), "LateTBL(0)");
    EXPECT_EQ(late->assetName(), "TBL/KQ/Late");
    // A second Initialize leaves the table waiting and must not make it load twice later, which
    // the single success line at the end shows.
    mgr.Initialize();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(LateTBL::Inst().count(), 3);
    EXPECT_EQ(log.Count("[TBL] Table initialize success! : LateTBL(3)"), 1);
}

TEST_F(TableManagerTest, ABadTableLeftForItsFirstUseIsLoggedWhenItLoads) {
    struct Case {
        const char* what;
        const char* text;  // null for no file
        const char* line;
    };
    // In the message rows count from 1 and columns from 0, so the x on the second line is row 2,
    // column 0.
    const Case cases[] = {
        {"missing", nullptr, "Table open falied! >> file : KQ/Late"},
        {"bad row", "1\nx\n3\n", "[TBL] TBL/KQ/Late row 2 column 0: \"x\" is not an integer; row skipped"},
    };
    for (const Case& c : cases) {
        // Clears the table and the text of the case before, so that each case starts with nothing
        // loaded.
        Reset();
        if (c.text) engine::Resources::AddText("TBL/KQ/Late", c.text);
        TableManager& mgr = TableManager::Inst();
        mgr.Register(&AsITable(LateTBL::Inst()));
        engine::LogCapture log;
        // True even with no file, because a waiting table has not been tried yet and so cannot
        // have failed.
        EXPECT_TRUE(mgr.Initialize()) << c.what;
        EXPECT_TRUE(log.lines().empty()) << c.what;
        // Called for its effect alone: this first use is what loads the table.
        LateTBL::Inst();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line)) << c.what;
        // The failure line with 0 rows is expected for the missing file and must not appear for
        // the bad row.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "[TBL] Table initialize failed! : LateTBL(0)"),
                  !c.text)
            << c.what;
    }
}

TEST_F(TableManagerTest, ThreadsFirstUsingATableTogetherLoadItOnce) {
    engine::Resources::AddText("TBL/KQ/Late", "1\n2\n3\n");
    TableManager::Inst().Register(&AsITable(LateTBL::Inst()));
    TableManager::Inst().Initialize();
    // Sized before the threads start and not grown afterwards, so the reference each thread holds
    // to its own element stays valid and no two threads write to the same place.
    std::vector<int> seen(8);
    std::vector<std::thread> threads;
    // Each thread reads its own world's assets; the rows are the process's.
    for (int& count : seen)
        threads.emplace_back([&count] {
            // Whichever thread comes first does the load, so each needs the text in its own world;
            // the copy added by the main thread does not serve them.
            engine::Resources::AddText("TBL/KQ/Late", "1\n2\n3\n");
            count = LateTBL::Inst().count();
            engine::World::Release();
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(seen, std::vector<int>(8, 3));
}

TEST_F(TableManagerTest, RegisteringTwiceIsRefused) {
    TableManager& mgr = TableManager::Inst();
    EXPECT_FALSE(mgr.Register(nullptr));
    EXPECT_TRUE(mgr.Register(&AsITable(CountryTBL::Inst())));
    engine::LogCapture log;
    EXPECT_FALSE(mgr.Register(&AsITable(CountryTBL::Inst())));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] Table is exists! : CountryTBL(0)"));
    // Neither the null nor the repeat was added, hence 1.
    EXPECT_EQ(mgr.ToString(), "TableManager(1)");
}

TEST_F(TableManagerTest, AppTablesRegisterLoadAndTearDown) {
    // Country's is the one table file supplied, and start-up still has to succeed with it.
    engine::Resources::AddText("TBL/KQ/Country", "1,100,kr\n");
    EXPECT_TRUE(AppTables::Initialize());
    EXPECT_TRUE(AppTables::isValid());
    // Kept as text and compared after the second start-up, so the test does not depend on how many
    // tables AppTables registers.
    const std::string registered = TableManager::Inst().ToString();
    EXPECT_EQ(CountryTBL::Inst().ToString(), "CountryTBL(1)");
    AppTables::Destroy();
    EXPECT_FALSE(AppTables::isValid());
    EXPECT_EQ(TableManager::Inst().ToString(), "TableManager(0)");
    EXPECT_EQ(CountryTBL::Inst().ToString(), "CountryTBL(0)");
    // A second start-up registers the same singletons again and reloads them.
    AppTables::Initialize();
    EXPECT_EQ(TableManager::Inst().ToString(), registered);
    EXPECT_EQ(CountryTBL::Inst().ToString(), "CountryTBL(1)");
}

}  // namespace
