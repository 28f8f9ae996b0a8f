#pragma once
#include "match/fielding/DThrowCatchInfo.h"

enum class THROW_CATCH_CONDITION_TYPE;
struct DThrowCatchMotionInfo;

namespace Zelt::Mechanism {

// Chooses a fielder's motion for catching a throw.
class DThrowCatchFunc {
  public:
    static constexpr int kRoundingMotion = 1001;
    static constexpr int kFallbackMotion = 2;
    // Rules with a priority above this are never chosen.
    static constexpr int kPriorityLimit = 10000;

    // Null without a catcher; motion 1001 for a rounding toss; else the accepted rule of lowest
    // priority (ties drawn uniformly), or motion 2.
    static const DThrowCatchMotionInfo* SelectMotion(const DThrowCatchInfo& info);
    // Whether one pair accepts the catch. The double play is read from the registry's defence.
    static bool CheckCondition(THROW_CATCH_CONDITION_TYPE type, int p, const DThrowCatchInfo& info);
};

}  // namespace Zelt::Mechanism
