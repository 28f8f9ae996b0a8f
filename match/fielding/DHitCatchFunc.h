#pragma once
#include <vector>

#include "match/fielding/DHitCatchInfo.h"
#include "tables/DHitCatchConditionTBL.h"
#include "tables/DHitCatchMotionInfoTBL.h"

namespace Zelt::Mechanism {

// Chooses a fielder's motion for catching a batted ball from the rule table of its kind of catch.
class DHitCatchFunc {
  public:
    static constexpr int kDefaultMotion = 1;
    static constexpr int kFallbackMotion = 101;  // the caller's motion when no record is chosen
    static constexpr int kEasyHighFlyMotion = 4001;

    // The motion for the catch (motionType already classified), or null when no rule gives one
    // or the catch has no fielder; moveType is set to the move kind of the catch's table.
    static const DHitCatchMotionInfo* SelectMotion(const DHitCatchInfo& catchInfo,
                                                   HIT_CATCH_MOVE_TYPE& moveType);

    // Whether one pair holds for the catch with the choice's draw r (0 to 99).
    static bool CheckCondition(HIT_CATCH_CONDITION_TYPE type, int p, const DHitCatchInfo& catchInfo, int r);

  private:
    static const DHitCatchMotionInfo* Choose(const std::vector<DHitCatchCondition>& rules,
                                             const DHitCatchInfo& catchInfo, bool randomChoice);
    static bool StartsTooFar(const DHitCatchMotionInfo& motion, const DHitCatchInfo& catchInfo);
};

}  // namespace Zelt::Mechanism
