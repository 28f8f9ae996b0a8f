#pragma once
#include <map>
#include <string>

#include "match/fielding/acts/DAct.h"

namespace Zelt::Mechanism {

// Sets integer animation parameters, then fires a trigger, once the clock passes StartTime.
class DActAnimation : public DAct {
  public:
    DActAnimation() : DAct(D_ACT_TYPE::Animation) {}

    // True on the frame the act fires (t strictly after StartTime, once).
    bool Update(float fTime, bool LogTrigger);

    AnimationTriggerDelegate SetTrigger;
    AnimationParameterDelegate SetParameter;
    float StartTime = 0;
    std::string Trigger;
    std::map<std::string, int> Parameter;  // set before the trigger
};

}  // namespace Zelt::Mechanism
