/*
 * Turns stat values into integer table keys and picks a weighted range from a draw.
 */
#include "match/situation/BattingStat.h"

#include <cmath>
#include <limits>

int BattingStat::Key(float stat) {
    constexpr float kLowest = static_cast<float>(std::numeric_limits<int>::min());
    constexpr float kHighest = 2147483520.0f;  // the largest float below 2^31
    // NaN fails both comparisons below, so without this test it would reach lround, whose result
    // is then unspecified.
    if (std::isnan(stat)) return 0;
    if (stat <= kLowest) return std::numeric_limits<int>::min();
    if (stat >= kHighest) return static_cast<int>(kHighest);
    return static_cast<int>(std::lround(stat));
}

int BattingStat::PickRange(std::span<const int> chances, int draw) {
    int sum = 0;
    for (int i = 0; i < static_cast<int>(chances.size()); ++i) {
        sum += chances[i];
        // With chances 2000 and 3000, draw 1999 gives 0, 2000 gives 1 and 5000 gives -1.
        if (draw < sum) return i;
    }
    return -1;
}
