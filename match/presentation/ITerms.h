#pragma once
#include "tables/PitchTypes.h"

// Read access to a set of pitch conditions.
class ITerms {
public:
    virtual ~ITerms() = default;
    virtual HandType handType() const = 0;
    virtual KindType kindType() const = 0;
    virtual MotionType motionType() const = 0;
};
