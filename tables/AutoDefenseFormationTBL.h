#pragma once
#include "tables/ListTable.h"

// One rule of the automatic defensive shift. Ranges are inclusive; a runner's range is tested
// only when that base is occupied.
struct AutoFormationData {
    int TID = -1;  // among matching rules the smallest wins
    int formationGroupTID = 0;
    int scoreMin = 0, scoreMax = 0;  // local user's team minus the other team
    int inningMin = 0, inningMax = 0;
    int outCountMin = 0, outCountMax = 0;
    int strikeCountMin = 0, strikeCountMax = 0;
    int ballCountMin = 0, ballCountMax = 0;
    // 1 when the rule applies with exactly these bases occupied.
    int runnerEmpty = 0, runner1B = 0, runner2B = 0, runner3B = 0;
    int runner1B2B = 0, runner1B3B = 0, runner2B3B = 0, runnerFull = 0;
    // Running sense (R_Sense) of the runner on each base.
    int runner1BSpeedMin = 0, runner1BSpeedMax = 0;
    int runner2BSpeedMin = 0, runner2BSpeedMax = 0;
    int runner3BSpeedMin = 0, runner3BSpeedMax = 0;
    int HitType = 0;  // 0 any batter, 1 left-handed, 2 not left-handed; others never match
    int hitterSpeedMin = 0, hitterSpeedMax = 0;  // batter's R_Sense
    int hitterPowerMin = 0, hitterPowerMax = 0;  // batter's B_Power
    bool isAutoIcon = false;                     // shows the automatic-shift icon
};

// The automatic shift rules, in file order; 32 integer cells per row.
class AutoDefenseFormationTBL : public ListTable<AutoDefenseFormationTBL, AutoFormationData> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static AutoFormationData ParseRow(TableRow& row);

    // The first rule of the id, or null with "[TBL] {0} : Formation({1}) is not exists!".
    static const AutoFormationData* GetFormationData(int tid);
    // The first rule naming the formation group, or null; no message.
    static const AutoFormationData* GetDataFromGroupTID(int formGroupTID);
    // True and the first rule of the id, else false and null; no message.
    static bool TryGetData(int tid, const AutoFormationData*& data);
};
