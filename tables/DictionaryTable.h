#pragma once
#include <atomic>
#include <string>
#include <type_traits>
#include <utility>

#include "tables/KeyedRows.h"

class TableReader;
class TableRow;
struct TableInfo;
template <typename Derived>
class TableLoader;

// A table keyed by one field of its rows (`dicData`, enumerated in file order). A repeated key is
// a data error: the later row is skipped. KeyField names the key, as &EmblemData::id; Derived
// declares `static constexpr int keyColumn` when the key is not read from column 0 (it only
// names the column in the error line).
template <typename Derived, typename Data, auto KeyField>
class DictionaryTable {
  public:
    using Key = std::remove_cvref_t<decltype(std::declval<Data&>().*KeyField)>;
    static constexpr int keyColumn = 0;

    // The process's one table (see Singleton), loaded first when it is still waiting for its
    // first use.
    static Derived& Inst();

    // The steps ITable names, which TableAdapter calls (see TableBase).
    std::string ToString() const;
    std::string assetName() const;
    bool Initialize();
    bool Defer(bool due);
    void LoadDeferred();

    KeyedRows<Key, Data> dicData;

    void AddData(TableRow& row, Data&& data);
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    // The row of the id, or null with "[TBL] {0} : data({1}) is not exists!".
    static const Data* GetData(const Key& id) {
        const Data* data = Derived::Inst().dicData.Find(id);
        if (!data) LogNotExists(id);
        return data;
    }

  private:
    // Out of line, so that looking rows up needs no log.
    static void LogNotExists(const Key& id);

    // What TableLoader keeps of a load left for the first use.
    friend class TableLoader<Derived>;
    std::atomic<bool> due_ = false;
    bool loading_ = false;  // by the thread holding the lock, whose own lookups see the rows so far
};
