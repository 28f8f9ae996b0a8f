#pragma once
#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/EnumName.h"
#include "foundation/NumberText.h"
#include "foundation/ParseEnum.h"
#include "tables/PreparsedCell.h"

class TableReader;

// How an integer flag cell turns into a boolean.
enum class FlagRule { EqualsOne, AboveZero };

// One row of a table file being parsed: cells read by position (column 0 is the first cell) as
// the types of the table format. The first cell that is missing or does not parse records a data
// error; from then on every read gives the type's empty value, so a row parser is a plain
// sequence of reads and the loader logs one line per bad row:
//
//     [TBL] TBL/KQ/Emblem row 3 column 2: "x" is not an integer; row skipped
//
// Integers, bytes, floats, booleans and enumerations accept spaces around the value; text cells
// are kept as they are.
class TableRow {
  public:
    TableRow(std::string_view assetName, int rowNumber, std::span<const std::string_view> cells);
    // The reader's current row; a logged error is counted by the reader too.
    TableRow(TableReader& reader, std::span<const std::string_view> cells);

    // Number of cells in the row.
    int count() const { return static_cast<int>(cells_.size()); }
    int rowNumber() const { return rowNumber_; }
    // True while no data error has been recorded.
    bool ok() const { return !error_; }

    // The cell as read; a missing cell is a data error.
    std::string_view Cell(int col) {
        // Inline: every read of every row passes here.
        if (ok() && col >= 0 && col < count()) return cells_[col];
        return MissingCell(col);
    }
    // 32-bit signed decimal, optional sign.
    [[gnu::always_inline]] int Int(int col) {
        // Inline, as Cell: most cells of the long tables are integers, which the build read ahead.
        if (ok() && col >= 0 && col < count()) {
            if (preparsed_) {
                const PreparsedCell cell = PreparsedCell::At(preparsed_, static_cast<std::size_t>(col));
                if (cell.Is(PreparsedCell::kInt, cells_[col].size())) return cell.intValue();
            }
            if (std::optional<int> value = NumberText::ParseInt(cells_[col])) return *value;
        }
        return IntFailed(col);
    }
    // 0 to 255 in decimal.
    std::uint8_t Byte(int col);
    // No distance, speed, time, count or chance of the game comes near this; a float cell beyond it
    // is a data error however it is read.
    static constexpr float kFloatBound = 1e6f;

    // 32-bit decimal with "." as the decimal point, exponent allowed, at most kFloatBound either
    // way.
    float Float(int col) {
        if (ok() && col >= 0 && col < count()) {
            std::optional<float> value;
            if (preparsed_) {
                const PreparsedCell cell = PreparsedCell::At(preparsed_, static_cast<std::size_t>(col));
                if (cell.Is(PreparsedCell::kFloat, cells_[col].size())) value = cell.floatValue();
            }
            if (!value) value = NumberText::ParseFloat(cells_[col]);
            if (value && *value >= -kFloatBound && *value <= kFloatBound) return *value;
        }
        return FloatFailed(col);
    }
    // The same, checked against the range in which the game can use the value (both ends
    // included); a value outside is a data error.
    int Int(int col, int lo, int hi);
    float Float(int col, float lo, float hi);
    // "True" or "False" in any letter case.
    bool Bool(int col);
    // An integer cell turned into a boolean by the table's rule.
    bool Flag(int col, FlagRule rule);
    // The member's declared name, or its decimal value.
    template <NamedEnum E>
    E Enum(int col) {
        std::string_view cell = Cell(col);
        if (!ok()) return E{};
        if (std::optional<E> value = ParseEnum<E>(cell)) return *value;
        Fail(col, fmt::format("\"{0}\" is no member of the enumeration", cell));
        return E{};
    }
    // The cell as read, possibly empty.
    std::string Text(int col) { return std::string(Cell(col)); }
    // Any of the above, chosen by type (int, std::uint8_t, float, bool, std::string, named enum).
    template <typename T>
    T Get(int col);

    // Records a data error of the table's own at a column (kept only when it is the first).
    void Fail(int col, std::string_view reason);
    // Logs the recorded data error, ending with what the loader does about it.
    void LogError(std::string_view consequence = "row skipped") const;
    // Forgets the recorded error, for loaders that go on within the row (one value per cell).
    void ClearError() { error_.reset(); }

  private:
    struct Error {
        int col;
        std::string reason;
    };
    template <typename T>
    T Parsed(int col, std::optional<T> (*parse)(std::string_view), std::string_view kind);
    // The slow side of Int and Float: records why the cell is no value of the kind.
    int IntFailed(int col);
    float FloatFailed(int col);
    // Records the missing cell unless an error is recorded already; an empty view.
    std::string_view MissingCell(int col);
    std::string_view assetName_;
    int rowNumber_;
    TableReader* reader_ = nullptr;
    std::span<const std::string_view> cells_;
    const char* preparsed_ = nullptr;  // PreparsedCell records, one a cell
    std::optional<Error> error_;
};

template <typename T>
T TableRow::Get(int col) {
    if constexpr (std::is_same_v<T, int>)
        return Int(col);
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return Byte(col);
    else if constexpr (std::is_same_v<T, float>)
        return Float(col);
    else if constexpr (std::is_same_v<T, bool>)
        return Bool(col);
    else if constexpr (std::is_same_v<T, std::string>)
        return Text(col);
    else if constexpr (NamedEnum<T>)
        return Enum<T>(col);
    else
        static_assert(sizeof(T) == 0,
                      "TableRow::Get reads int, std::uint8_t, float, bool, std::string or a named enum");
}
