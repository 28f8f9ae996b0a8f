#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/PreparsedCell.h"

namespace engine {
class MappedFile;
}

// A table file split into rows and cells by the build, its numbers read, so that start-up reads
// neither again. It holds the text it was read from and is taken only for exactly that text, with
// its layout and checksum holding; the text stays the source of truth, and its rows are still
// parsed by the tables as before (a bad cell is read from its text and logged as it always was).
class PreparsedTable {
  public:
    struct Row {
        std::uint32_t start = 0;      // of the line, in the text
        std::uint32_t length = 0;     // of the line, without its break
        std::uint32_t cellCount = 0;  // the rows' cells follow one another
    };

    // The form of a table text, read as TableReader reads it; empty for a text too long for one.
    static std::string Write(std::string_view text);
    // The form of exactly this text, in bytes that outlive it; nothing for a form of another text,
    // another layout or damaged, the reason then in why.
    static std::optional<PreparsedTable> Read(std::string_view text, std::string_view form, std::string& why);
    // The form the build wrote for a table asset of this text: nothing, silently, when the build
    // wrote none for the file the asset is read from (or the asset is laid over); nothing with a
    // warning when the form there is not of this text or is damaged.
    static std::unique_ptr<const PreparsedTable> Load(std::string_view assetName, std::string_view text);
    // The form the build wrote for a table asset, and in `text` the text it was read from (in the
    // form's bytes, as long as the form lives), when the asset's file stands as the build read it
    // (its path, size and modification time): the file need not be read then. Nothing, silently,
    // when the asset is laid over, has no such form, or its form does not hold (Load then says why).
    static std::unique_ptr<const PreparsedTable> LoadCurrent(std::string_view assetName,
                                                             std::string_view& text);
    // Where the build keeps the form of a table asset.
    static std::string PathOf(std::string_view assetName);
    // The file of the content folder that the build reads a table asset from.
    static std::string SourceOf(std::string_view assetName);

    PreparsedTable(PreparsedTable&&) noexcept;
    ~PreparsedTable();

    std::size_t rowCount() const { return rowCount_; }
    std::size_t cellCount() const { return cellCount_; }
    // True when the rows end at an empty line rather than at the end of the text.
    bool endsAtEmptyLine() const { return endsAtEmptyLine_; }
    // Field by field: a copy of the whole record goes by way of the stack.
    Row row(std::size_t index) const {
        const char* at = rows_ + index * sizeof(Row);
        Row read;
        std::memcpy(&read.start, at + offsetof(Row, start), sizeof read.start);
        std::memcpy(&read.length, at + offsetof(Row, length), sizeof read.length);
        std::memcpy(&read.cellCount, at + offsetof(Row, cellCount), sizeof read.cellCount);
        return read;
    }
    // The records of cells from the first, as PreparsedCell::At reads them.
    const char* cells(std::size_t first) const { return cells_ + first * sizeof(PreparsedCell); }

  private:
    PreparsedTable() = default;
    bool Fits(std::size_t textSize) const;

    std::unique_ptr<engine::MappedFile> file_;  // when the form's bytes are the file's
    const char* rows_ = nullptr;
    const char* cells_ = nullptr;
    std::size_t rowCount_ = 0;
    std::size_t cellCount_ = 0;
    bool endsAtEmptyLine_ = false;
};
