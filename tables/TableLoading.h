/*
 * Reads a table's file into its container, at start-up or on first use, and reports whether the
 * result can be used. TableManager calls a step on the table as an ITable, the shape's member
 * forwards it to TableLoader, and TableLoader goes back to the table class for its parsing, its
 * container and its own versions of the steps. A load runs Initialize, LoadData, ReadRows and,
 * where a match needs the table, Usable, with one TableReader that lives for that load. A deferred
 * load takes the same path, started by Inst or LoadDeferred and guarded by due_, loading_ and the
 * process's singleton lock.
 */
#pragma once
#include <fmt/format.h>

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/Singleton.h"
#include "tables/EnumArrayTable.h"
#include "tables/ListTable.h"
#include "tables/TableAdapter.h"
#include "tables/TableBase.h"
#include "tables/TableInfo.h"
#include "tables/TableLog.h"
#include "tables/TableManager.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

// The loading side of the table shapes and their lines for lookups that miss, for a table's own
// source only: code that looks rows up never needs the reader, the row parser or the log. The
// source defines its info and instantiates its table's shape at its end
// (`template class ListTable<CountryTBL, CountryData>;`). The keyed shapes' side is in
// tables/KeyedTableLoading.h.

// What every shape shares of loading, over the table class: its members that a shape declares
// forward here, and Derived's own versions of a step (see tables/TableInfo.h) are called instead
// of the defaults.
template <typename Derived>
class TableLoader {
  public:
    static Derived& Inst();
    static std::string ToString(const Derived& table);
    static std::string assetName();
    static bool Initialize(Derived& table);
    static bool Defer(Derived& table, bool due);
    static void LoadDeferred(Derived& table);

    // The default steps. False, leaving the container as it was, when the file cannot be opened.
    static bool LoadData(Derived& table, std::string_view path, std::string_view file);
    // For a table a match needs: rows, and none of them bad; false with the reason logged.
    static bool Usable(const Derived& table, const TableReader& reader);
    static void ReadRows(Derived& table, TableReader& reader);

  private:
    // True only when the class declares the member and its value is true: a missing member fails
    // the requirement instead of the build, so a table that says nothing gets false.
    static constexpr bool kMatchNeeds = requires { requires Derived::matchNeeds; };
    static constexpr bool kLoadsOnFirstUse = requires { requires Derived::loadsOnFirstUse; };

    static void LoadDue(Derived& table);

    // Derived's own version of the step when it declares one, else the default. A version that
    // cannot be called as the loader calls it is a mistake, not a reason to read the default way.
    static bool LoadDataOf(Derived& table, std::string_view path, std::string_view file) {
        if constexpr (requires { table.LoadData(path, file); }) {
            return table.LoadData(path, file);
        } else {
            static_assert(
                !requires { &Derived::LoadData; }, "a table's LoadData takes (path, file)");
            return LoadData(table, path, file);
        }
    }
    static bool UsableOf(const Derived& table, const TableReader& reader) {
        // Asked on a const table, so a version not marked const does not count as callable and
        // stops the build below.
        if constexpr (requires { table.Usable(reader); }) {
            return table.Usable(reader);
        } else {
            static_assert(
                !requires { &Derived::Usable; }, "a table's Usable takes (const TableReader&) and is const");
            return Usable(table, reader);
        }
    }
    static void ReadRowsOf(Derived& table, TableReader& reader) {
        if constexpr (requires { table.ReadRows(reader); }) {
            table.ReadRows(reader);
        } else {
            static_assert(
                !requires { &Derived::ReadRows; }, "a table's ReadRows takes (TableReader&)");
            ReadRows(table, reader);
        }
    }
};

template <typename Derived>
Derived& TableLoader<Derived>::Inst() {
    Derived& table = Singleton<Derived, SingletonScope::Process>::Inst();
    // Other tables have no such check compiled in. The acquire pairs with the release that ends
    // LoadDue: a thread that sees the flag cleared by a load sees the loaded rows too.
    if constexpr (kLoadsOnFirstUse)
        if (table.due_.load(std::memory_order_acquire)) LoadDue(table);
    return table;
}

template <typename Derived>
std::string TableLoader<Derived>::ToString(const Derived& table) {
    return fmt::format("{0}({1})", Derived::info.name, table.count());
}

template <typename Derived>
std::string TableLoader<Derived>::assetName() {
    // With category "KQ" and file "Emblem" this gives "TBL/KQ/Emblem"; a category of "TBL" gives
    // the folder "TBL/Machanism".
    return TableReader::FolderOf(Derived::info.category) + "/" + std::string(Derived::info.file);
}

