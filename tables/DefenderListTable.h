#pragma once
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "tables/ListTable.h"

// A list of values (float unless Value says otherwise), one per row (its first cell), that must
// hold exactly N rows (E::Max unless given): any other count empties the list and fails the load.
// Derived declares `static constexpr std::string_view lookupWord = "type"` when misses say "type"
// instead of "rule", and `static constexpr std::pair<Value, Value> range{lo, hi}` when its values
// have a range to keep to (a value outside is a bad row, and so fails the load). E has a name
// table (EnumNames), checked where the list is loaded.
template <typename Derived, typename E, typename Value = float,
          std::size_t N = static_cast<std::size_t>(E::Max)>
class DefenderListTable : public ListTable<Derived, Value> {
  public:
    static constexpr std::string_view lookupWord = "rule";

    static Value ParseRow(TableRow& row);

    bool Initialize();

    // The row's value; past the end logs "[TBL] {0} : rule({1}) find failed!" (or its lookupWord)
    // and gives 0.
    static Value GetData(int ruleValue) {
        const Derived& table = Derived::Inst();
        if (ruleValue >= 0 && static_cast<std::size_t>(ruleValue) < table.lstData.size())
            return table.lstData[ruleValue];
        LogFindFailed(ruleValue);
        return Value{};
    }
    static Value GetData(E rule) { return GetData(static_cast<int>(rule)); }

  private:
    // Out of line, so that looking values up needs no log.
    static void LogFindFailed(int ruleValue);

    static constexpr std::size_t kCount = N;
};
