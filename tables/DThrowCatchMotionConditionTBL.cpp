/*
 * Loads motion rules whose condition pairs follow four leading integers, one more than in the tag
 * and batted-ball rules.
 */
#include "tables/DThrowCatchMotionConditionTBL.h"

#include "tables/ConditionPairs.h"
#include "tables/TableLoading.h"

constexpr TableInfo DThrowCatchMotionConditionTBL::info{"DThrowCatchMotionConditionTBL", "TBL",
                                                        "DThrowCatchMotionCondition"};

DThrowCatchMotionCondition DThrowCatchMotionConditionTBL::ParseRow(TableRow& row) {
    DThrowCatchMotionCondition data{row.Int(0), row.Int(1), row.Int(2), row.Int(3), {}, {}};
    // The count is in column 3 and the pairs start at column 4, so a count of 2 reads columns 4 to
    // 7.
    ReadConditionPairs(row, 3, 4, data.ConditionType, data.ConditionParam);
    return data;
}

template class ListTable<DThrowCatchMotionConditionTBL, DThrowCatchMotionCondition>;
