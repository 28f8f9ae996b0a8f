/*
 * Builds throw rules from rows with four fixed cells followed by the conditions.
 */
#include "tables/DThrowMotionConditionTBL.h"

#include "tables/ConditionPairs.h"
#include "tables/TableLoading.h"

constexpr TableInfo DThrowMotionConditionTBL::info{"DThrowMotionCondition", "TBL", "DThrowMotionCondition"};

DThrowCondition DThrowMotionConditionTBL::ParseRow(TableRow& row) {
    DThrowCondition data{row.Int(0), row.Int(1), row.Int(2), row.Int(3), {}, {}};
    // Cell 3, already stored as Count, is passed again here; the conditions start at cell 4.
    ReadConditionPairs(row, 3, 4, data.ConditionType, data.ConditionParam);
    return data;
}

template class ListTable<DThrowMotionConditionTBL, DThrowCondition>;
