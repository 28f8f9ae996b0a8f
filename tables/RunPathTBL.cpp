/*
 * Turns run path rows into RunPathData records, which AddData files by type and then by stdBase,
 * and instantiates the loading code for this table.
 */
#include "tables/RunPathTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo RunPathTBL::info{"RunPathTBL", "TBL", "RunPathTBL"};

namespace {

// Takes three neighbouring columns starting at col, so startPos uses columns 3 to 5 and endPos 6
// to 8.
engine::Vector3 ReadVector(TableRow& row, int col) {
    return {row.Float(col), row.Float(col + 1), row.Float(col + 2)};
}

}  // namespace

RunPathData RunPathTBL::ParseRow(TableRow& row) {
    RunPathData data;
    data.type = row.Enum<runPathType>(0);
    data.stdBase = row.Int(1);
    data.sectionStartBase = row.Int(2);
    data.startPos = ReadVector(row, 3);
    data.endPos = ReadVector(row, 6);
    // The four minimums fill columns 9 to 12 and the four maximums 13 to 16, in the same order.
    data.curveAngleMin = row.Float(9);
    data.curveDistMin = row.Float(10);
    data.linearAngleMin = row.Float(11);
    data.linearDistMin = row.Float(12);
    data.curveAngleMax = row.Float(13);
    data.curveDistMax = row.Float(14);
    data.linearAngleMax = row.Float(15);
    data.linearDistMax = row.Float(16);
    return data;
}

template class TableBase<RunPathTBL>;
