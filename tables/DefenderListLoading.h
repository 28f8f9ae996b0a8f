/*
 * Holds the bodies that load a defender list, check its row count and log failed lookups. A source
 * that instantiates such a list includes it.
 */
#pragma once
#include <type_traits>

#include "engine/Log.h"
#include "tables/DefenderListTable.h"
#include "tables/TableLoading.h"

// The defender lists' loading side, apart so that the other tables' sources do not read the log.

template <typename Derived, typename E, typename Value, std::size_t N>
bool DefenderListTable<Derived, E, Value, N>::Initialize() {
    static_assert(NamedEnum<E>, "a defender list's misses name its rules");
    Derived& table = static_cast<Derived&>(*this);
    if (!TableLoader<Derived>::LoadData(table, Derived::info.category, Derived::info.file)) return false;
    // With N at 28, a file of 27 rows goes on to the error below.
    if (this->lstData.size() == kCount) return true;
    engine::Log::Error("[TBL] {0} : {1} rows where {2} are needed; the table is emptied", Derived::info.name,
                       this->lstData.size(), kCount);
    // With no rows left, every GetData call logs a miss and gives 0 instead of reading a shifted
    // row.
    this->lstData.clear();
    return false;
}

template <typename Derived, typename E, typename Value, std::size_t N>
void DefenderListTable<Derived, E, Value, N>::LogFindFailed(int ruleValue) {
    // The cast is valid for any int, even one that no enumerator has.
    TableLog::FindFailed(Derived::Inst(), Derived::lookupWord, static_cast<E>(ruleValue));
}

template <typename Derived, typename E, typename Value, std::size_t N>
Value DefenderListTable<Derived, E, Value, N>::ParseRow(TableRow& row) {
    // True only if Derived declares a range, so that member stays optional.
    if constexpr (requires { Derived::range; }) {
        if constexpr (std::is_same_v<Value, float>)
            return row.Float(0, Derived::range.first, Derived::range.second);
        else
            return row.Int(0, Derived::range.first, Derived::range.second);
    }
    return row.Get<Value>(0);
}
