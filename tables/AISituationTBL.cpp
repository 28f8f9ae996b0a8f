/*
 * Reads the situation rows and finds the first one that fits a game state. File order decides
 * between several fitting rows, so a specific row has to stand before a general one.
 */
#include "tables/AISituationTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo AISituationTBL::info{"AISituationTBL", "TBL", "AISituation"};

namespace {

template <typename E>
bool AnyOrEqual(E field, int value) {
    return static_cast<int>(field) == -1 || static_cast<int>(field) == value;
}

}  // namespace

AISituationData AISituationTBL::ParseRow(TableRow& row) {
    AISituationData data;
    data.id = row.Int(0);
    data.mode = row.Int(1);
    data.runnerState = row.Enum<BaseRunnerState>(2);
    data.outCount = row.Enum<ballCountType>(3);
    data.strikeCount = row.Enum<ballCountType>(4);
    data.ballCount = row.Enum<ballCountType>(5);
    data.scoreType = row.Enum<ScoreType>(6);
    data.scoreUnitMin = row.Int(7);
    data.scoreUnitMax = row.Int(8);
    return data;
}

const AISituationData* AISituationTBL::GetData(int id) {
    return FindFirst([id](const AISituationData& d) { return d.id == id; });
}

// Balls come before strikes in these parameters but after them in the file's columns; all are
// ints, so swapped arguments still compile.
const AISituationData* AISituationTBL::GetData(int baseState, int outCount, int ballCount, int strikeCount,
                                               int scoreType, int scoreUnit) {
    return FindFirst([&](const AISituationData& d) {
        // The range is skipped only when both bounds are -1. With bounds -1 and 2 it is tested, so
        // a difference of 1 fits and -2 does not.
        const bool scoreRanged = d.scoreUnitMin != -1 || d.scoreUnitMax != -1;
        if (scoreRanged && (scoreUnit < d.scoreUnitMin || scoreUnit > d.scoreUnitMax)) return false;
        return static_cast<int>(d.runnerState) == baseState && AnyOrEqual(d.scoreType, scoreType) &&
               AnyOrEqual(d.outCount, outCount) && AnyOrEqual(d.strikeCount, strikeCount) &&
               AnyOrEqual(d.ballCount, ballCount);
    });
}

template class ListTable<AISituationTBL, AISituationData>;
