#include "match/sim/actors/ActorAnimation.h"

namespace Zelt::Mechanism {

void ActorAnimation::Setting(ISetter* animSetter) {
    setter_ = animSetter;
    if (setter_) setter_->SetActor(actor);
}

}  // namespace Zelt::Mechanism
