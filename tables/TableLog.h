#pragma once
#include <fmt/core.h>

#include <string>
#include <string_view>

#include "foundation/EnumName.h"

// The standard messages of table lookups that miss. {0} is always the table's ToString(), the
// table being the class that declares it (not one of its shapes). The templates only format the
// key; the line is written out of line, so a table header does not pull in the log.
class TableLog {
  public:
    // "[TBL] {0} : data({1}) is not exists!"
    template <typename Table, typename Id>
    static void DataNotExists(const Table& table, const Id& id) {
        NotExists(table, "data", id);
    }
    // "[TBL] {0} : <what>({1}) is not exists!", for lookups with their own word ("stadium").
    template <typename Table, typename Id>
    static void NotExists(const Table& table, std::string_view what, const Id& id) {
        WriteNotExists(table.ToString(), what, Text(id));
    }
    // "[TBL] {0} : <what>({1}) find failed!", for fixed arrays ("rule" or "type").
    template <typename Table, typename Member>
    static void FindFailed(const Table& table, std::string_view what, const Member& member) {
        WriteFindFailed(table.ToString(), what, Text(member));
    }
    // "[TBL] {0} : data({1}) add failed!", for a fixed-array value past the array's end.
    template <typename Table, typename Member>
    static void AddFailed(const Table& table, const Member& member) {
        WriteAddFailed(table.ToString(), Text(member));
    }

    // "[TBL] {0}: {1}; a match cannot use the table", for a table a match needs that failed its load.
    static void Unusable(std::string_view assetName, std::string_view reason);

    // A key or member as the messages write it: a named enumeration's member by name, so that
    // table headers need no formatter for it.
    template <typename T>
    static std::string Text(const T& value) {
        if constexpr (NamedEnum<T>)
            return EnumToString(value);
        else
            return fmt::format("{}", value);
    }

  private:
    static void WriteNotExists(std::string_view table, std::string_view what, std::string_view id);
    static void WriteFindFailed(std::string_view table, std::string_view what, std::string_view member);
    static void WriteAddFailed(std::string_view table, std::string_view member);
};
