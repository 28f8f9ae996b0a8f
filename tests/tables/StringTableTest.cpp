/*
 * Covers the path of a translated text from a file row to a lookup by id and language. StringTBL
 * serves the main list; AppString asks that list first, then its own smaller one, and ends with
 * the id in magenta. The fixture writes both files before it initialises the two tables, because
 * rows are checked and marks replaced at load, and lookups only read the result. The language and
 * country lists at the end use the same fixture with rows of their own.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "foundation/AssetLoader.h"
#include "foundation/GameSetting.h"
#include "tables/AppString.h"
#include "tables/CountryTBL.h"
#include "tables/LanguageTBL.h"
#include "tables/StringTBL.h"
#include "tests/support/World.h"

namespace {

// These numbers count languages, not file columns. With the id as column 0, a row holds Korean,
// English, a column that is not read, Japanese and Chinese, so JPN = 2 is found in column 4 and
// CHI = 3 in column 5.
constexpr int KOR = 0, ENG = 1, JPN = 2, CHI = 3;

class StringTableTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The doubled backslash puts a backslash and an n into the file, not a line break, which
        // would end the row. The wide comma in row 102 does not part cells either. Row 103 has
        // Korean text alone, so its other languages are empty cells.
        engine::Resources::AddText("TBL/Machanism/String",
                                   "100,안녕,Hello,any text here,こんにちは,你好\n"
                                   "101,줄\\n바꿈,Line\\nbreak,,行,行\n"
                                   "102,하나，둘,One，two,,一，二,一，二\n"
                                   "103,한국어만,,,,\n");
        // Id 103 is in both lists, which shows the one that wins; 200 is in this one alone.
        engine::Resources::AddText("AppStringTBL", "103,앱,App English,,アプリ,应用\n200,확인,OK,,OK,OK\n");
        StringTBL::Inst().Initialize();
        AppString::Initialize();
    }
    void TearDown() override {
        StringTBL::Inst().Destroy();
        AppString::Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(StringTableTest, EachLanguageReadsItsOwnColumn) {
    const std::pair<int, std::string_view> cases[] = {
        {KOR, "안녕"}, {ENG, "Hello"}, {JPN, "こんにちは"}, {CHI, "你好"}};
    for (const auto& [language, text] : cases) EXPECT_EQ(StringTBL::GetString(100, language), text);
    EXPECT_EQ(StringTBL::Inst().ToString(), "String(4)");
}

TEST_F(StringTableTest, CellsAreTransformedOnLoad) {
    // The two characters backslash and n become one real line break, and a wide comma becomes a
    // plain comma and a space.
    EXPECT_EQ(StringTBL::GetString(101, ENG), "Line\nbreak");
    EXPECT_EQ(StringTBL::GetString(102, ENG), "One, two");
    EXPECT_EQ(StringTBL::GetString(102, KOR), "하나, 둘");
}

// A mark changes only the text it stands in: not its neighbours, and not from the unread column.
TEST_F(StringTableTest, OnlyTheTextWithAMarkIsChanged) {
    // Each row puts its marks somewhere else: row 1 in the Korean and the unread cell, row 2 in
    // the unread cell alone, and rows 3 to 5 in the Korean, Chinese and Japanese cells.
    engine::Resources::AddText("Marks",
                               "1,a\\nb,plain,x，y,日本,中文\n"
                               "2,plain,text,\\n，,j,c\n"
                               "3,한，국,e,,j,c\n"
                               "4,k,e,,j,c\\n\n"
                               "5,k,e,,j，,c\n");
    StringList list("Marks", false);
    ASSERT_TRUE(list.Load("Marks"));
    struct Case {
        int id;
        // Indexed by the language constants, so the order has to be KOR, ENG, JPN, CHI.
        std::string_view texts[4];
    };
    const Case cases[] = {
        {1, {"a\nb", "plain", "日本", "中文"}},
        {2, {"plain", "text", "j", "c"}},
        {3, {"한, 국", "e", "j", "c"}},
        {4, {"k", "e", "j", "c\n"}},
        {5, {"k", "e", "j, ", "c"}},
    };
    for (const Case& c : cases)
        for (int language : {KOR, ENG, JPN, CHI})
            EXPECT_EQ(list.GetString(c.id, language), c.texts[language]) << c.id << " " << language;
}

// The texts view the file they were read from: they must outlive the reader and the asset cache.
TEST_F(StringTableTest, TextsOutliveTheReaderAndTheAssetCache) {
    // With the cache emptied and the asset replaced, a lookup that went back to the file would
    // find y for id 100 and nothing for 101.
    AssetLoader::UnLoadResc();
    engine::Resources::AddText("TBL/Machanism/String", "100,x,y,,z,w\n");
    EXPECT_EQ(StringTBL::GetString(100, ENG), "Hello");
    EXPECT_EQ(StringTBL::GetString(101, ENG), "Line\nbreak");
    EXPECT_EQ(AppString::GetString(200, ENG), "OK");
}

TEST_F(StringTableTest, AnEmptyCellOrAMissingIdGivesNoTextWithoutAMessage) {
    engine::LogCapture log;
    EXPECT_EQ(StringTBL::GetString(103, ENG), "");
    // The record itself gives null for an empty cell, and StringTBL::GetString turns that into an
    // empty text. An unknown id and the language 4, which is one past CHI, end the same way.
    EXPECT_EQ(StringTBL::Inst().lstString.GetData(103)->GetString(ENG), nullptr);
    EXPECT_EQ(StringTBL::GetString(999, ENG), "");
    EXPECT_EQ(StringTBL::GetString(100, 4), "");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StringTableTest, AListWithLogViewReportsMissingIds) {
    StringList list("Test", true);
    engine::LogCapture log;
    EXPECT_EQ(list.GetString(5, ENG), "");
    // In the message 5,1 is the id and the number of ENG, and 0 is the row count of a list that
    // was not loaded.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] Test(0) : data(5,1) is not exists!"));
}

TEST_F(StringTableTest, BadRowsAreLoggedAndRepeatedIdsKeepTheFirst) {
    engine::Resources::AddText("Bad", "1,a,b,c,d,e\nx,a,b,c,d,e\n2,short\n1,again,again,,again,again\n");
    StringList list("Bad", false);
    engine::LogCapture log;
    ASSERT_TRUE(list.Load("Bad"));
    EXPECT_EQ(list.ToString(), "Bad(1)");
    EXPECT_EQ(list.GetString(1, ENG), "b");
    EXPECT_TRUE(log.Contains(" [TBL] Same key already exists in the dictionary. ( key = 1 )"));
    // The row with id x and the row with two cells are skipped with this message. The repeated id
    // 1 has a message of its own and is not counted here, and Load succeeds all the same.
    EXPECT_EQ(log.Count("row skipped"), 2);
}

TEST_F(StringTableTest, AMissingFileFailsToLoad) {
    engine::Resources::RemoveText("TBL/Machanism/String");
    // Removing the asset is not enough while the loader may hold a copy and the table its rows, so
    // both are emptied before the new attempt.
    AssetLoader::UnLoadResc();
    StringTBL::Inst().Destroy();
    EXPECT_FALSE(StringTBL::Inst().Initialize());
    EXPECT_EQ(StringTBL::GetString(100, ENG), "");
}

TEST_F(StringTableTest, AppStringFallsBackToTheAppListThenToTheMagentaId) {
    EXPECT_EQ(AppString::GetString(100, ENG), "Hello");
    // The main list wins where it has text, so Korean 103 does not come from the app list. Its
    // empty English cell counts as missing and falls through to "App English", and id 123 is in
    // neither list.
    EXPECT_EQ(AppString::GetString(103, KOR), "한국어만");
    EXPECT_EQ(AppString::GetString(103, ENG), "App English");
    EXPECT_EQ(AppString::GetString(123, ENG), "<color=#ff00ff>123</color>");
}

TEST_F(StringTableTest, AppStringInitializeReportsTheAppList) {
    engine::LogCapture log;
    EXPECT_TRUE(AppString::Initialize());
    EXPECT_TRUE(log.Contains("[TBL] Table load complete! : AppStringTBL(2)"));
    engine::Resources::RemoveText("AppStringTBL");
    EXPECT_FALSE(AppString::Initialize());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] AppStringTBL load failed!"));
    // A failed load leaves the app list empty: the earlier "OK" for id 200 is gone, not kept.
    EXPECT_EQ(AppString::GetString(200, ENG), "<color=#ff00ff>200</color>");
}

TEST_F(StringTableTest, TheNextLookupUsesTheLanguageJustChosen) {
    testsupport::TempDataDir dir;
    GameSetting::Initialize();
    GameSetting::UpdateLanguage(JPN);
    // Without a language argument the lookup takes the setting in force at the call, so one id
    // gives two texts with no reload in between.
    EXPECT_EQ(AppString::GetString(100), "こんにちは");
    GameSetting::UpdateLanguage(CHI);
    EXPECT_EQ(AppString::GetString(100), "你好");
}

TEST_F(StringTableTest, LanguageAndCountryListsFindTheFirstRowOfAnId) {
    engine::Resources::AddText("TBL/KQ/Language", "0,900100\n1,900101\n");
    engine::Resources::AddText("TBL/KQ/Country",
                               "82,900200,NATION_KOR\n1,900201,NATION_USA\n82,900299,OTHER\n");
    ASSERT_TRUE(LanguageTBL::Inst().Initialize());
    ASSERT_TRUE(CountryTBL::Inst().Initialize());
    EXPECT_EQ(LanguageTBL::GetData(1)->stringID, 900101);
    EXPECT_EQ(LanguageTBL::GetData(7), nullptr);
    // Both rows with id 82 stay in the list, which makes 3, and the search ends at the first of
    // them, NATION_KOR and not OTHER.
    EXPECT_EQ(CountryTBL::GetData(82)->icon, "NATION_KOR");
    EXPECT_EQ(CountryTBL::GetDataList().size(), 3u);
    EXPECT_EQ(CountryTBL::Inst().ToString(), "CountryTBL(3)");
    EXPECT_EQ(LanguageTBL::Inst().ToString(), "LanguageTBL(2)");
    // The singletons outlive the test, and the one below expects to find no rows in them.
    LanguageTBL::Inst().Destroy();
    CountryTBL::Inst().Destroy();
}

TEST_F(StringTableTest, WithoutTheirFilesLanguagesFailAndCountriesStillSucceed) {
    EXPECT_FALSE(LanguageTBL::Inst().Initialize());
    // CountryTBL reports success even without its file, though it holds no rows; LanguageTBL
    // treats the same case as a failure.
    EXPECT_TRUE(CountryTBL::Inst().Initialize());
    EXPECT_TRUE(LanguageTBL::GetDataList().empty());
    EXPECT_EQ(CountryTBL::GetData(82), nullptr);
}

}  // namespace
