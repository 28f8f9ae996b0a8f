#pragma once
#include <atomic>
#include <string>
#include <string_view>

class TableReader;
class TableRow;

// What a table class declares about itself (see TableBase).
struct TableInfo {
    std::string_view name;      // shown by ToString: "EmblemTBL"
    std::string_view category;  // "KQ" or "TBL"
    std::string_view file;      // "Emblem"
    // Initialize reports success even when the file is missing.
    bool succeedsWithoutFile = false;
};

// The shape every table class shares: a singleton of itself that loads its file row by row.
// Derived (through one of ListTable, DictionaryTable, GroupedTable, EnumArrayTable) declares
//
//     static constexpr TableInfo info{"EmblemTBL", "KQ", "Emblem"};
//     static EmblemData ParseRow(TableRow& row);   // the row's record, reading cells by position
//
// and may hide these steps with its own (public) versions, called through Derived:
//
//     void ReadRows(TableReader& reader);          // every row read (version line first, etc.)
//     void AddData(TableRow& row, Data&& data);    // one parsed row into the container
//
// A row whose parse or AddData records an error (row.Fail) is logged once and skipped. A table
// that a match cannot play without declares `static constexpr bool matchNeeds = true`: then an
// empty file or any bad row fails the load as well, so a match never starts on part of it.
//
// A table that a headless match never reads declares `static constexpr bool loadsOnFirstUse = true`:
// TableManager::Initialize then leaves it, and the first Inst() after that loads it (on whichever
// thread asks first, the others waiting), with the same lines as a load at start-up.
//
// The loading side lives in tables/TableLoading.h, so that code which only looks rows up needs
// no reader nor the singleton: the table's own source includes it, defines ParseRow and
// instantiates the table's shapes at its end.
template <typename Derived>
class TableBase {
  public:
    static constexpr bool matchNeeds = false;
    static constexpr bool loadsOnFirstUse = false;

    // The process's one table (see Singleton), loaded first when it is still waiting for its
    // first use.
    static Derived& Inst();

    // The steps ITable names. TableBase is no ITable, so that code which only looks rows up never
    // reads one: TableManager holds the table through its TableAdapter (tables/TableAdapter.h),
    // which calls them on Derived, so a version Derived declares itself is the one called (as is
    // the Destroy each shape declares).
    std::string ToString() const;
    std::string assetName() const;
    bool Initialize();
    bool Defer(bool due);
    void LoadDeferred();

    // False, leaving the container as it was, when the file cannot be opened. LoadData and
    // ReadRows are templates only so that instantiating a table's shapes asks no ParseRow of a
    // table that loads or reads its rows its own way.
    template <typename Self = Derived>
    bool LoadData(std::string_view path, std::string_view file);
    // For a table a match needs: rows, and none of them bad; false with the reason logged.
    bool Usable(const TableReader& reader) const;
    template <typename Self = Derived>
    void ReadRows(TableReader& reader);

  protected:
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }

  private:
    void LoadDue();

    std::atomic<bool> due_ = false;
    bool loading_ = false;  // by the thread holding the lock, whose own lookups see the rows so far
};
