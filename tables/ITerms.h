#pragma once
#include "tables/PitchConditionTypes.h"

// Read access to a pitch's conditions.
class ITerms {
  public:
    virtual ~ITerms() = default;
    virtual HandType handType() const = 0;
    virtual KindType kindType() const = 0;
    virtual MotionType motionType() const = 0;
};
