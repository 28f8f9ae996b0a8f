#include "tables/TableReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "foundation/NumberText.h"
#include "tables/PreparsedTable.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kVersionPrefix = "Ver.";

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;

// The top bit of every byte of the word below ',' (which ',', '\r' and '\n' are, with the blanks
// and a few signs), and nothing else: no carry crosses a byte, and bytes from 0x80 never count.
constexpr std::uint64_t BytesBelowComma(std::uint64_t word) {
    return ~(((word & kLow7) + kOnes * (0x80 - ',' - 1)) | word | kLow7);
}

static_assert(std::endian::native == std::endian::little,
              "the table reader takes eight bytes of a line at a time, first byte lowest");

// The eight bytes from at, those past the end read as 0xFF (which is never below ',').
std::uint64_t WordAt(std::string_view text, std::size_t at) {
    std::uint64_t word = ~std::uint64_t{0};
    if (text.size() - at >= sizeof word)
        std::memcpy(&word, text.data() + at, sizeof word);
    else
        std::memcpy(&word, text.data() + at, text.size() - at);
    return word;
}

// The index of the line break that ends the line starting at from (text.size() when none does),
// calling onComma with the index of every comma before it. Cells are short: eight bytes a step,
// with a step per byte below ',' found, beat a loop over every byte and a search call per cell.
template <bool kCommas, typename OnComma>
std::size_t ScanLine(std::string_view text, std::size_t from, OnComma&& onComma) {
    for (std::size_t at = from; at < text.size(); at += sizeof(std::uint64_t)) {
        for (std::uint64_t found = BytesBelowComma(WordAt(text, at)); found != 0; found &= found - 1) {
            const std::size_t i = at + static_cast<std::size_t>(std::countr_zero(found) / 8);
            const char c = text[i];
            if (c == ',') {
                if constexpr (kCommas) onComma(i);
            } else if (c == '\n' || c == '\r') {
                return i;
            }
        }
    }
    return text.size();
}

}  // namespace

std::string TableReader::FolderOf(std::string_view category) {
    std::string folder = "TBL/";
    for (std::size_t i = 0; i < category.size();) {
        if (category.substr(i, 3) == "TBL") {
            folder += "Machanism";
            i += 3;
        } else {
            folder += category[i++];
        }
    }
    return folder;
}

bool TableReader::Open(std::string_view category, std::string_view file) {
    const std::string folder = FolderOf(category);
    // A built-in table whose file stands as the build read it is read from the build's form alone,
    // which holds the very text: the file is not opened again.
    if (std::string full = fmt::format("{0}/{1}", folder, file); AssetLoader::ReadsBuiltIn(full)) {
        std::string_view text;
        // The text is read where the form holds it, not copied.
        if (std::shared_ptr<const PreparsedTable> form = PreparsedTable::LoadCurrent(full, text))
            return Open(std::move(full), text, form, form);
    }
    if (Open(AssetLoader::LoadAsset(folder, file))) return true;
    engine::Log::Error("Table open falied! >> file : {0}/{1}", category, file);
    return false;
}

bool TableReader::Open(std::string_view path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (text) return Open(std::make_shared<const TextAsset>(TextAsset{std::string(path), std::move(*text)}));
    engine::Log::Error("Table open falied! >> file : {0}", path);
    return false;
}

TableReader::TableReader() = default;
TableReader::~TableReader() = default;

bool TableReader::Open(std::shared_ptr<const TextAsset> asset) {
    std::unique_ptr<const PreparsedTable> form =
        asset ? PreparsedTable::Load(asset->name, asset->text) : nullptr;
    return Open(std::move(asset), std::move(form));
}

bool TableReader::Open(std::shared_ptr<const TextAsset> asset, std::unique_ptr<const PreparsedTable> form) {
    if (!asset) {
        Close();
        return false;
    }
    const std::string_view text = asset->text;
    std::string name = asset->name;
    return Open(std::move(name), text, std::move(asset), std::move(form));
}

bool TableReader::Open(std::string name, std::string_view text, std::shared_ptr<const void> keeper,
                       std::shared_ptr<const PreparsedTable> form) {
    Close();
    text_ = text;
    keeper_ = std::move(keeper);
    assetName_ = std::move(name);
    form_ = std::move(form);
    start_ = text_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    rowErrors_ = 0;
    Rewind();
    return true;
}

void TableReader::Rewind() {
    pos_ = start_;
    formRow_ = formCell_ = 0;
    rowCells_ = nullptr;
    lineNumber_ = 0;
    stopped_ = false;
}

bool TableReader::ReadVersion(int& version) {
    version = 0;
    std::string_view line;
    if (ReadLine(line) && line.starts_with(kVersionPrefix)) {
        std::optional<int> parsed = NumberText::ParseInt(line.substr(kVersionPrefix.size()));
        if (!parsed)
            engine::Log::Error("[TBL] {0} row 1 column 0: \"{1}\" is not a version number", assetName_, line);
        version = parsed.value_or(0);
        return true;
    }
    if (keeper_) Rewind();
    return false;
}

