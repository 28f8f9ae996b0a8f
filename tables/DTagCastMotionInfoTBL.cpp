/*
 * Loads the tag motions into a table keyed by ParameterValue.
 */
#include "tables/DTagCastMotionInfoTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo DTagCastMotionInfoTBL::info{"DTagCastMotionInfoTBL", "TBL", "DTagCastMotionInfo"};

DTagCastMotionInfo DTagCastMotionInfoTBL::ParseRow(TableRow& row) {
    // Filled by position as id, name, motion time and delay time; exchanging the two floats would
    // still compile.
    return {row.Int(0), row.Text(1), row.Float(2), row.Float(3)};
}

template class DictionaryTable<DTagCastMotionInfoTBL, DTagCastMotionInfo,
                               &DTagCastMotionInfo::ParameterValue>;
