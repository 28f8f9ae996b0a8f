#include <gtest/gtest.h>

#include "TableFixture.h"
#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "tables/CountryTBL.h"
#include "tables/ListTable.h"
#include "tables/TableLoading.h"

namespace {

struct NoteData {
    int id = 0;
};

// A table without the success-anyway rule.
class NoteTBL : public ListTable<NoteTBL, NoteData> {
  public:
    static constexpr TableInfo info{"NoteTBL", "KQ", "Note"};
    static NoteData ParseRow(TableRow& row) { return {row.Int(0)}; }
};

class TableManagerTest : public TableFixture {};

TEST_F(TableManagerTest, MissingFilesAreLoggedAndStartUpGoesOn) {
    TableManager& mgr = TableManager::Inst();
    mgr.Register(&NoteTBL::Inst());
    mgr.Register(&CountryTBL::Inst());
    engine::LogCapture log;
    EXPECT_FALSE(mgr.Initialize());
    EXPECT_EQ(mgr.lstFailed(), std::vector<std::string>{"NoteTBL(0)"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Table open falied! >> file : KQ/Note"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] Table initialize failed! : NoteTBL(0)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Table open falied! >> file : KQ/Country"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "[TBL] Table initialize success! : CountryTBL(0)"));
    EXPECT_EQ(CountryTBL::GetData(1), nullptr);
}

TEST_F(TableManagerTest, SuccessLineShowsTheLoadedCountInRegistrationOrder) {
    engine::Resources::AddText("TBL/KQ/Country", "1,100,kr\n2,101,us\n");
    engine::Resources::AddText("TBL/KQ/Note", "5\n");
    TableManager& mgr = TableManager::Inst();
    mgr.Register(&CountryTBL::Inst());
    mgr.Register(&NoteTBL::Inst());
    engine::LogCapture log;
    EXPECT_TRUE(mgr.Initialize());
    EXPECT_TRUE(mgr.lstFailed().empty());
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "[TBL] Table initialize success! : CountryTBL(2)");
    EXPECT_EQ(log.lines()[1].text, "[TBL] Table initialize success! : NoteTBL(1)");
    EXPECT_EQ(CountryTBL::GetData(2)->icon, "us");
}

TEST_F(TableManagerTest, RegisteringTwiceIsRefused) {
    TableManager& mgr = TableManager::Inst();
    EXPECT_FALSE(mgr.Register(nullptr));
    EXPECT_TRUE(mgr.Register(&CountryTBL::Inst()));
    engine::LogCapture log;
    EXPECT_FALSE(mgr.Register(&CountryTBL::Inst()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] Table is exists! : CountryTBL(0)"));
    EXPECT_EQ(mgr.ToString(), "TableManager(1)");
}

TEST_F(TableManagerTest, AppTablesRegisterLoadAndTearDown) {
    engine::Resources::AddText("TBL/KQ/Country", "1,100,kr\n");
    EXPECT_TRUE(AppTables::Initialize());
    EXPECT_TRUE(AppTables::isValid());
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
