#pragma once
#include <limits>

#include "engine/Vector3.h"
#include "match/fielding/coordinator/FIELD_FORMATION_BEHAVIOUR.h"

namespace Zelt::Mechanism {

class DPlayer;

// One order to a fielder who does not play the ball: where he goes, from when to when, and for the
// pitcher's reactions which motion he shows and when it starts. Times are defence-clock seconds;
// positions are on the ground unless the order keeps the target's height (the pitcher's line-drive
// reaction).
class DFieldFormationBehaviour {
  public:
    DFieldFormationBehaviour() = default;
    DFieldFormationBehaviour(DPlayer* p, FIELD_FORMATION_BEHAVIOUR action, engine::Vector3 targetPos,
                             float StartTime, int param) {
        Setup(p, action, targetPos, StartTime, param);
    }

    // Settles start, end position, end time and the pitcher's motion code. A start of 0 or less
    // becomes the cover delay for the runs that need a reaction first. param -1 lets the pitcher's
    // line-drive reaction pick its code, 0 the look's default, 1 the look at a high fly; any other
    // value is the motion code itself.
    void Setup(DPlayer* p, FIELD_FORMATION_BEHAVIOUR action, engine::Vector3 targetPos, float StartTime,
               int param);

    int parameter() const { return param_; }
    void set_parameter(int value) { param_ = value; }

    FIELD_FORMATION_BEHAVIOUR actionType = FIELD_FORMATION_BEHAVIOUR::None;
    DPlayer* Player = nullptr;
    float startTime = 0;
    engine::Vector3 endPos{};
    float endTime = 0;
    // A reserved order not started before this time is dropped.
    float NeverPlayAfter = std::numeric_limits<float>::max();
    bool needPlayAction = true;
    float motionActivateTime = 0;

  private:
    void SetupPitcherLook(engine::Vector3 target);
    void SetupPitcherLineDrive(engine::Vector3 targetPos);
    int PitcherLookCode(engine::Vector3 end, bool left) const;

    int param_ = 0;
};

}  // namespace Zelt::Mechanism
