/*
 * Builds throw motions from rows of eight cells, keyed by ParameterValue.
 */
#include "tables/DThrowMotionInfoTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo DThrowMotionInfoTBL::info{"DThrowMotionInfoTBL", "TBL", "DThrowMotionInfo"};

DThrowMotionInfo DThrowMotionInfoTBL::ParseRow(TableRow& row) {
    // Cell order equals field order in DThrowMotionInfo; swapping two float fields there would
    // still compile but mix their values.
    return {row.Int(0),   row.Text(1), row.Float(2), row.Float(3),
            row.Float(4), row.Int(5),  row.Float(6), row.Float(7)};
}

template class DictionaryTable<DThrowMotionInfoTBL, DThrowMotionInfo, &DThrowMotionInfo::ParameterValue>;
