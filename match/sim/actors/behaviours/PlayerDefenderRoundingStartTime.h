#pragma once
#include "match/sim/actors/PlayerStateMachineBase.h"

namespace Zelt::Mechanism {

// Tells the fielder, as the state starts, when he may begin to round toward a base and how; only
// for outfielders or infielders when asked, and only for one catch motion when hitCatchParam is
// above 0.
class PlayerDefenderRoundingStartTime : public PlayerStateMachineBase {
  public:
    void Fields(engine::FieldVisitor& visitor) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    float Time = 0;
    int ForceRoundingType = 0;
    int hitCatchParam = -1;
    bool isOnlyOutfielder = false;
    bool isOnlyInfielder = false;
};

}  // namespace Zelt::Mechanism
