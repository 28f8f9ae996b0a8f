/*
 * Loads the batted-ball catch motions, 16 columns per row, into a table keyed by ParameterValue.
 */
#include "tables/DHitCatchMotionInfoTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo DHitCatchMotionInfoTBL::info{"DHitCatchMotionInfoTBL", "TBL", "DHitCatchMotionInfo"};

DHitCatchMotionInfo DHitCatchMotionInfoTBL::ParseRow(TableRow& row) {
    // The values fill the struct by position, so they must follow the field order; swapping two
    // floats would still compile.
    return {row.Int(0),    row.Text(1),   row.Float(2), row.Float(3), row.Float(4),  row.Int(5),
            row.Int(6),    row.Int(7),    row.Int(8),   row.Float(9), row.Float(10), row.Float(11),
            row.Float(12), row.Float(13), row.Int(14),  row.Float(15)};
}

template class DictionaryTable<DHitCatchMotionInfoTBL, DHitCatchMotionInfo,
                               &DHitCatchMotionInfo::ParameterValue>;
