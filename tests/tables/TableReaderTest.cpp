/*
 * Fixes the rules by which TableReader cuts a text asset into lines and cells. Open finds the
 * asset by category and file or by plain path, or takes one already held, and ReadLine then moves
 * through it to the end or to the first empty line. ReadVersion can be called between the two to
 * take off a leading version line. The larger tests run lists of cases that put a text into the
 * in-memory assets, open it and compare the rows gathered by ReadAll.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "tables/TableReader.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Cells come back as views, and the same vector is filled again for each line, so the rows are
// copied into strings that stand on their own. The reader is used up afterwards and has to be
// opened again for a second pass.
Rows ReadAll(TableReader& reader) {
    Rows rows;
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) rows.emplace_back(cells.begin(), cells.end());
    // The ReadLine that returns false must not leave the cells of the last line behind.
    EXPECT_TRUE(cells.empty());
    return rows;
}

class TableReaderTest : public TableFixture {};

TEST_F(TableReaderTest, FileFormatRules) {
    struct Case {
        const char* what;
        // A std::string and not a char pointer, because one case holds a zero byte in the middle.
        // Its length of 14 is given by hand and has to change with the text.
        std::string text;
        Rows rows;
    };
    // An empty line ends the table, so 5 and 6 in the first case are not read. CRLF is a single
    // break, but in "1\n\r2" the CR after the LF makes an empty line. Cells are not trimmed, and
    // quotes mean nothing. High bytes such as 0xAC, which is the comma's 0x2C plus 0x80, stay in
    // their cell. The longer cases place commas and breaks around multiples of eight bytes.
    const Case cases[] = {
        {"fourth line empty", "1\n2\n3\n\n5\n6", {{"1"}, {"2"}, {"3"}}},
        {"trailing line break", "1,a\n2,b\n", {{"1", "a"}, {"2", "b"}}},
        {"byte-order mark", "\xEF\xBB\xBFid,x\n", {{"id", "x"}}},
        {"two commas", "a,,b", {{"a", "", "b"}}},
        {"space after comma kept", "1, 2", {{"1", " 2"}}},
        {"trailing comma", "a,", {{"a", ""}}},
        {"CRLF", "1\r\n2\r\n", {{"1"}, {"2"}}},
        {"CR", "1\r2\r", {{"1"}, {"2"}}},
        {"CRLF then empty line", "1\r\n\r\n2", {{"1"}}},
        {"LF then CR is an empty line", "1\n\r2", {{"1"}}},
        {"empty file", "", {}},
        {"only a mark", "\xEF\xBB\xBF", {}},
        {"no quoting", "\"a,b\"", {{"\"a", "b\""}}},
        {"breaks on both sides of eight-byte steps",
         "1234567,\n12345678\r\n,23456789012345,\n",
         {{"1234567", ""}, {"12345678"}, {"", "23456789012345", ""}}},
        {"several commas within eight bytes",
         ",,a,b,,c,d,e,f,",
         {{"", "", "a", "b", "", "c", "d", "e", "f", ""}}},
        {"bytes above 0x7F are no break",
         "\xEF\xBC\x8C\xAC\x8A\x8D,\xFF\xAC\x8A\n",
         {{"\xEF\xBC\x8C\xAC\x8A\x8D", "\xFF\xAC\x8A"}}},
        {"line ending at the last byte", "abcdefghijk", {{"abcdefghijk"}}},
        {"bytes below a comma other than the breaks stay in their cell",
         std::string("x\0y,\x0B\x0C\t !+*\n\x01#", 14),
         {{std::string("x\0y", 3), "\x0B\x0C\t !+*"}, {"\x01#"}}},
    };
    for (const Case& c : cases) {
        engine::Resources::AddText("TBL/KQ/Rules", c.text);
        // The cases reuse one asset name, so the loader's copy of the previous text has to go
        // before Open.
        AssetLoader::UnLoadResc();
        TableReader reader;
        ASSERT_TRUE(reader.Open("KQ", "Rules")) << c.what;
        EXPECT_EQ(ReadAll(reader), c.rows) << c.what;
    }
}

TEST_F(TableReaderTest, CategoryMapsToFolder) {
    struct Case {
        const char* category;
        const char* file;
        const char* asset;
    };
    // Each TBL in the category becomes Machanism, not just the first, and the result goes below
    // TBL/. KQ contains no TBL and stays as it is.
    const Case cases[] = {{"TBL", "String", "TBL/Machanism/String"}, {"KQ", "Emblem", "TBL/KQ/Emblem"}};
    for (const Case& c : cases) {
        engine::Resources::AddText(c.asset, "1");
        TableReader reader;
        ASSERT_TRUE(reader.Open(c.category, c.file)) << c.asset;
        EXPECT_EQ(reader.assetName(), c.asset);
    }
    EXPECT_EQ(TableReader::FolderOf("TBLxTBL"), "TBL/MachanismxMachanism");
}

TEST_F(TableReaderTest, MissingFilesLogTheOpenFailure) {
    engine::LogCapture log;
    TableReader reader;
    EXPECT_FALSE(reader.Open("KQ", "Nope"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Table open falied! >> file : KQ/Nope"));
    EXPECT_FALSE(reader.Open("Plain/Nope"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Table open falied! >> file : Plain/Nope"));
    std::vector<std::string_view> cells;
    // After a failed Open, asking for a line is allowed and gives false.
    EXPECT_FALSE(reader.ReadLine(cells));
}

TEST_F(TableReaderTest, PlainPathAndHeldAssetForms) {
    engine::Resources::AddText("AppStringTBL", "1,x");
    TableReader reader;
    ASSERT_TRUE(reader.Open("AppStringTBL"));
    EXPECT_EQ(ReadAll(reader), (Rows{{"1", "x"}}));
    // The shared pointer passed in is a temporary that is gone when this statement ends, so the
    // reader has to keep the asset alive itself for the line read below.
    ASSERT_TRUE(reader.Open(std::make_shared<const TextAsset>(TextAsset{"Held", "a\nb"})));
    std::string_view line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "a");
    EXPECT_FALSE(reader.Open(std::shared_ptr<const TextAsset>()));
}

TEST_F(TableReaderTest, VersionLine) {
    struct Case {
        const char* text;
        bool found;
        int version;
        Rows rows;
        // The line, counted from 1, on which the first row after ReadVersion stands. For the empty
        // text there is no row, so its 0 is not compared.
        int firstRowLine;
    };
    const Case cases[] = {
        {"Ver.20191206\n1,2\n", true, 20191206, {{"1", "2"}}, 2},
        {"\xEF\xBB\xBFVer.3\r\n1\r\n", true, 3, {{"1"}}, 2},
        {"1,2\n3,4", false, 0, {{"1", "2"}, {"3", "4"}}, 1},
        {"", false, 0, {}, 0},
    };
    for (const Case& c : cases) {
        engine::Resources::AddText("TBL/Machanism/Camera", c.text);
        AssetLoader::UnLoadResc();
        TableReader reader;
        ASSERT_TRUE(reader.Open("TBL", "Camera"));
        // Starts at -1 so that the 0 written when there is no version line can be told from an
        // untouched value.
        int version = -1;
        EXPECT_EQ(reader.ReadVersion(version), c.found) << c.text;
        EXPECT_EQ(version, c.version) << c.text;
        std::vector<std::string_view> cells;
        if (reader.ReadLine(cells)) {
            EXPECT_EQ(reader.lineNumber(), c.firstRowLine) << c.text;
        }
        // Opened again because the ReadLine above has used up the first row. In the third case a
        // ReadVersion that finds nothing must not consume "1,2", which has to be the first row in
        // both passes.
        reader.Open("TBL", "Camera");
        int ignored = 0;
        reader.ReadVersion(ignored);
        EXPECT_EQ(ReadAll(reader), c.rows) << c.text;
    }
}

TEST_F(TableReaderTest, VersionLineIsAnOrdinaryRowWhenNotAskedFor) {
    // Only ReadVersion takes such a line off; a plain read delivers it as a row of one cell.
    engine::Resources::AddText("TBL/KQ/Plain", "Ver.1\n2");
    TableReader reader;
    ASSERT_TRUE(reader.Open("KQ", "Plain"));
    EXPECT_EQ(ReadAll(reader), (Rows{{"Ver.1"}, {"2"}}));
}

}  // namespace
