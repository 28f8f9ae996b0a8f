/*
 * Reads the target extents of each pitch area and looks them up by area, turning the enum value
 * into the table's 1-based number.
 */
#include "match/ball/ZoneDefineTBL.h"

#include "foundation/EnumNames.h"
#include "tables/KeyedTableLoading.h"

constexpr TableInfo ZoneDefineTBL::info{"ZoneDefineTBL", "KQ", "ZoneDefine"};

ZoneDefineData ZoneDefineTBL::ParseRow(TableRow& row) {
    ZoneDefineData data;
    data.location = row.Int(0);
    data.strike_range_x = row.Float(1);
    data.strike_range_y = row.Float(2);
    data.ball_range_x = row.Float(3);
    data.ball_range_y = row.Float(4);
    return data;
}

const ZoneDefineData* ZoneDefineTBL::GetData(PitchDirectionType location) {
    // The area with enum value 0 is stored under 1.
    const ZoneDefineData* data = Inst().dicData.Find(static_cast<int>(location) + 1);
    // Logs the area itself, not the number that was looked up.
    if (!data) TableLog::NotExists(Inst(), "ZoneDefine", location);
    return data;
}

template class DictionaryTable<ZoneDefineTBL, ZoneDefineData, &ZoneDefineData::location>;
