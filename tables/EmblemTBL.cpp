#include "tables/EmblemTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo EmblemTBL::info{"EmblemTBL", "KQ", "Emblem"};

EmblemData EmblemTBL::ParseRow(TableRow& row) {
    return {.id = row.Int(0),
            .type = row.Enum<EmblemType>(1),
            .conditionType = row.Int(2),
            .value = row.Int(3),
            .conditionString = row.Int(4),
            .smallFile = row.Text(5),
            .largeFile = row.Text(6),
            .wideFile = row.Text(7)};
}

template class DictionaryTable<EmblemTBL, EmblemData, &EmblemData::id>;
