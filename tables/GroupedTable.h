#pragma once
#include <type_traits>
#include <utility>
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// A table whose rows are gathered by one field (`dicData`: key to the rows of that key in file
// order; keys in order of first appearance). ToString counts keys. KeyField names the key, as
// &BasicsTeamData::TID.
template <typename Derived, typename Data, auto KeyField>
class GroupedTable : public TableBase<Derived> {
  public:
    using Key = std::remove_cvref_t<decltype(std::declval<Data&>().*KeyField)>;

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
};
