/*
 * Turns table rows into ball-power ranges and finds the range for a fractional stat. ParseRow
 * relies on the column order stat, minimum, maximum.
 */
#include "match/presentation/PitcherBallpowerTBL.h"

#include "match/situation/BattingStat.h"
#include "tables/KeyedTableLoading.h"

constexpr TableInfo PitcherBallpowerTBL::info{"PitcherBallpowerTBL", "KQ", "PitcherBallpower"};

PitcherBallpowerData PitcherBallpowerTBL::ParseRow(TableRow& row) {
    PitcherBallpowerData data;
    data.stat = row.Int(0);
    data.ballpower_min = row.Int(1);
    data.ballpower_max = row.Int(2);
    return data;
}

const PitcherBallpowerData* PitcherBallpowerTBL::GetData(float stat) {
    // The float becomes an integer key first, so 72.5 looks for row 73.
    const PitcherBallpowerData* data = Inst().dicData.Find(BattingStat::Key(stat));
    if (!data) TableLog::NotExists(Inst(), "PitcherBallpower", stat);
    return data;
}

template class DictionaryTable<PitcherBallpowerTBL, PitcherBallpowerData, &PitcherBallpowerData::stat>;
