#pragma once
#include "match/fielding/DThrowInfo.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"

namespace Zelt::Mechanism {

// Chooses a fielder's throw motion from the throw rules.
class DThrowFunc {
  public:
    static constexpr int kFallbackMotion = 1;
    // Beyond this a holding pitcher, a catcher with the pitch or a waiting thrower steps into the throw.
    static constexpr float kTwoStepDistance = 50.0f;

    // The first matching rule's motion (its two-step motion when the throw takes one), or motion 1
    // (also for a throw without a thrower).
    static const DThrowMotionInfo* SelectMotion(const DThrowInfo& info, bool isWaitThrow);
    // The first matching rule's motion for a throw on the run (angle between the run and the
    // throw), or null.
    static const DThrowMotionInfo* SelectRunningThrowMotion(const DThrowInfo& info, float angle);

    // Whether one pair holds for a standing throw over distance d with the choice's draw r.
    static bool CheckCondition(THROW_CONDITION_TYPE type, int p, const DThrowInfo& info, float d, int r);
    // Whether one pair holds for a running throw.
    static bool CheckRunningCondition(THROW_CONDITION_TYPE type, int p, const DThrowInfo& info, float angle,
                                      int r);

  private:
    static bool UsesTwoStep(const DThrowInfo& info, bool isWaitThrow, float d);
};

}  // namespace Zelt::Mechanism
