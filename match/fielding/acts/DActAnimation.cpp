#include "match/fielding/acts/DActAnimation.h"

namespace Zelt::Mechanism {

bool DActAnimation::Update(float fTime, bool /*LogTrigger*/) {
    if (Start() || fTime <= StartTime) return false;
    if (SetParameter)
        for (const auto& [name, value] : Parameter) SetParameter(name, value);
    if (SetTrigger) SetTrigger(Trigger);
    SetStart(true);
    return true;
}

}  // namespace Zelt::Mechanism
