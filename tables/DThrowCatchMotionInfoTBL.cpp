/*
 * Builds catching motions from rows of 12 cells and finds them by load position.
 */
#include "tables/DThrowCatchMotionInfoTBL.h"

#include <iterator>

#include "foundation/NumberText.h"
#include "tables/KeyedTableLoading.h"

constexpr TableInfo DThrowCatchMotionInfoTBL::info{"DThrowCatchMotionInfoTBL", "TBL",
                                                   "DThrowCatchMotionInfo"};

namespace {

// A flag cell reads true only as 1; any other text reads false.
bool IsOne(TableRow& row, int col) { return NumberText::Trim(row.Cell(col)) == "1"; }

}  // namespace

DThrowCatchMotionInfo DThrowCatchMotionInfoTBL::ParseRow(TableRow& row) {
    // The values fill the struct in declaration order, so cells, this list and the fields must
    // change together. Cells 4 to 7 are the flags.
    return {row.Int(0),    row.Text(1),   row.Float(2), row.Float(3), IsOne(row, 4), IsOne(row, 5),
            IsOne(row, 6), IsOne(row, 7), row.Float(8), row.Float(9), row.Float(10), row.Int(11)};
}

const DThrowCatchMotionInfo* DThrowCatchMotionInfoTBL::GetDataByIdx(int idx) {
    const auto& rows = Inst().dicData;
    // Tested before stepping, since std::next past the end is undefined; with 5 rows, idx 4 is the
    // last valid one.
    if (idx < 0 || idx >= rows.size()) return nullptr;
    return &std::next(rows.begin(), idx)->second;
}

template class DictionaryTable<DThrowCatchMotionInfoTBL, DThrowCatchMotionInfo,
                               &DThrowCatchMotionInfo::ParameterValue>;
