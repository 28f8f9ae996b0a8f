#pragma once
#include <string_view>

#include "match/fielding/acts/DAct.h"

namespace Zelt::Mechanism {

// Sets a float animation parameter once the clock passes StartTime; with Lerp, ramps it linearly
// there from BeforeLerpValue, the value it had at LerpTime.
class DActParameter : public DAct {
  public:
    DActParameter() : DAct(D_ACT_TYPE::Parameter) {}

    // True on the frame the final value is set.
    bool Update(float fTime, bool LogTrigger);

    AnimationParameterDelegateFloat SetParameter;
    float StartTime = 0;
    std::string_view Parameter;  // a name of static storage
    float ParameterValue = 0;
    bool Lerp = false;
    float LerpTime = 0;
    float BeforeLerpValue = 0;
};

}  // namespace Zelt::Mechanism
