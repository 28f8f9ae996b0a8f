/*
 * Loads the automatic shift rules and looks them up by rule id or by formation group. Each row
 * becomes one AutoFormationData, its cells taken strictly from left to right. Both id lookups go
 * through TryGetData, and only GetFormationData adds a log message when nothing is found.
 */
#include "tables/AutoDefenseFormationTBL.h"

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo AutoDefenseFormationTBL::info{"AutoDefenseFormationTBL", "TBL", "AutoDefenseFormation"};

AutoFormationData AutoDefenseFormationTBL::ParseRow(TableRow& row) {
    AutoFormationData d;
    int col = 0;
    // The list order is the column order: TID is read from column 0 and HitType, the 27th pointer,
    // from column 26. A field added, dropped or moved here shifts the columns after it, and the
    // compiler cannot notice because all the pointers are int*.
    for (int* field : {&d.TID,
                       &d.formationGroupTID,
                       &d.scoreMin,
                       &d.scoreMax,
                       &d.inningMin,
                       &d.inningMax,
                       &d.outCountMin,
                       &d.outCountMax,
                       &d.strikeCountMin,
                       &d.strikeCountMax,
                       &d.ballCountMin,
                       &d.ballCountMax,
                       &d.runnerEmpty,
                       &d.runner1B,
                       &d.runner2B,
                       &d.runner3B,
                       &d.runner1B2B,
                       &d.runner1B3B,
                       &d.runner2B3B,
                       &d.runnerFull,
                       &d.runner1BSpeedMin,
                       &d.runner1BSpeedMax,
                       &d.runner2BSpeedMin,
                       &d.runner2BSpeedMax,
                       &d.runner3BSpeedMin,
                       &d.runner3BSpeedMax,
                       &d.HitType,
                       &d.hitterSpeedMin,
                       &d.hitterSpeedMax,
                       &d.hitterPowerMin,
                       &d.hitterPowerMax})
        *field = row.Int(col++);
    // The 31 fields above leave col at 31. This cell is read apart because a bool cannot be filled
    // through an int pointer; any nonzero value sets it.
    d.isAutoIcon = row.Int(col) != 0;
    return d;
}

const AutoFormationData* AutoDefenseFormationTBL::GetFormationData(int tid) {
    const AutoFormationData* data = nullptr;
    // TryGetData sets data to null on a miss, so null is returned after the message.
    if (!TryGetData(tid, data)) TableLog::NotExists(Inst(), "Formation", tid);
    return data;
}

const AutoFormationData* AutoDefenseFormationTBL::GetDataFromGroupTID(int formGroupTID) {
    return FindFirst(
        [formGroupTID](const AutoFormationData& d) { return d.formationGroupTID == formGroupTID; });
}

bool AutoDefenseFormationTBL::TryGetData(int tid, const AutoFormationData*& data) {
    data = FindFirst([tid](const AutoFormationData& d) { return d.TID == tid; });
    return data != nullptr;
}

template class ListTable<AutoDefenseFormationTBL, AutoFormationData>;
