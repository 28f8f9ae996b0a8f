#include "tables/DTagCastMotionInfoTBL.h"

#include "tables/KeyedTableLoading.h"

DTagCastMotionInfo DTagCastMotionInfoTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Text(1), row.Float(2), row.Float(3)};
}

template class TableBase<DTagCastMotionInfoTBL>;
template class DictionaryTable<DTagCastMotionInfoTBL, DTagCastMotionInfo,
                               &DTagCastMotionInfo::ParameterValue>;
