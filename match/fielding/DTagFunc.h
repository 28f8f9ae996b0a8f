#pragma once
#include "match/fielding/DTagInfo.h"

enum class TAG_CAST_CONDITION_TYPE;
struct DTagCastMotionInfo;

namespace Zelt::Mechanism {

// Chooses a fielder's tag motion.
class DTagFunc {
  public:
    static constexpr int kFallbackMotion = 4;

    // The first matching rule with an existing motion, or motion 4; null without a tagger.
    static const DTagCastMotionInfo* SelectMotion(const DTagInfo& info);
    static bool CheckCondition(TAG_CAST_CONDITION_TYPE type, int p, const DTagInfo& info);
};

}  // namespace Zelt::Mechanism
