/*
 * Reads the seasonal event definitions, one record per row, into a dictionary keyed by tID.
 */
#include "tables/SeasonalEventDefineTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo SeasonalEventDefineTBL::info{"SeasonalEventDefineTBL", "KQ", "SeasonalEventDefine"};

SeasonalEventDefineData SeasonalEventDefineTBL::ParseRow(TableRow& row) {
    // Filled by position, so the field order of SeasonalEventDefineData must follow the columns.
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Text(5), row.Text(6)};
}

template class DictionaryTable<SeasonalEventDefineTBL, SeasonalEventDefineData,
                               &SeasonalEventDefineData::tID>;
