#pragma once
#include <fmt/core.h>

#include <string_view>

#include "foundation/EnumName.h"

class ITable;

// The standard messages of table lookups that miss. {0} is always the table's ToString(). The
// templates only format the key; the line is written out of line, so a table header does not
// pull in the log.
class TableLog {
  public:
    // "[TBL] {0} : data({1}) is not exists!"
    template <typename Id>
    static void DataNotExists(const ITable& table, const Id& id) {
        NotExists(table, "data", id);
    }
    // "[TBL] {0} : <what>({1}) is not exists!", for lookups with their own word ("stadium").
    template <typename Id>
    static void NotExists(const ITable& table, std::string_view what, const Id& id) {
        WriteNotExists(table, what, fmt::format("{}", id));
    }
    // "[TBL] {0} : <what>({1}) find failed!", for fixed arrays ("rule" or "type").
    template <typename Member>
    static void FindFailed(const ITable& table, std::string_view what, const Member& member) {
        WriteFindFailed(table, what, fmt::format("{}", member));
    }
    // "[TBL] {0} : data({1}) add failed!", for a fixed-array value past the array's end.
    template <typename Member>
    static void AddFailed(const ITable& table, const Member& member) {
        WriteAddFailed(table, fmt::format("{}", member));
    }

  private:
    static void WriteNotExists(const ITable& table, std::string_view what, std::string_view id);
    static void WriteFindFailed(const ITable& table, std::string_view what, std::string_view member);
    static void WriteAddFailed(const ITable& table, std::string_view member);
};