template <typename Derived>
bool TableLoader<Derived>::Initialize(Derived& table) {
    bool loaded = LoadDataOf(table, Derived::info.category, Derived::info.file);
    // Every false counts as success here when succeedsWithoutFile is set, whether the file was
    // missing or its rows were refused.
    return loaded || Derived::info.succeedsWithoutFile;
}

template <typename Derived>
bool TableLoader<Derived>::Defer(Derived& table, bool due) {
    // False tells TableManager::Initialize to load the table now. A table that loads on first use
    // answers true whatever due says: due true leaves it waiting, due false calls the wait off, as
    // TableManager::Destroy does so that a later lookup loads nothing.
    if constexpr (!kLoadsOnFirstUse) return false;
    table.due_.store(due, std::memory_order_release);
    return true;
}

template <typename Derived>
void TableLoader<Derived>::LoadDeferred(Derived& table) {
    if (table.due_.load(std::memory_order_acquire)) LoadDue(table);
}

template <typename Derived>
void TableLoader<Derived>::LoadDue(Derived& table) {
    // The process's one recursive lock, as for making a singleton: a load that reads another
    // table waiting for its first use takes no second lock.
    std::scoped_lock locked(SingletonRegistration::ProcessLock());
    // Looked at again under the lock: a thread that waited here finds due_ cleared and leaves with
    // the load done. The lock is recursive, so a lookup of this table made by its own load gets
    // this far, and loading_ turns it back instead of starting the load again.
    if (table.loading_ || !table.due_.load(std::memory_order_relaxed)) return;
    table.loading_ = true;
    TableManager::Load(TableAdapter<Derived>::Of());
    table.loading_ = false;
    // Cleared last: while it is true, other threads' calls to Inst come to the lock and wait, so
    // they do not get a half-filled container. A failed load clears it as well, so it is tried
    // once and not at each lookup.
    table.due_.store(false, std::memory_order_release);
}

template <typename Derived>
bool TableLoader<Derived>::LoadData(Derived& table, std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    // Read again (a game server in the same process reads the defence's motions before the
    // client's start-up does), a keyed table holds the file's rows once, not its first reading's
    // and every row again as repeated.
    if constexpr (requires { table.dicData.clear(); })
        if (table.count() > 0) table.dicData.clear();
    ReadRowsOf(table, reader);
    // Judged before Close, which sets the reader's error count to zero and clears the asset name
    // that Usable logs. Rows already read stay in the container when the answer is false.
    const bool usable = !kMatchNeeds || UsableOf(table, reader);
    reader.Close();
    return usable;
}

template <typename Derived>
bool TableLoader<Derived>::Usable(const Derived& table, const TableReader& reader) {
    if (reader.rowErrors() > 0) {
        TableLog::Unusable(reader.assetName(), fmt::format("{0} bad rows", reader.rowErrors()));
        return false;
    }
    if (table.count() == 0) {
        TableLog::Unusable(reader.assetName(), "no rows");
        return false;
    }
    return true;
}

template <typename Derived>
void TableLoader<Derived>::ReadRows(Derived& table, TableReader& reader) {
    // One vector serves every line. Its views point into the reader's text, which Close lets go
    // of, so a record has to copy any text it keeps.
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        auto data = table.ParseRow(row);
        // AddData may record an error itself, so LogError comes after it and covers both steps.
        // Data from a row that failed to parse is dropped here and never reaches the container.
        if (row.ok()) table.AddData(row, std::move(data));
        row.LogError();
    }
}

// Each shape's members forward to TableLoader.

template <typename Derived>
Derived& TableBase<Derived>::Inst() {
    return TableLoader<Derived>::Inst();
}

template <typename Derived>
std::string TableBase<Derived>::ToString() const {
    return TableLoader<Derived>::ToString(self());
}

template <typename Derived>
std::string TableBase<Derived>::assetName() const {
    return TableLoader<Derived>::assetName();
}

template <typename Derived>
bool TableBase<Derived>::Initialize() {
    return TableLoader<Derived>::Initialize(self());
}

template <typename Derived>
bool TableBase<Derived>::Defer(bool due) {
    return TableLoader<Derived>::Defer(self(), due);
}

template <typename Derived>
void TableBase<Derived>::LoadDeferred() {
    TableLoader<Derived>::LoadDeferred(self());
}

template <typename Derived>
template <typename Self>
bool TableBase<Derived>::LoadData(std::string_view path, std::string_view file) {
    // A table's own LoadData that calls this still gets its own ReadRows and Usable, because the
    // default looks both up on Derived again.
    return TableLoader<Derived>::LoadData(self(), path, file);
}