bool TableReader::ReadLine(std::string_view& line) {
    line = {};
    if (form_ && !stopped_) return ReadFormLine(line);
    if (!keeper_ || stopped_ || pos_ >= text_.size()) return false;
    const std::string_view text = text_;
    line = std::string_view(text.data() + pos_, ScanLine<false>(text, pos_, [](std::size_t) {}) - pos_);
    return EndLine(line);
}

bool TableReader::ReadTextLine(std::vector<std::string_view>& cells) {
    cells.clear();
    if (!keeper_ || stopped_ || pos_ >= text_.size()) return false;
    const std::string_view text = text_;
    // Every index the scan gives is inside the text: no checked substr.
    const char* const data = text.data();
    std::size_t start = pos_;
    const std::size_t end = ScanLine<true>(text, pos_, [&](std::size_t comma) {
        cells.emplace_back(data + start, comma - start);
        start = comma + 1;
    });
    cells.emplace_back(data + start, end - start);
    if (EndLine(std::string_view(data + pos_, end - pos_))) return true;
    cells.clear();
    return false;
}

bool TableReader::EndLine(std::string_view line) {
    const std::string_view text = text_;
    pos_ += line.size();
    if (pos_ < text.size() && text[pos_] == '\r') ++pos_;
    if (pos_ < text.size() && text[pos_] == '\n') ++pos_;
    ++lineNumber_;
    // Nothing after the first empty line belongs to the table.
    stopped_ = line.empty();
    return !stopped_;
}

bool TableReader::NextFormRow() {
    rowCells_ = nullptr;
    handedCells_ = nullptr;
    handedLine_ = nullptr;
    if (formRow_ < form_->rowCount()) return true;
    // As the text's empty line: counted, and the end of the table.
    if (form_->endsAtEmptyLine()) {
        ++lineNumber_;
        stopped_ = true;
    }
    return false;
}

bool TableReader::ReadFormLine(std::vector<std::string_view>& cells) {
    if (!NextFormRow()) {
        cells.clear();
        return false;
    }
    const PreparsedTable::Row row = form_->row(formRow_);
    const char* const read = form_->cells(formCell_);
    // The form's rows overwrite the cells in place.
    cells.resize(row.cellCount);
    const char* at = text_.data() + row.start;
    for (std::size_t c = 0; c < row.cellCount; ++c) {
        const std::size_t size = PreparsedCell::At(read, c).size();
        cells[c] = std::string_view(at, size);
        at += size + 1;
    }
    handedCells_ = cells.data();
    rowCells_ = read;
    rowCellCount_ = row.cellCount;
    ++formRow_;
    formCell_ += row.cellCount;
    ++lineNumber_;
    return true;
}

bool TableReader::ReadFormLine(std::string_view& line) {
    if (!NextFormRow()) return false;
    const PreparsedTable::Row row = form_->row(formRow_);
    line = text_.substr(row.start, row.length);
    handedLine_ = line.data();
    rowCells_ = form_->cells(formCell_);
    rowCellCount_ = row.cellCount;
    ++formRow_;
    formCell_ += row.cellCount;
    ++lineNumber_;
    return true;
}

std::size_t TableReader::TakePreparsedFloats(std::span<float> out) {
    if (!form_ || stopped_) return 0;
    // A run is thousands of lines: counted in locals and moved past once, each taken line being
    // one cell.
    const PreparsedTable& form = *form_;
    const std::size_t most = std::min(out.size(), form.rowCount() - formRow_);
    std::size_t taken = 0;
    for (; taken < most; ++taken) {
        const PreparsedTable::Row row = form.row(formRow_ + taken);
        if (row.cellCount != 1) break;
        const PreparsedCell cell = PreparsedCell::At(form.cells(formCell_ + taken), 0);
        if (!cell.Is(PreparsedCell::kFloat, row.length)) break;
        out[taken] = cell.floatValue();
    }
    formRow_ += taken;
    formCell_ += taken;
    lineNumber_ += static_cast<int>(taken);
    // As after ReadLine: what was handed out before is no row read last.
    if (taken > 0) rowCells_ = nullptr, handedCells_ = nullptr, handedLine_ = nullptr;
    return taken;
}

void TableReader::Close() {
    form_.reset();
    formRow_ = formCell_ = 0;
    rowCells_ = nullptr;
    handedCells_ = nullptr;
    handedLine_ = nullptr;
    text_ = {};
    keeper_.reset();
    assetName_.clear();
    start_ = pos_ = 0;
    lineNumber_ = 0;
    rowErrors_ = 0;
    stopped_ = false;
}
