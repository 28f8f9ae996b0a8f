/*
 * Writes the binary form of a table text and takes it back at start-up. Write runs the text
 * through TableReader and lays out a magic line, the text's size, the text, a checksum, then the
 * counts, row records and cell records. Read checks these in that order and keeps pointers into
 * the caller's bytes instead of copying. Load and LoadCurrent map the form's file, take the
 * content stamp off it, and give the mapping to the table. Load checks the form against the
 * caller's text, while LoadCurrent hands out the form's own text once the stamp matches the source
 * file.
 */
#include "tables/PreparsedTable.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "BuildPaths.h"
#include "engine/ContentStamp.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "foundation/NumberText.h"
#include "tables/TableReader.h"

namespace {

// Forms that begin otherwise are refused as another layout, so a change to the records or their
// order needs a new value here.
constexpr std::string_view kMagic = "BBTBL2\n";

static_assert(sizeof(PreparsedTable::Row) == 12 && sizeof(PreparsedCell) == 8,
              "the form's records are written as they lie in memory");

// Copies the raw bytes, so T must be trivially copyable and the form takes the machine's byte
// order.
template <typename T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads one value off the front and shortens the view by it. With too few bytes it returns false
// and changes neither argument. The copy allows for bytes at any alignment.
template <typename T>
bool Take(std::string_view& bytes, T& value) {
    if (bytes.size() < sizeof value) return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return true;
}

// Tries the cell as an integer and as a number and marks which readings the stored 32 bits can
// serve. The cell "12" keeps the value 12 and packs its size and both kinds as 2 << 2 | 3 = 11;
// text that reads as neither keeps only its size.
PreparsedCell ReadCell(std::string_view cell) {
    PreparsedCell read;
    std::uint32_t kinds = 0;
    const std::optional<int> integer = NumberText::ParseInt(cell);
    const std::optional<float> number = NumberText::ParseFloat(cell);
    if (integer) {
        read.value = std::bit_cast<std::uint32_t>(*integer);
        kinds = PreparsedCell::kInt;
        // "-0" is the integer 0 but the number -0: such a number is read from its text.
        if (number && std::bit_cast<std::uint32_t>(*number) ==
                          std::bit_cast<std::uint32_t>(static_cast<float>(*integer)))
            kinds |= PreparsedCell::kFloat;
    } else if (number) {
        read.value = std::bit_cast<std::uint32_t>(*number);
        kinds = PreparsedCell::kFloat;
    }
    // The shift leaves 30 bits for the size, enough because Write refuses texts of kMaxSize or
    // more.
    read.sizeAndKinds = static_cast<std::uint32_t>(cell.size() << 2) | kinds;
    return read;
}

// The text a form was read from, as the form holds it; nothing for a form of another layout or cut
// short there.
std::optional<std::string_view> TextIn(std::string_view form) {
    std::uint64_t size = 0;
    if (!form.starts_with(kMagic)) return std::nullopt;
    form.remove_prefix(kMagic.size());
    if (!Take(form, size) || size > form.size()) return std::nullopt;
    return form.substr(0, size);
}

}  // namespace

std::string PreparsedTable::Write(std::string_view text) {
    if (text.size() >= PreparsedCell::kMaxSize) return {};
    TableReader reader;
    reader.Open(std::make_shared<const TextAsset>(TextAsset{{}, std::string(text)}), nullptr);
    // Row starts are measured from the reader's own view, because the cells must point into the
    // same text for the subtraction to hold.
    const std::string_view read = reader.text();
    std::vector<Row> rows;
    std::vector<PreparsedCell> cells;
    std::vector<std::string_view> line;
    while (reader.ReadLine(line)) {
        // The line runs from its first cell's start to its last cell's end, commas included:
        // "a,bc" has length 4 from cells of 1 and 2.
        const char* start = line.front().data();
        const char* end = line.back().data() + line.back().size();
        rows.push_back({static_cast<std::uint32_t>(start - read.data()),
                        static_cast<std::uint32_t>(end - start), static_cast<std::uint32_t>(line.size())});
        for (std::string_view cell : line) cells.push_back(ReadCell(cell));
    }
    const std::uint32_t endsAtEmptyLine = reader.lineNumber() > static_cast<int>(rows.size()) ? 1 : 0;

    std::string payload;
    Append(payload, static_cast<std::uint32_t>(rows.size()));
    Append(payload, static_cast<std::uint32_t>(cells.size()));
    Append(payload, endsAtEmptyLine);
    payload.append(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(Row));
    payload.append(reinterpret_cast<const char*>(cells.data()), cells.size() * sizeof(PreparsedCell));

    std::string form(kMagic);
    Append(form, std::uint64_t{text.size()});
    form += text;
    // Covers the counts and records, not the text, so Read sums everything that follows the
    // checksum.
    Append(form, engine::FormChecksum(payload));
    form += payload;
    return form;
}

