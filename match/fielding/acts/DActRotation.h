#pragma once
#include <limits>

#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "match/fielding/acts/DAct.h"

namespace Zelt::Mechanism {

// Turns the fielder to a facing between StartTime and fTargetTime, optionally through a middle
// facing (a thrower turning his body the long way round). A reserved turn works out its direction
// only when it starts, from where the fielder then stands. A finished turn clears Start and stays
// idle; it never sets End itself.
class DActRotation : public DAct {
  public:
    DActRotation() : DAct(D_ACT_TYPE::Rotation) {}

    void SetTarget(engine::Transform* target) { targetTransform = target; }
    // Turn to face a direction (its ground part) over d seconds from s.
    void SetRotate(engine::Vector3 vEndDir, float d, float s);
    // Turn to an orientation over d seconds from s, starting from the current facing. Ignored for
    // a negative duration or without a scene object.
    void SetRotate(engine::Quaternion end, float d, float s);
    // Turn between two directions; the start facing is applied at once.
    void SetRotate(engine::Vector3 vStartDir, engine::Vector3 vEndDir, float d, float s);
    // Turn between two orientations; the start is applied at once.
    void SetRotate(engine::Quaternion start, engine::Quaternion end, float d, float s);
    // A thrower's turn: a turn of more than 120 degrees toward the throwing-arm side goes the long
    // way, through the middle facing on the far side.
    void SetRotateThrow(engine::Vector3 vEndDir, float d, float s, bool isLeft);
    // Stores a turn to be worked out when it starts; `duration` goes to fTargetTime until then.
    void ReserveRotate(engine::Vector3 orig, engine::Vector3 end, float duration, float start, bool bThrow,
                       bool bThrowLeft, bool bForceOrigPos);
    void Update(float time);
    // Sets the turn up again from the current facing to its facing direction, over the time it
    // had left.
    void ReCalcRotate();
    // Keeps the turn's place in the play when the clock restarts from curTime.
    void ReCalcCurTime(float curTime);

    GetPositionDelegate GetPos;
    bool Reserve = false;
    bool ReserveThrow = false;
    bool ReserveThrowLeft = false;
    bool ReserveForceOrigPos = false;
    engine::Vector3 vOrig{};
    engine::Vector3 vEnd{};  // the target point; once the reserve is resolved, the facing direction
    float CurTime = 0;
    engine::Handle<engine::Transform> targetTransform;
    float fTargetTime = std::numeric_limits<float>::max();
    engine::Quaternion qStart = engine::Quaternion::identity();
    engine::Quaternion qEnd = engine::Quaternion::identity();
    bool bExistMid = false;
    engine::Quaternion qMid = engine::Quaternion::identity();
    float StartTime = -1;

  private:
    void ApplyRotation(engine::Quaternion q);
    // Set while a reserved turn is worked out in the step that then applies it.
    bool startOverwritten = false;
    engine::Quaternion CurrentFacing() const;
};

}  // namespace Zelt::Mechanism
