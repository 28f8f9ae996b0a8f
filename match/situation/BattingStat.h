#pragma once
#include <span>

// Helpers shared by the batting tables.
class BattingStat {
  public:
    // The table key of a stat value: the nearest integer, halves away from zero, held inside the
    // int range.
    static int Key(float stat);
    // The index of the first range whose running sum of chances (per ten thousand) exceeds draw,
    // or -1 when the chances add up to draw or less.
    static int PickRange(std::span<const int> chances, int draw);
};
