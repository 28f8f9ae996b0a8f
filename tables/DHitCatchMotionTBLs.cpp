#include "tables/DHitCatchMotionTBLs.h"

#include "tables/ConditionPairs.h"
#include "tables/TableLoading.h"

template <typename Derived>
DHitCatchCondition DHitCatchConditionTBL<Derived>::ParseRow(TableRow& row) {
    DHitCatchCondition data{row.Int(0), row.Int(1), row.Int(2), {}, {}};
    ReadConditionPairs(row, 2, 3, data.ConditionType, data.ConditionParam);
    return data;
}

template class TableBase<DHitCatchMotion_Easy_High_FlyTBL>;
template class TableBase<DHitCatchMotion_Easy_GroundTBL>;
template class TableBase<DHitCatchMotion_Easy_WaistTBL>;
template class TableBase<DHitCatchMotion_Easy_HeightTBL>;
template class TableBase<DHitCatchMotion_SafeFast_GroundTBL>;
template class TableBase<DHitCatchMotion_SafeFast_WaistTBL>;
template class TableBase<DHitCatchMotion_SafeFast_HeightTBL>;
template class TableBase<DHitCatchMotion_Tough_GroundTBL>;
template class TableBase<DHitCatchMotion_Tough_WaistTBL>;
template class TableBase<DHitCatchMotion_Tough_HeightTBL>;
template class TableBase<DHitCatchMotion_Dynamic_GroundTBL>;
template class TableBase<DHitCatchMotion_Line_DriveTBL>;
template class TableBase<DHitCatchMotion_Fence_PlayTBL>;
