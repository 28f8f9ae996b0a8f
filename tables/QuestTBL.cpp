/*
 * Builds a quest from eight columns in the order QuestData declares its fields, so the two orders
 * must match.
 */
#include "tables/QuestTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo QuestTBL::info{"QuestTBL", "KQ", "Quest", true};

QuestTBL::QuestData QuestTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Text(4), row.Int(5), row.Int(6), row.Int(7)};
}

template class DictionaryTable<QuestTBL, QuestTBLRows::QuestData, &QuestTBLRows::QuestData::questID>;
