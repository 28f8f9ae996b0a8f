#pragma once
#include <string_view>

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "tables/ITable.h"

// The standard messages of table lookups that miss. {0} is always the table's ToString().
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
        engine::Log::Error("[TBL] {0} : {2}({1}) is not exists!", table.ToString(), id, what);
    }
    // "[TBL] {0} : <what>({1}) find failed!", for fixed arrays ("rule" or "type").
    template <typename Member>
    static void FindFailed(const ITable& table, std::string_view what, const Member& member) {
        engine::Log::Error("[TBL] {0} : {2}({1}) find failed!", table.ToString(), member, what);
    }
    // "[TBL] {0} : data({1}) add failed!", for a fixed-array value past the array's end.
    template <typename Member>
    static void AddFailed(const ITable& table, const Member& member) {
        engine::Log::Error("[TBL] {0} : data({1}) add failed!", table.ToString(), member);
    }
};
