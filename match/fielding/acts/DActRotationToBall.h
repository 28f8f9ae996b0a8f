#pragma once
#include <limits>

#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "match/fielding/acts/DAct.h"

namespace Zelt::Mechanism {

// Turns the fielder toward the moving ball between fStartTime and fTargetTime; the facing is
// fixed from the ball's position when the turn starts.
class DActRotationToBall : public DAct {
  public:
    DActRotationToBall() : DAct(D_ACT_TYPE::RotationToBall) {}

    void Setup(engine::Transform* target, float start, float duration);
    // Starts the turn from the current facing toward end.
    void OnStart(engine::Quaternion end);
    void Update(float CurTime, engine::Vector3 BallPos);

    engine::Handle<engine::Transform> targetTransform;
    float fTargetTime = std::numeric_limits<float>::max();
    engine::Quaternion qStart = engine::Quaternion::identity();
    engine::Quaternion qEnd = engine::Quaternion::identity();
    bool bExistMid = false;
    engine::Quaternion qMid = engine::Quaternion::identity();
    float fStartTime = -1;
};

}  // namespace Zelt::Mechanism
