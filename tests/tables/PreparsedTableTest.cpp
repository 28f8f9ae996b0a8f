#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/ContentStamp.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/ABRescLoad.h"
#include "foundation/AssetLoader.h"
#include "tables/PreparsedTable.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

namespace {

// What a reader hands out of a text: each row's cells and whole line with its line number, then
// the line number once the rows end.
struct Reading {
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> lines;
    std::vector<int> lineNumbers;
    int endLine = 0;
    bool operator==(const Reading&) const = default;
};

std::shared_ptr<const TextAsset> Asset(const std::string& text) {
    return std::make_shared<const TextAsset>(TextAsset{"TBL/KQ/Form", text});
}

// The text's form as the build writes it, read back for the text; the form's bytes must outlive it.
std::unique_ptr<const PreparsedTable> FormOf(const std::string& text, const std::string& form) {
    std::string why;
    std::optional<PreparsedTable> table = PreparsedTable::Read(text, form, why);
    EXPECT_TRUE(table) << why;
    return table ? std::make_unique<const PreparsedTable>(std::move(*table)) : nullptr;
}

// Rows as cells, except every third read as a whole line, so that both reads share one row order.
Reading Read(TableReader& reader) {
    Reading read;
    std::vector<std::string_view> cells;
    std::string_view line;
    for (int row = 0;; ++row) {
        if (row % 3 == 2 ? !reader.ReadLine(line) : !reader.ReadLine(cells)) break;
        if (row % 3 == 2)
            read.lines.emplace_back(line);
        else
            read.cells.emplace_back(cells.begin(), cells.end());
        read.lineNumbers.push_back(reader.lineNumber());
    }
    EXPECT_FALSE(reader.ReadLine(cells));
    read.endLine = reader.lineNumber();
    return read;
}

class PreparsedTableTest : public TableFixture {};

TEST_F(PreparsedTableTest, RowsAndLinesAsFromTheText) {
    const std::string texts[] = {
        "1\n2\n3\n\n5\n6",
        "1,a\n2,b\n",
        "\xEF\xBB\xBFid,x\n",
        "a,,b\r\n,\r\nc,",
        "1\r2\r3",
        "1\r\n\r\n2",
        "1\n\r2",
        "",
        "\xEF\xBB\xBF",
        "\n1",
        "1234567,\n12345678\r\n,23456789012345,\n",
        "Ver.3\n1,2\n3,4\n5",
        std::string("x\0y,\x0B\t !\n\x01#", 11),
    };
    for (const std::string& text : texts) {
        TableReader fromText;
        fromText.Open(Asset(text), nullptr);
        const std::string form = PreparsedTable::Write(text);
        TableReader fromForm;
        fromForm.Open(Asset(text), FormOf(text, form));
        EXPECT_EQ(Read(fromForm), Read(fromText)) << text;

        // A version line not found goes back to the first row in both.
        fromText.Open(Asset(text), nullptr);
        fromForm.Open(Asset(text), FormOf(text, form));
        int textVersion = -1, formVersion = -1;
        EXPECT_EQ(fromForm.ReadVersion(formVersion), fromText.ReadVersion(textVersion)) << text;
        EXPECT_EQ(formVersion, textVersion) << text;
        EXPECT_EQ(Read(fromForm), Read(fromText)) << text;
    }
}

// Every read of a cell gives what the text gives, the logged line of a bad cell included.
TEST_F(PreparsedTableTest, PreparsedCellsReadAsTheirText) {
    const std::string text =
        "7,-12, 5,+5,-0,0.25,1e3,2147483647,99999999999,x,,16777217,-0.0,1e7,3.5\n"
        "007,2e38,-1e-50, 0.5 ,abc\n";
    const std::string form = PreparsedTable::Write(text);
    struct Read {
        std::vector<int> ints;
        std::vector<float> floats;
        std::vector<std::string> errors;
        bool operator==(const Read&) const = default;
    };
    auto readAll = [&](std::unique_ptr<const PreparsedTable> preparsed) {
        Read read;
        TableReader reader;
        reader.Open(Asset(text), std::move(preparsed));
        std::vector<std::string_view> cells;
        engine::LogCapture log;
        while (reader.ReadLine(cells)) {
            for (int col = 0; col <= static_cast<int>(cells.size()); ++col) {
                TableRow asInt(reader, cells);
                read.ints.push_back(asInt.Int(col));
                asInt.LogError();
                TableRow asFloat(reader, cells);
                read.floats.push_back(asFloat.Float(col));
                asFloat.LogError();
            }
        }
        for (const engine::LogLine& entry : log.lines()) read.errors.push_back(entry.text);
        return read;
    };
    const Read fromText = readAll(nullptr);
    const Read fromForm = readAll(FormOf(text, form));
    EXPECT_EQ(fromForm, fromText);
    ASSERT_EQ(fromForm.floats.size(), fromText.floats.size());
    // "-0" and "-0.0" keep the sign of their zero.
    for (std::size_t i = 0; i < fromText.floats.size(); ++i)
        EXPECT_EQ(std::signbit(fromForm.floats[i]), std::signbit(fromText.floats[i])) << i;
    EXPECT_FALSE(fromText.errors.empty());
}

// Cells the caller did not get from the reader for its last row never take the values read ahead.
TEST_F(PreparsedTableTest, OnlyTheHandedCellsTakeTheValuesReadAhead) {
    const std::string text = "1,2\n3,4\n5\n";
    const std::string form = PreparsedTable::Write(text);
    TableReader reader;
    reader.Open(Asset(text), FormOf(text, form));
    std::vector<std::string_view> first;
    ASSERT_TRUE(reader.ReadLine(first));
    EXPECT_NE(reader.PreparsedRow(first), nullptr);
    const std::vector<std::string_view> copy = first;
    EXPECT_EQ(reader.PreparsedRow(copy), nullptr);
    std::string_view line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(reader.PreparsedRow(first), nullptr);
    // A whole line takes the value read ahead only when it is one cell.
    EXPECT_EQ(reader.PreparsedLine(line), nullptr);
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_NE(reader.PreparsedLine(line), nullptr);
    EXPECT_EQ(reader.PreparsedLine(std::string_view("5")), nullptr);
    const std::vector<std::string_view> other = {"12", "4"};
    TableRow row(reader, other);
    EXPECT_EQ(row.Int(0), 12);
}

// A run of one number a line is taken up to the first line that is none, or up to the room given;
// ReadLine then goes on from there with the same line numbers as a reader of the text.
TEST_F(PreparsedTableTest, RunsOfNumbersAreTakenAsReadLineWouldReadThem) {
    const std::string text = "1.5\n2\n-0.25\nx\n3,4\n5\n6\n\n7\n";
    const std::string form = PreparsedTable::Write(text);
    TableReader fromText, fromForm;
    fromText.Open(Asset(text), nullptr);
    fromForm.Open(Asset(text), FormOf(text, form));
    std::vector<float> taken(4, 9.0f);
    EXPECT_EQ(fromText.TakePreparsedFloats(taken), 0u) << "no form, nothing read ahead";
    EXPECT_EQ(fromForm.TakePreparsedFloats(taken), 3u);
    EXPECT_EQ(taken, (std::vector<float>{1.5f, 2.0f, -0.25f, 9.0f}));
    EXPECT_EQ(fromForm.TakePreparsedFloats(taken), 0u) << "x is no number";
    std::string_view line;
    for (int skip = 0; skip < 3; ++skip) ASSERT_TRUE(fromText.ReadLine(line));
    EXPECT_EQ(fromForm.lineNumber(), fromText.lineNumber());
    ASSERT_TRUE(fromForm.ReadLine(line));
    EXPECT_EQ(line, "x");
    EXPECT_EQ(fromForm.TakePreparsedFloats(taken), 0u) << "the row of two cells";
    std::vector<std::string_view> cells;
    ASSERT_TRUE(fromForm.ReadLine(cells));
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_EQ(fromForm.TakePreparsedFloats(std::span<float>(taken).first(1)), 1u)
        << "as much as there is room for";
    EXPECT_EQ(fromForm.TakePreparsedFloats(taken), 1u) << "the table ends at the empty line";
    EXPECT_EQ(taken[0], 6.0f);
    for (int skip = 0; skip < 4; ++skip) ASSERT_TRUE(fromText.ReadLine(line));
    EXPECT_EQ(fromForm.lineNumber(), fromText.lineNumber());
    EXPECT_FALSE(fromForm.ReadLine(line));
    EXPECT_FALSE(fromText.ReadLine(line));
    EXPECT_EQ(fromForm.lineNumber(), fromText.lineNumber());
}

TEST_F(PreparsedTableTest, FormsOfAnotherTextOrDamagedAreRefused) {
    const std::string text = "1,2.5,x\n3,4,y\n";
    const std::string form = PreparsedTable::Write(text);
    struct Case {
        const char* what;
        std::string text;
        std::string form;
        const char* why;
    };
    std::string flipped = form;
    flipped[flipped.size() - 3] ^= 0x10;
    std::string layout = form;
    layout[4] = '9';
    const Case cases[] = {
        {"another text", "1,2.5,x\n3,4,z\n", form, "is not of the table's text"},
        {"a longer text", text + "5", form, "is not of the table's text"},
        {"a record changed", text, flipped, "is damaged"},
        {"another layout", text, layout, "is of another layout"},
        {"bytes added", text, form + "x", "is damaged"},
        {"empty", text, "", "is of another layout"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(PreparsedTable::Read(c.text, c.form, why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
    // Cut anywhere, a form is refused and nothing reads past its end.
    for (std::size_t size = 0; size < form.size(); ++size) {
        std::string why;
        EXPECT_FALSE(PreparsedTable::Read(text, form.substr(0, size), why)) << size;
    }
}

// A run is taken to the last row when no other ends it, and from wherever the rows before left off.
TEST_F(PreparsedTableTest, RunsEndAtTheLastRowAndStartAfterAnyRow) {
    struct Case {
        const char* text;
        int rowsFirst;  // read as cells before the run
        std::vector<float> run;
        int lineAfter;
    };
    const Case cases[] = {
        {"1\n2", 0, {1.0f, 2.0f}, 2},
        {"1\n2\n", 0, {1.0f, 2.0f}, 2},
        {"a,b,c\n3\n4.5\n", 1, {3.0f, 4.5f}, 3},
        {"a,b\nc,d,e\n-1\n", 2, {-1.0f}, 3},
        {"7\na\n8", 0, {7.0f}, 1},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        const std::string form = PreparsedTable::Write(text);
        TableReader reader;
        reader.Open(Asset(text), FormOf(text, form));
        std::vector<std::string_view> cells;
        for (int r = 0; r < c.rowsFirst; ++r) ASSERT_TRUE(reader.ReadLine(cells)) << c.text;
        std::vector<float> taken(8, 0.0f);
        taken.resize(reader.TakePreparsedFloats(taken));
        EXPECT_EQ(taken, c.run) << c.text;
        EXPECT_EQ(reader.lineNumber(), c.lineAfter) << c.text;
    }
}

// A form whose checksum holds but whose records would hand out views past their lines (as a
// writer gone wrong would write) is refused, whatever the row's place or its number of cells.
TEST_F(PreparsedTableTest, RecordsThatDoNotFillTheirLinesAreRefused) {
    const std::string text = "1,2,3,4,5\n6\nab,c\n";
    const std::string form = PreparsedTable::Write(text);
    // After the text: the checksum, then the counts of rows and cells, a flag, the rows, the cells.
    const std::size_t checksumAt = 7 + 8 + text.size();
    const std::size_t rowsAt = checksumAt + 8 + 12;
    const std::size_t cellsAt = rowsAt + 3 * sizeof(PreparsedTable::Row);
    auto patched = [&](std::size_t at, std::uint32_t value) {
        std::string changed = form;
        std::memcpy(changed.data() + at, &value, sizeof value);
        const std::uint64_t checksum = engine::FormChecksum(std::string_view(changed).substr(checksumAt + 8));
        std::memcpy(changed.data() + checksumAt, &checksum, sizeof checksum);
        return changed;
    };
    auto cellSize = [&](std::size_t cell, std::uint32_t size) {
        std::uint32_t record;
        std::memcpy(&record, form.data() + cellsAt + cell * 8, sizeof record);
        return patched(cellsAt + cell * 8, size << 2 | (record & 3));
    };
    const std::size_t row1 = rowsAt + sizeof(PreparsedTable::Row);
    const std::size_t row2 = row1 + sizeof(PreparsedTable::Row);
    struct Case {
        const char* what;
        std::string form;
        bool fits;
    };
    const Case cases[] = {
        {"as written", cellSize(0, 1), true},
        {"a cell of five longer", cellSize(4, 2), false},
        {"a cell of five shorter", cellSize(1, 0), false},
        {"a lone cell longer", cellSize(5, 2), false},
        {"a last cell shorter", cellSize(7, 0), false},
        {"a row of no cells", patched(row1 + 8, 0), false},
        {"a row taking cells past the last", patched(row2 + 8, 3), false},
        {"a row leaving a cell over", patched(row2 + 8, 1), false},
        {"a line past the text", patched(row2, static_cast<std::uint32_t>(text.size())), false},
        {"no rows", patched(checksumAt + 8, 0), false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(PreparsedTable::Read(text, c.form, why).has_value(), c.fits) << c.what;
        EXPECT_EQ(why, c.fits ? "" : "is damaged") << c.what;
    }
}

// A table whose file stands as the build read it is read from the build's form alone, which gives
// the file's very text and rows; a file touched or changed since, a damaged form or a text laid over
// leaves the table to its text (and the form to the check against it).
TEST_F(PreparsedTableTest, IsReadFromTheFormAloneOnlyWhileItsFileIsCurrent) {
    namespace fs = std::filesystem;
    const std::string folder = fmt::format("PreparsedLoad{}", ::getpid());
    const std::string asset = "TBL/" + folder + "/Form";
    const fs::path root = fs::temp_directory_path() / fmt::format("preparsed-table-{}", ::getpid());
    const fs::path file = root / (asset + ".txt");
    const fs::path formFile = PreparsedTable::PathOf(asset);
    fs::create_directories(file.parent_path());
    engine::Resources::SetContentRoot(root);
    const std::string text = "Ver.2\n1,2.5,x\n3,-0,y\n";
    auto writeText = [&](const std::string& t) { ASSERT_TRUE(engine::Files::WriteAtomic(file, t)); };
    auto build = [&](const std::string& form) {
        const std::optional<engine::ContentStamp> source = engine::ContentStamp::Of(file.native());
        ASSERT_TRUE(source);
        ASSERT_TRUE(engine::Files::WriteAtomic(formFile, source->Bytes() + form));
    };
    auto touch = [&] { fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2)); };
    auto current = [&] {
        std::string_view read;
        const std::unique_ptr<const PreparsedTable> form = PreparsedTable::LoadCurrent(asset, read);
        const bool taken = form != nullptr;
        EXPECT_EQ(read, taken ? text : "");
        return taken;
    };

    writeText(text);
    EXPECT_FALSE(current()) << "no form";
    build(PreparsedTable::Write(text));
    EXPECT_TRUE(current());
    {
        TableReader fromForm, fromText;
        ASSERT_TRUE(fromForm.Open(folder, "Form"));
        EXPECT_EQ(fromForm.text(), text);
        EXPECT_EQ(AssetLoader::resc().FindResc(asset), nullptr) << "the file was read";
        fromText.Open(Asset(text), nullptr);
        int formVersion = 0, textVersion = 0;
        EXPECT_TRUE(fromForm.ReadVersion(formVersion) && fromText.ReadVersion(textVersion));
        EXPECT_EQ(formVersion, textVersion);
        EXPECT_EQ(Read(fromForm), Read(fromText));
    }
    touch();
    EXPECT_FALSE(current()) << "touched";
    build(PreparsedTable::Write(text));
    std::string damaged = *engine::Files::ReadAll(formFile);
    damaged[damaged.size() - 3] ^= 0x41;
    ASSERT_TRUE(engine::Files::WriteAtomic(formFile, damaged));
    EXPECT_FALSE(current()) << "damaged";
    build(PreparsedTable::Write(text));
    engine::Resources::AddText(asset, text);
    EXPECT_FALSE(current()) << "laid over";
    engine::Resources::ClearOverrides();
    writeText("1,2\n");
    EXPECT_FALSE(current()) << "another text";

    fs::remove_all(root);
    fs::remove_all(formFile.parent_path());
}

// A table asset with no form of the build's (tests' in-memory assets, other content folders) is
// read from its text without a word.
TEST_F(PreparsedTableTest, AssetsWithoutAFormAreReadQuietly) {
    engine::LogCapture log;
    EXPECT_EQ(PreparsedTable::Load("TBL/KQ/NoSuchTable", "1"), nullptr);
    EXPECT_EQ(PreparsedTable::Load("", "1"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
