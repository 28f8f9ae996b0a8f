#include "tables/EmblemTypeTBL.h"

#include "tables/TableLoading.h"

EmblemTypeData EmblemTypeTBL::ParseRow(TableRow& row) {
    return {row.Enum<EmblemType>(0), row.Int(1), row.Int(2)};
}

template class TableBase<EmblemTypeTBL>;
