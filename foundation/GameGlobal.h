#pragma once
#include "foundation/Singleton.h"

// Tuning values and small services shared by the match and the screens.
class GameGlobal : public Singleton<GameGlobal> {
public:
    // The common stat limits, read from the common match constants on every access.
    float minStatusLimit() const;
    float maxStatusLimit() const;
    // stat clamped to the limits; the int form clamps against the limits truncated to whole numbers.
    int LimitStat(int stat) const;
    float LimitStat(float stat) const;

private:
    friend class Singleton<GameGlobal>;
    GameGlobal() = default;
};
