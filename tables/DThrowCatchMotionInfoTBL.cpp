#include "tables/DThrowCatchMotionInfoTBL.h"

#include <iterator>

DThrowCatchMotionInfo DThrowCatchMotionInfoTBL::ParseRow(TableRow& row) {
    return {row.Int(0),
            row.Text(1),
            row.Float(2),
            row.Float(3),
            row.Flag(4, FlagRule::EqualsOne),
            row.Flag(5, FlagRule::EqualsOne),
            row.Flag(6, FlagRule::EqualsOne),
            row.Flag(7, FlagRule::EqualsOne),
            row.Float(8),
            row.Float(9),
            row.Float(10),
            row.Int(11)};
}

const DThrowCatchMotionInfo* DThrowCatchMotionInfoTBL::GetDataByIdx(int idx) {
    const auto& rows = Inst().dicData;
    if (idx < 0 || idx >= rows.size()) return nullptr;
    return &std::next(rows.begin(), idx)->second;
}
