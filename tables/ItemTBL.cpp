/*
 * Loads item definitions keyed by id and finds the first one with a given effect.
 */
#include "tables/ItemTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo ItemTBL::info{"ItemTBL", "KQ", "Item"};

ItemData ItemTBL::ParseRow(TableRow& row) {
    ItemData data;
    data.TID = row.Int(0);
    data.nameStringTID = row.Int(1);
    data.descStringTID = row.Int(2);
    // A plain cast with no name check: 101 becomes CardKind_1, and 50 stays 50.
    data.itemEffectType = static_cast<ItemEffectType>(row.Int(3));
    data.isQuickUse = row.Flag(4, FlagRule::AboveZero);
    data.itemIcon = row.Text(5);
    data.itemEffectValue = row.Int(6);
    return data;
}

int ItemTBL::GetItemTID(ItemEffectType effectType) {
    // Walks the rows one by one, as only ids are keys.
    for (const auto& [tid, data] : Inst().dicData)
        if (data.itemEffectType == effectType) return tid;
    return 0;
}

template class DictionaryTable<ItemTBL, ItemData, &ItemData::TID>;
