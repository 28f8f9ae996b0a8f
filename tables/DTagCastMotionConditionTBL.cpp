/*
 * Loads the tag rules, laid out like the batted-ball catch rules: three integers, then condition
 * pairs.
 */
#include "tables/DTagCastMotionConditionTBL.h"

#include "tables/ConditionPairs.h"
#include "tables/TableLoading.h"

constexpr TableInfo DTagCastMotionConditionTBL::info{"DTagCastMotionConditionTBL", "TBL",
                                                     "DTagCastMotionCondition"};

DTagCastMotionCondition DTagCastMotionConditionTBL::ParseRow(TableRow& row) {
    DTagCastMotionCondition data{row.Int(0), row.Int(1), row.Int(2), {}, {}};
    // The count is in column 2; a count of 1 takes its kind from column 3 and its parameter from
    // column 4.
    ReadConditionPairs(row, 2, 3, data.ConditionType, data.ConditionParam);
    return data;
}

template class ListTable<DTagCastMotionConditionTBL, DTagCastMotionCondition>;
