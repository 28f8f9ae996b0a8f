#pragma once
#include "engine/Vector3.h"
#include "match/situation/MBaseType.h"

namespace Zelt::Mechanism {

class DPlayer;

// Where and when the ball holder can start his next action, and when a base's owner can be on
// it. Times on the defence play clock; none is earlier than curTime.
class DTimeExpectFunc {
  public:
    // The start of the holder's next action (after his catch delay, the throw's arrival or the
    // pick-off ready time) and the same without the delay (the catch itself).
    static void CalcPlayerDefenseStartTime(const DPlayer* p, float curTime, float& start,
                                           float& startWithoutDelay);
    // Where he will hold the ball: the throw's target, the pick-up or the catch point, or his feet.
    static engine::Vector3 CalcPlayerDefenseStartPos(const DPlayer* p);
    // The base's position; the relay man's feet for Relay.
    static engine::Vector3 GetDefenseTargetPos(const DPlayer* baseOwner, MBaseType baseType);
    // When the owner can be on a base running at the full cover speed (curTime for Relay and CutMan).
    static float GetBaseCoverTime(MBaseType baseType, float curTime, engine::Vector3 playerPos,
                                  engine::Vector3 targetPos);
};

}  // namespace Zelt::Mechanism
