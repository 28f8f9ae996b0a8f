/*
 * Reads the lineup wizard's steps from six columns and collects the rows of a step.
 */
#include "tables/AutoLineupsTBL.h"

#include "tables/PlayerTypes.h"
#include "tables/TableLoading.h"

constexpr TableInfo AutoLineupsTBL::info{"AutoLineupsTBL", "KQ", "AutoLineUps", true};

AutoLineupsData AutoLineupsTBL::ParseRow(TableRow& row) {
    AutoLineupsData data{
        row.Int(0), row.Int(1), row.Int(2), row.Enum<PlayerPosition>(3), row.Enum<PlayerStat>(4), {}};
    // A negative cell leaves stat_2 empty and is not read as a PlayerStat.
    if (row.Int(5) >= 0) data.stat_2 = row.Enum<PlayerStat>(5);
    return data;
}

// The stage is not compared, so step 1 of stages 1, 2 and 3 comes back together. The pointers
// refer to the table's own rows.
std::vector<const AutoLineupsData*> AutoLineupsTBL::GetData(int step) {
    std::vector<const AutoLineupsData*> rows;
    for (const AutoLineupsData& data : GetDataList())
        if (data.step == step) rows.push_back(&data);
    return rows;
}

template class ListTable<AutoLineupsTBL, AutoLineupsData>;
