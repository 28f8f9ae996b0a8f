/*
 * Holds the slower, checked side of reading a row: the header's inline Int and Float come here
 * when a cell is missing, malformed or out of bounds. Failures go through Fail into one stored
 * error, and later reads see it through ok() and give empty values. LogError then reports that
 * error and counts it with the reader, if the row has one.
 */
#include "tables/TableRow.h"

#include <cmath>

#include "engine/Log.h"
#include "tables/TableReader.h"

TableRow::TableRow(std::string_view assetName, int rowNumber, std::span<const std::string_view> cells)
    : assetName_(assetName), rowNumber_(rowNumber), cells_(cells) {}

// Takes the line number now, so build the row before the reader moves on. Cells other than those
// the reader handed out get no preparsed records and are parsed from text.
TableRow::TableRow(TableReader& reader, std::span<const std::string_view> cells)
    : assetName_(reader.assetName()),
      rowNumber_(reader.lineNumber()),
      reader_(&reader),
      cells_(cells),
      preparsed_(reader.PreparsedRow(cells)) {}

std::string_view TableRow::MissingCell(int col) {
    if (ok()) Fail(col, fmt::format("missing cell (the row has {0})", count()));
    return {};
}

template <typename T>
T TableRow::Parsed(int col, std::optional<T> (*parse)(std::string_view), std::string_view kind) {
    std::string_view cell = Cell(col);
    if (!ok()) return T{};
    if (std::optional<T> value = parse(cell)) return *value;
    Fail(col, fmt::format("\"{0}\" is not {1}", cell, kind));
    return T{};
}

int TableRow::IntFailed(int col) { return Parsed<int>(col, &NumberText::ParseInt, "an integer"); }

// The range is checked before narrowing, as 256 would otherwise wrap to 0.
std::uint8_t TableRow::Byte(int col) {
    int value = Int(col);
    if (ok() && (value < 0 || value > 255))
        Fail(col, fmt::format("\"{0}\" is not a byte (0 to 255)", cells_[col]));
    return ok() ? static_cast<std::uint8_t>(value) : 0;
}

// Also reached by numbers that parse but are too large: 2000000 exceeds 1e6 and gets the bound
// error.
float TableRow::FloatFailed(int col) {
    float value = Parsed<float>(col, &NumberText::ParseFloat, "a number");
    if (ok() && std::fabs(value) > kFloatBound)
        Fail(col, fmt::format("{0} is beyond any quantity of the game (at most {1} either way)", value,
                              kFloatBound));
    return ok() ? value : 0.0f;
}

int TableRow::Int(int col, int lo, int hi) {
    int value = Int(col);
    if (ok() && (value < lo || value > hi))
        Fail(col, fmt::format("{0} is outside {1} to {2}", value, lo, hi));
    return ok() ? value : 0;
}

// The negated test also rejects NaN, for which both comparisons are false.
float TableRow::Float(int col, float lo, float hi) {
    float value = Float(col);
    if (ok() && !(value >= lo && value <= hi))
        Fail(col, fmt::format("{0} is outside {1} to {2}", value, lo, hi));
    return ok() ? value : 0.0f;
}

bool TableRow::Bool(int col) { return Parsed<bool>(col, &NumberText::ParseBool, "True or False"); }

// A cell of 2 is false under EqualsOne but true under AboveZero; a failed read gives 0, false
// under both.
bool TableRow::Flag(int col, FlagRule rule) {
    int value = Int(col);
    return rule == FlagRule::EqualsOne ? value == 1 : value > 0;
}

void TableRow::Fail(int col, std::string_view reason) {
    if (!error_) error_ = Error{col, std::string(reason)};
}

void TableRow::LogError(std::string_view consequence) const {
    if (!error_) return;
    if (reader_) reader_->CountRowError();
    engine::Log::Error("[TBL] {0} row {1} column {2}: {3}; {4}", assetName_, rowNumber_, error_->col,
                       error_->reason, consequence);
}
