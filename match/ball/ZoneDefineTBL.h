#pragma once
#include "match/situation/BattingTypes.h"
#include "tables/DictionaryTable.h"

// The target extents of computer pitches toward one pitch area: signed centimetres from the
// strike-zone centre.
struct ZoneDefineData {
    int location = 0;  // pitch area number, 1 to 4 (PitchDirectionType + 1), the key
    float strike_range_x = 0.0f;
    float strike_range_y = 0.0f;
    float ball_range_x = 0.0f;
    float ball_range_y = 0.0f;
};

// The pitch areas' extents by area number; a repeated number is skipped.
class ZoneDefineTBL : public DictionaryTable<ZoneDefineTBL, ZoneDefineData, &ZoneDefineData::location> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static ZoneDefineData ParseRow(TableRow& row);

    // The row of the area (stored under area + 1), or null with
    // "[TBL] {0} : ZoneDefine({1}) is not exists!" naming the area.
    static const ZoneDefineData* GetData(PitchDirectionType location);
};
