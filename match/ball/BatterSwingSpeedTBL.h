#pragma once
#include "tables/DictionaryTable.h"
#include "tables/PlayerData.h"

// The swing timing of one swing speed.
struct SwingData {
    PlayerData::SwingSpeed swingSpeed = PlayerData::SwingSpeed::None;  // the key
    float aniSpeed = 1.0f;                                             // speed factor of the swing animation
    float hitTiming = 0.0f;  // seconds from the start of the swing to contact
    float hitDelay = 0.0f;   // seconds from the swing to the hit being played
};

// The swing timings by swing speed (written as the member name); a repeated speed is skipped.
// A miss logs "[TBL] {0} : data({1}) is not exists!" with the member name.
class BatterSwingSpeedTBL : public DictionaryTable<BatterSwingSpeedTBL, SwingData, &SwingData::swingSpeed> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static SwingData ParseRow(TableRow& row);
};
