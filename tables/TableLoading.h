#pragma once
#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/Singleton.h"
#include "tables/EnumArrayTable.h"
#include "tables/TableAdapter.h"
#include "tables/TableBase.h"
#include "tables/TableLog.h"
#include "tables/TableManager.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

// The loading side of the table shapes and their lines for lookups that miss, for a table's own
// source only: code that looks rows up never needs the reader, the row parser or the log. The
// source instantiates its table's shapes at its end (`template class TableBase<EmblemTBL>;` and,
// for a keyed table, `template class DictionaryTable<EmblemTBL, EmblemData, &EmblemData::id>;`). The
// keyed tables' side is in tables/KeyedTableLoading.h.

template <typename Derived>
Derived& TableBase<Derived>::Inst() {
    Derived& table = Singleton<Derived, SingletonScope::Process>::Inst();
    if constexpr (Derived::loadsOnFirstUse)
        if (table.due_.load(std::memory_order_acquire)) table.LoadDue();
    return table;
}

template <typename Derived>
std::string TableBase<Derived>::ToString() const {
    return fmt::format("{0}({1})", Derived::info.name, self().count());
}

template <typename Derived>
std::string TableBase<Derived>::assetName() const {
    return TableReader::FolderOf(Derived::info.category) + "/" + std::string(Derived::info.file);
}

template <typename Derived>
bool TableBase<Derived>::Initialize() {
    bool loaded = self().LoadData(Derived::info.category, Derived::info.file);
    return loaded || Derived::info.succeedsWithoutFile;
}

template <typename Derived>
bool TableBase<Derived>::Defer(bool due) {
    if constexpr (!Derived::loadsOnFirstUse) return false;
    due_.store(due, std::memory_order_release);
    return true;
}

template <typename Derived>
void TableBase<Derived>::LoadDeferred() {
    if (due_.load(std::memory_order_acquire)) LoadDue();
}

template <typename Derived>
void TableBase<Derived>::LoadDue() {
    // The process's one recursive lock, as for making a singleton: a load that reads another
    // table waiting for its first use takes no second lock.
    std::scoped_lock locked(SingletonRegistration::ProcessLock());
    if (loading_ || !due_.load(std::memory_order_relaxed)) return;
    loading_ = true;
    TableManager::Load(TableAdapter<Derived>::Of());
    loading_ = false;
    due_.store(false, std::memory_order_release);
}

template <typename Derived>
template <typename Self>
bool TableBase<Derived>::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    self().ReadRows(reader);
    const bool usable = !Derived::matchNeeds || self().Usable(reader);
    reader.Close();
    return usable;
}

template <typename Derived>
bool TableBase<Derived>::Usable(const TableReader& reader) const {
    if (reader.rowErrors() > 0) {
        TableLog::Unusable(reader.assetName(), fmt::format("{0} bad rows", reader.rowErrors()));
        return false;
    }
    if (self().count() == 0) {
        TableLog::Unusable(reader.assetName(), "no rows");
        return false;
    }
    return true;
}

template <typename Derived>
template <typename Self>
void TableBase<Derived>::ReadRows(TableReader& reader) {
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        auto data = self().ParseRow(row);
        if (row.ok()) self().AddData(row, std::move(data));
        row.LogError();
    }
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
void EnumArrayTable<Derived, E, Value, Fill, N>::LogFindFailed(E type) {
    TableLog::FindFailed(Derived::Inst(), Derived::lookupWord, type);
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
bool EnumArrayTable<Derived, E, Value, Fill, N>::Usable(const TableReader& reader) const {
    if (!TableBase<Derived>::Usable(reader)) return false;
    if (filled_ == N) return true;
    TableLog::Unusable(reader.assetName(), fmt::format("{0} values where {1} are needed", filled_, N));
    return false;
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
void EnumArrayTable<Derived, E, Value, Fill, N>::ReadRows(TableReader& reader) {
    static_assert(NamedEnum<E>, "an array table's misses name its members");
    filled_ = 0;
    std::vector<std::string_view> cells;
    if constexpr (Fill == ArrayFill::ByRow || Fill == ArrayFill::ByRowUpToMax) {
        constexpr bool kCapped = Fill == ArrayFill::ByRowUpToMax;
        for (int index = 0; (!kCapped || index < static_cast<int>(N)) && reader.ReadLine(cells); ++index)
            ReadValue(TableRow(reader, cells), 0, index);
    } else if (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        for (int index = 0; index < row.count(); ++index) ReadCell(row, index);
    }
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
Value EnumArrayTable<Derived, E, Value, Fill, N>::Read(TableRow& row, int col, int index) {
    if constexpr (requires { Derived::Range(E{}); }) {
        if (index >= 0 && static_cast<std::size_t>(index) < N) {
            auto [lo, hi] = Derived::Range(static_cast<E>(index));
            if constexpr (std::is_same_v<Value, float>)
                return row.Float(col, lo, hi);
            else
                return row.Int(col, lo, hi);
        }
    }
    return row.template Get<Value>(col);
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
void EnumArrayTable<Derived, E, Value, Fill, N>::ReadValue(TableRow&& row, int col, int index) {
    Value value = Read(row, col, index);
    if (row.ok() && !AddData(index, value))
        row.Fail(col, fmt::format("more rows than the {0} members of the array", N));
    if (row.ok()) ++filled_;
    row.LogError();
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
void EnumArrayTable<Derived, E, Value, Fill, N>::ReadCell(TableRow& row, int index) {
    Value value = Read(row, index, index);
    if (!row.ok()) {
        row.LogError("cell skipped");
        row.ClearError();
    } else if (!AddData(index, value)) {
        TableLog::AddFailed(this->self(), static_cast<E>(index));
    } else {
        ++filled_;
    }
}
