#include "tables/EmblemTypeTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo EmblemTypeTBL::info{"EmblemTypeTBL", "KQ", "EmblemType", true};

EmblemTypeData EmblemTypeTBL::ParseRow(TableRow& row) {
    return {row.Enum<EmblemType>(0), row.Int(1), row.Int(2)};
}

template class ListTable<EmblemTypeTBL, EmblemTypeData>;
