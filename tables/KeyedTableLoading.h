/*
 * Supplies member bodies of DictionaryTable and GroupedTable, most of which hand the call to
 * TableLoader for the concrete table. A source such as ItemTBL.cpp includes this header and ends
 * with an explicit instantiation, which turns these templates into code for its table. AddData
 * does work of its own: it files a parsed row under its key field and fails the row when the key
 * is refused.
 */
#pragma once
#include <string>
#include <utility>

#include "tables/DictionaryTable.h"
#include "tables/GroupedTable.h"
#include "tables/TableLoading.h"

// The keyed tables' loading side, apart so that the sources of tables of other shapes do not read
// the keyed rows.

template <typename Derived, typename Data, auto KeyField>
Derived& DictionaryTable<Derived, Data, KeyField>::Inst() {
    return TableLoader<Derived>::Inst();
}

template <typename Derived, typename Data, auto KeyField>
std::string DictionaryTable<Derived, Data, KeyField>::ToString() const {
    // The cast is not checked at run time, so Derived has to be the very class that inherits from
    // this base, as ItemTBL does from DictionaryTable<ItemTBL, ...>. A table with its own
    // ToString, such as IngameDirectionInfoTBL, hides this one.
    return TableLoader<Derived>::ToString(static_cast<const Derived&>(*this));
}

template <typename Derived, typename Data, auto KeyField>
std::string DictionaryTable<Derived, Data, KeyField>::assetName() const {
    return TableLoader<Derived>::assetName();
}

template <typename Derived, typename Data, auto KeyField>
bool DictionaryTable<Derived, Data, KeyField>::Initialize() {
    return TableLoader<Derived>::Initialize(static_cast<Derived&>(*this));
}

template <typename Derived, typename Data, auto KeyField>
bool DictionaryTable<Derived, Data, KeyField>::Defer(bool due) {
    return TableLoader<Derived>::Defer(static_cast<Derived&>(*this), due);
}

template <typename Derived, typename Data, auto KeyField>
void DictionaryTable<Derived, Data, KeyField>::LoadDeferred() {
    TableLoader<Derived>::LoadDeferred(static_cast<Derived&>(*this));
}

template <typename Derived, typename Data, auto KeyField>
Derived& GroupedTable<Derived, Data, KeyField>::Inst() {
    return TableLoader<Derived>::Inst();
}

template <typename Derived, typename Data, auto KeyField>
std::string GroupedTable<Derived, Data, KeyField>::ToString() const {
    return TableLoader<Derived>::ToString(static_cast<const Derived&>(*this));
}

template <typename Derived, typename Data, auto KeyField>
std::string GroupedTable<Derived, Data, KeyField>::assetName() const {
    return TableLoader<Derived>::assetName();
}

template <typename Derived, typename Data, auto KeyField>
bool GroupedTable<Derived, Data, KeyField>::Initialize() {
    return TableLoader<Derived>::Initialize(static_cast<Derived&>(*this));
}

template <typename Derived, typename Data, auto KeyField>
bool GroupedTable<Derived, Data, KeyField>::Defer(bool due) {
    return TableLoader<Derived>::Defer(static_cast<Derived&>(*this), due);
}

template <typename Derived, typename Data, auto KeyField>
void GroupedTable<Derived, Data, KeyField>::LoadDeferred() {
    TableLoader<Derived>::LoadDeferred(static_cast<Derived&>(*this));
}

template <typename Derived, typename Data, auto KeyField>
void DictionaryTable<Derived, Data, KeyField>::AddData(TableRow& row, Data&& data) {
    // Copied out first: data is moved from on the next line, and the failure message still needs
    // the key after that.
    Key key = data.*KeyField;
    // A second row with id 5 fails on the key's column with "repeated key 5".
    if (!dicData.Add(key, std::move(data)))
        row.Fail(Derived::keyColumn, "repeated key " + TableLog::Text(key));
}

template <typename Derived, typename Data, auto KeyField>
void DictionaryTable<Derived, Data, KeyField>::LogNotExists(const Key& id) {
    // The instance is passed along so that the message can name the table.
    TableLog::DataNotExists(Derived::Inst(), id);
}

template <typename Derived, typename Data, auto KeyField>
void GroupedTable<Derived, Data, KeyField>::LogNotExists(const Key& id) {
    TableLog::DataNotExists(Derived::Inst(), id);
}
