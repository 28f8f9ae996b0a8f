/*
 * Describes the speed band table and reads cells 0 to 3 of each row into a record, which the base
 * keys by TID.
 */
#include "match/presentation/SpeedColorTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo SpeedColorTBL::info{"SpeedColorTBL", "KQ", "SpeedColor"};

SpeedColorData SpeedColorTBL::ParseRow(TableRow& row) {
    SpeedColorData data;
    data.TID = row.Int(0);
    data.minVelocity = row.Int(1);
    data.maxVelocity = row.Int(2);
    data.colorTID = row.Int(3);
    return data;
}

template class DictionaryTable<SpeedColorTBL, SpeedColorData, &SpeedColorData::TID>;
