#pragma once
#include <atomic>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tables/KeyedRows.h"

class TableReader;
class TableRow;
struct TableInfo;
template <typename Derived>
class TableLoader;

// A table whose rows are gathered by one field (`dicData`: key to the rows of that key in file
// order; keys in order of first appearance). ToString counts keys. KeyField names the key, as
// &BasicsTeamData::TID.
template <typename Derived, typename Data, auto KeyField>
class GroupedTable {
  public:
    using Key = std::remove_cvref_t<decltype(std::declval<Data&>().*KeyField)>;

    // The process's one table (see Singleton), loaded first when it is still waiting for its
    // first use.
    static Derived& Inst();

    // The steps ITable names, which TableAdapter calls (see TableBase).
    std::string ToString() const;
    std::string assetName() const;
    bool Initialize();
    bool Defer(bool due);
    void LoadDeferred();

    KeyedRows<Key, std::vector<Data>> dicData;

    void AddData(TableRow&, Data&& data) { dicData.FindOrAdd(data.*KeyField).push_back(std::move(data)); }
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    // The rows of the key, or null with "[TBL] {0} : data({1}) is not exists!".
    static const std::vector<Data>* GetData(const Key& id) {
        const std::vector<Data>* rows = Derived::Inst().dicData.Find(id);
        if (!rows) LogNotExists(id);
        return rows;
    }

  private:
    // Out of line, so that looking rows up needs no log.
    static void LogNotExists(const Key& id);

    // What TableLoader keeps of a load left for the first use.
    friend class TableLoader<Derived>;
    std::atomic<bool> due_ = false;
    bool loading_ = false;  // by the thread holding the lock, whose own lookups see the rows so far
};