std::optional<PreparsedTable> PreparsedTable::Read(std::string_view text, std::string_view form,
                                                   std::string& why) {
    if (!form.starts_with(kMagic)) {
        why = "is of another layout";
        return std::nullopt;
    }
    const std::optional<std::string_view> read = TextIn(form);
    if (!read) {
        why = "is cut short";
        return std::nullopt;
    }
    // The text taken from the form itself is its own.
    const bool itself = read->data() == text.data() && read->size() == text.size();
    if (!itself && *read != text) {
        why = "is not of the table's text";
        return std::nullopt;
    }
    form.remove_prefix(read->data() + read->size() - form.data());
    std::uint64_t checksum = 0;
    if (!Take(form, checksum) || engine::FormChecksum(form) != checksum) {
        why = "is damaged";
        return std::nullopt;
    }
    PreparsedTable table;
    std::uint32_t rowCount = 0, cellCount = 0, endsAtEmptyLine = 0;
    // The sizes are summed in 64 bits so that large counts cannot wrap. For 2 rows and 5 cells
    // exactly 2 * 12 + 5 * 8 = 64 bytes must remain.
    if (!Take(form, rowCount) || !Take(form, cellCount) || !Take(form, endsAtEmptyLine) ||
        form.size() !=
            std::uint64_t{rowCount} * sizeof(Row) + std::uint64_t{cellCount} * sizeof(PreparsedCell)) {
        why = "is damaged";
        return std::nullopt;
    }
    table.rows_ = form.data();
    table.cells_ = form.data() + std::size_t{rowCount} * sizeof(Row);
    table.rowCount_ = rowCount;
    table.cellCount_ = cellCount;
    table.endsAtEmptyLine_ = endsAtEmptyLine != 0;
    // A matching checksum does not show that the records suit this text. Fits walks the members,
    // so they are set before it runs.
    if (!table.Fits(text.size())) {
        why = "is damaged";
        return std::nullopt;
    }
    return table;
}

// The reader hands out views of the text by the records alone: every row's cells, a comma between
// each two, must fill its line, and every line lie inside the text. Every record of every table
// passes here at start-up: the sizes are summed four at a time.
bool PreparsedTable::Fits(std::size_t textSize) const {
    const char* cell = cells_;
    std::size_t left = cellCount_;
    for (std::size_t r = 0; r < rowCount_; ++r) {
        const auto [start, length, count] = row(r);
        // A row of no cells wraps round to more than are left.
        if (std::size_t{count} - 1 >= left || std::size_t{start} + length > textSize) return false;
        left -= count;
        const char* const end = cell + std::size_t{count} * sizeof(PreparsedCell);
        // Starts with the commas, one fewer than the cells, then adds the cell sizes: cells of 2,
        // 0 and 3 need a line of 2 + 5 = 7.
        std::size_t filled = count - 1;
        for (; end - cell >= 4 * static_cast<std::ptrdiff_t>(sizeof(PreparsedCell));
             cell += 4 * sizeof(PreparsedCell))
            filled += PreparsedCell::At(cell, 0).size() + PreparsedCell::At(cell, 1).size() +
                      PreparsedCell::At(cell, 2).size() + PreparsedCell::At(cell, 3).size();
        for (; cell != end; cell += sizeof(PreparsedCell)) filled += PreparsedCell::At(cell, 0).size();
        if (filled != length) return false;
    }
    // Cells that belong to no row also refuse the form.
    return left == 0;
}

// Defined here, where MappedFile is complete, because destroying the unique_ptr needs the full
// type.
PreparsedTable::PreparsedTable(PreparsedTable&&) noexcept = default;
PreparsedTable::~PreparsedTable() = default;

std::unique_ptr<const PreparsedTable> PreparsedTable::Load(std::string_view assetName,
                                                           std::string_view text) {
    if (assetName.empty() || engine::Resources::IsOverridden(assetName)) return nullptr;
    std::optional<engine::MappedFile> mapped = engine::MappedFile::Open(PathOf(assetName).c_str(), true);
    if (!mapped) return nullptr;
    std::string_view form = mapped->bytes();
    const std::optional<engine::ContentStamp> stamp = engine::ContentStamp::Take(form);
    // A form of the same asset in another content folder is none of this one's.
    if (stamp && stamp->path != SourceOf(assetName)) return nullptr;
    // Stands as the reason when no stamp can be taken; Read replaces it when it fails itself.
    std::string why = "is damaged";
    std::optional<PreparsedTable> table = stamp ? Read(text, form, why) : std::nullopt;
    if (!table) {
        engine::Log::Warning("[TBL] {0}: the pre-parsed form {1} {2}; the text is read", assetName,
                             PathOf(assetName), why);
        return nullptr;
    }
    // The table's pointers reach into the mapped bytes, so the mapping must live as long as the
    // table.
    table->file_ = std::make_unique<engine::MappedFile>(std::move(*mapped));
    return std::unique_ptr<const PreparsedTable>(new PreparsedTable(std::move(*table)));
}

std::unique_ptr<const PreparsedTable> PreparsedTable::LoadCurrent(std::string_view assetName,
                                                                  std::string_view& text) {
    if (assetName.empty() || engine::Resources::IsOverridden(assetName)) return nullptr;
    std::optional<engine::MappedFile> mapped = engine::MappedFile::Open(PathOf(assetName).c_str(), true);
    if (!mapped) return nullptr;
    std::string_view form = mapped->bytes();
    const std::optional<engine::ContentStamp> stamp = engine::ContentStamp::Take(form);
    if (!stamp || stamp != engine::ContentStamp::Of(SourceOf(assetName))) return nullptr;
    const std::optional<std::string_view> read = TextIn(form);
    std::string why;
    std::optional<PreparsedTable> table = read ? Read(*read, form, why) : std::nullopt;
    if (!table) return nullptr;
    // Set only on success, so a caller that gets null keeps the text view it passed in.
    text = *read;
    table->file_ = std::make_unique<engine::MappedFile>(std::move(*mapped));
    return std::unique_ptr<const PreparsedTable>(new PreparsedTable(std::move(*table)));
}

std::string PreparsedTable::SourceOf(std::string_view assetName) {
    std::string path = engine::Resources::contentRoot().native();
    if (!path.empty() && path.back() != '/') path += '/';
    path += assetName;
    path += ".txt";
    return path;
}

std::string PreparsedTable::PathOf(std::string_view assetName) {
    return fmt::format("{0}/{1}.tbl", BASEBALL_PREPARSED_DIR, assetName);
}