template <typename Derived>
bool TableBase<Derived>::Usable(const TableReader& reader) const {
    return TableLoader<Derived>::Usable(self(), reader);
}

template <typename Derived>
template <typename Self>
void TableBase<Derived>::ReadRows(TableReader& reader) {
    // Goes on from the reader's current line, so a table's own ReadRows can take a version line
    // first and leave the rest to this.
    TableLoader<Derived>::ReadRows(self(), reader);
}

template <typename Derived, typename Data>
Derived& ListTable<Derived, Data>::Inst() {
    return TableLoader<Derived>::Inst();
}

template <typename Derived, typename Data>
std::string ListTable<Derived, Data>::ToString() const {
    return TableLoader<Derived>::ToString(static_cast<const Derived&>(*this));
}

template <typename Derived, typename Data>
std::string ListTable<Derived, Data>::assetName() const {
    return TableLoader<Derived>::assetName();
}

template <typename Derived, typename Data>
bool ListTable<Derived, Data>::Initialize() {
    return TableLoader<Derived>::Initialize(static_cast<Derived&>(*this));
}

template <typename Derived, typename Data>
bool ListTable<Derived, Data>::Defer(bool due) {
    return TableLoader<Derived>::Defer(static_cast<Derived&>(*this), due);
}

template <typename Derived, typename Data>
void ListTable<Derived, Data>::LoadDeferred() {
    TableLoader<Derived>::LoadDeferred(static_cast<Derived&>(*this));
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
Derived& EnumArrayTable<Derived, E, Value, Fill, N>::Inst() {
    return TableLoader<Derived>::Inst();
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
std::string EnumArrayTable<Derived, E, Value, Fill, N>::ToString() const {
    return TableLoader<Derived>::ToString(static_cast<const Derived&>(*this));
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
std::string EnumArrayTable<Derived, E, Value, Fill, N>::assetName() const {
    return TableLoader<Derived>::assetName();
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
bool EnumArrayTable<Derived, E, Value, Fill, N>::Initialize() {
    return TableLoader<Derived>::Initialize(static_cast<Derived&>(*this));
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
bool EnumArrayTable<Derived, E, Value, Fill, N>::Defer(bool due) {
    return TableLoader<Derived>::Defer(static_cast<Derived&>(*this), due);
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
void EnumArrayTable<Derived, E, Value, Fill, N>::LoadDeferred() {
    TableLoader<Derived>::LoadDeferred(static_cast<Derived&>(*this));
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
void EnumArrayTable<Derived, E, Value, Fill, N>::LogFindFailed(E type) {
    TableLog::FindFailed(Derived::Inst(), Derived::lookupWord, type);
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
bool EnumArrayTable<Derived, E, Value, Fill, N>::Usable(const TableReader& reader) const {
    if (!TableLoader<Derived>::Usable(static_cast<const Derived&>(*this), reader)) return false;
    // No bad row does not mean a full array: with N = 12 and a file of 11 good rows, filled_ is 11
    // and the table is refused.
    if (filled_ == N) return true;
    TableLog::Unusable(reader.assetName(), fmt::format("{0} values where {1} are needed", filled_, N));
    return false;
}

template <typename Derived, typename E, typename Value, ArrayFill Fill, std::size_t N>
void EnumArrayTable<Derived, E, Value, Fill, N>::ReadRows(TableReader& reader) {
    static_assert(NamedEnum<E>, "an array table's misses name its members");
    // Counted afresh on each reading, else a second one would add to the first and miss N.
    filled_ = 0;
    std::vector<std::string_view> cells;
    if constexpr (Fill == ArrayFill::ByRow || Fill == ArrayFill::ByRowUpToMax) {
        constexpr bool kCapped = Fill == ArrayFill::ByRowUpToMax;
        // The cap is tested before ReadLine, so no line past the array is read: with N = 3 and 5
        // rows, ByRowUpToMax reads 3, while ByRow reads all 5 and records an error for each of the
        // last two. The index moves on after a bad row too, so later rows keep their members.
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
        // An index past the members has no range to ask for; it is read plainly and left for
        // AddData to refuse.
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
    // AddData runs only on a value that parsed; its refusal becomes an error of the row, so
    // filled_ counts just the values stored.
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
        // The cells share one row, so an error left standing would make ok() false for the rest.
        // When only cell 2 of cells 0 to 3 is bad, members 0, 1 and 3 are still filled and filled_
        // ends at 3.
        row.ClearError();
    } else if (!AddData(index, value)) {
        TableLog::AddFailed(static_cast<const Derived&>(*this), static_cast<E>(index));
    } else {
        ++filled_;
    }
}
