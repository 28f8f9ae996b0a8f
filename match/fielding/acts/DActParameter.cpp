#include "match/fielding/acts/DActParameter.h"

#include "engine/Mathf.h"

namespace Zelt::Mechanism {

bool DActParameter::Update(float fTime, bool /*LogTrigger*/) {
    if (Start()) return false;
    if (fTime > StartTime) {
        if (SetParameter) SetParameter(Parameter, ParameterValue);
        SetStart(true);
        return true;
    }
    if (Lerp) {
        // Nothing left to ramp over means the target is reached; never divide by it.
        float span = StartTime - LerpTime;
        float fraction = span > 0 ? (fTime - LerpTime) / span : 1.0f;
        float value = engine::Mathf::Lerp(BeforeLerpValue, ParameterValue, fraction);
        if (SetParameter) SetParameter(Parameter, value);
        LerpTime = fTime;
        BeforeLerpValue = value;
    }
    return false;
}

}  // namespace Zelt::Mechanism
