#pragma once
#include <memory>
#include <string>

#include "engine/Color.h"

class PlayerBase;

// What the stat screens share: a copy of a card one level up, the gain text beside a value, the
// colour of a stat bar and the shown speed unit.
class StatGauge {
  public:
    // A copy of the card at its next level; null for no card.
    static std::shared_ptr<PlayerBase> NextLevel(const PlayerBase* pBase);
    // Text 901064 with the gain when it is above 0, else empty.
    static std::string GainText(int gain);
    // The colour of the value's stat colour range, opaque; white for a value no range holds.
    static engine::Color BarColor(int value);
    // The status limit, the top of every gauge.
    static float maxStatusLimit();
    // A speed in km/h as shown: in miles per hour while the mph setting is on.
    static int Velocity(int kmh);
};
