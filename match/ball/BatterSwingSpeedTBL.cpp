/*
 * Reads swing timings, with column 0 giving the swing speed that the dictionary base uses as the
 * key.
 */
#include "match/ball/BatterSwingSpeedTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo BatterSwingSpeedTBL::info{"BatterSwingSpeedTBL", "KQ", "BatterSwingSpeed"};

SwingData BatterSwingSpeedTBL::ParseRow(TableRow& row) {
    SwingData data;
    data.swingSpeed = row.Enum<PlayerData::SwingSpeed>(0);
    data.aniSpeed = row.Float(1);
    data.hitTiming = row.Float(2);
    data.hitDelay = row.Float(3);
    return data;
}

// The base finds the key through this member pointer, so ParseRow must fill swingSpeed.
template class DictionaryTable<BatterSwingSpeedTBL, SwingData, &SwingData::swingSpeed>;
