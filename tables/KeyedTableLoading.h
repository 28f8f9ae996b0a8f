#pragma once
#include <string>
#include <utility>

#include "tables/DictionaryTable.h"
#include "tables/GroupedTable.h"
#include "tables/TableLoading.h"

// The keyed tables' loading side, apart so that the sources of tables of other shapes do not read
// the keyed rows.

template <typename Derived, typename Data, auto KeyField>
void DictionaryTable<Derived, Data, KeyField>::AddData(TableRow& row, Data&& data) {
    Key key = data.*KeyField;
    if (!dicData.Add(key, std::move(data)))
        row.Fail(Derived::keyColumn, "repeated key " + TableLog::Text(key));
}

template <typename Derived, typename Data, auto KeyField>
void DictionaryTable<Derived, Data, KeyField>::LogNotExists(const Key& id) {
    TableLog::DataNotExists(Derived::Inst(), id);
}

template <typename Derived, typename Data, auto KeyField>
void GroupedTable<Derived, Data, KeyField>::LogNotExists(const Key& id) {
    TableLog::DataNotExists(Derived::Inst(), id);
}
