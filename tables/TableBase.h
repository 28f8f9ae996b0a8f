#pragma once
#include <atomic>
#include <string>
#include <string_view>

class TableReader;
class TableRow;
struct TableInfo;
template <typename Derived>
class TableLoader;

// The shape of a table that keeps its rows its own way (see tables/TableInfo.h for what Derived
// declares). Its loading side lives in tables/TableLoading.h, so that code which only looks rows
// up needs no reader nor the singleton: the table's own source includes it, defines ParseRow and
// instantiates the shape at its end (`template class TableBase<PlayerTBL>;`).
template <typename Derived>
class TableBase {
  public:
    // The process's one table (see Singleton), loaded first when it is still waiting for its
    // first use.
    static Derived& Inst();

    // The steps ITable names. TableBase is no ITable, so that code which only looks rows up never
    // reads one: TableManager holds the table through its TableAdapter (tables/TableAdapter.h),
    // which calls them on Derived, so a version Derived declares itself is the one called (as is
    // the Destroy it declares).
    std::string ToString() const;
    std::string assetName() const;
    bool Initialize();
    bool Defer(bool due);
    void LoadDeferred();

    // TableLoader's default steps, for Derived's own versions to call. LoadData and ReadRows are
    // templates only so that instantiating the shape asks no ParseRow of a table that loads or
    // reads its rows its own way.
    template <typename Self = Derived>
    bool LoadData(std::string_view path, std::string_view file);
    bool Usable(const TableReader& reader) const;
    template <typename Self = Derived>
    void ReadRows(TableReader& reader);

  protected:
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }

  private:
    // What TableLoader keeps of a load left for the first use.
    friend class TableLoader<Derived>;
    std::atomic<bool> due_ = false;
    bool loading_ = false;  // by the thread holding the lock, whose own lookups see the rows so far
};
