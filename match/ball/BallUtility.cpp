/*
 * Answers where a ball or a point lies in the park by casting against its colliders. The two
 * IsBallCollideToObject forms differ only in how they cast and share TakeHit, which fills their
 * outputs. The floor checks combine a level look from a viewpoint with a probe from above, both on
 * the VisCollision layer. CheckFoulBall casts nothing itself: it asks a finished path for
 * positions and compares them with the foul lines. The class keeps no state.
 */
#include "match/ball/BallUtility.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/CastRegion.h"
#include "engine/physics/Physics.h"
#include "match/ball/Attribute.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsUtil.h"

namespace Zelt {
namespace {

// Out beyond second base, where the floor checks look from by default.
constexpr engine::Vector3 kOutfieldMiddle{0.0f, 0.2f, 65.0f};

// Built on each call rather than stored, so the mask follows a change of the layer names.
int VisCollision() { return BallPhysicsUtil::MakeLayer(GameObjectLayer::VisCollision); }

// A cast's answer as the ball's collision checks report it: nothing met reads as zero vectors and
// nulls.
bool TakeHit(bool met, const engine::RaycastHit& hit, engine::Vector3& collisionPos,
             engine::GameObject*& pickObj, Attribute*& pickAttr, engine::Vector3& v3PickedNormal) {
    // Cleared before the test, so that a miss never leaves a caller with the values of an earlier
    // cast.
    collisionPos = v3PickedNormal = {};
    pickObj = nullptr;
    pickAttr = nullptr;
    if (!met || !hit.gameObject()) return false;
    collisionPos = hit.point;
    pickObj = hit.gameObject();
    pickAttr = pickObj->GetComponent<Attribute>();
    v3PickedNormal = hit.normal;
    return true;
}

}  // namespace

bool BallUtility::CheckFoulBall(const BallPhysics* ball, int checkBoundIdx) {
    if (!ball) {
        engine::Log::Error("[BALL] ball is't exist!");
        return false;
    }
    // A first landing behind home plate is foul whatever bounce was asked for.
    if (ball->GetImpactPosition(0).z < 0.0f) return true;
    // Over the fence on the first flight: fair, whatever the later flights hold.
    if (const BallBounceItem* first = ball->GetBallBounceItem(0); first->IsUsed && first->IsOverFence())
        return false;
    engine::Vector3 judging;
    if (checkBoundIdx < 0) {
        // About 27.2, the straight distance from home to first base. With a negative index the
        // ball is judged where its path has covered that distance.
        const float d = GetBasePos(Mechanism::MBaseType::Base1).magnitude();
        const float t = ball->GetZPosTime(d);
        // Written as a negation so that NaN lands here too: a ball that never gets that far is
        // judged at the end of its live time.
        if (!(t > 0.0f)) {
            judging = ball->GetPosition(ball->GetLiveTime());
        } else if (!ball->IsBounce(t, checkBoundIdx)) {
            judging = ball->GetPosition(t);
        } else {
            judging = ball->GetImpactPosition(checkBoundIdx);
        }
    } else {
        judging = ball->GetImpactPosition(checkBoundIdx);
    }
    // The foul lines run at 45 degrees from home, where z equals |x|. A ball at (10, 0, 12) is
    // fair, one at (12, 0, 10) foul; a point exactly on the line, or a NaN coordinate, also
    // returns true.
    return !(judging.z > std::fabs(judging.x));
}

engine::Vector3 BallUtility::GetBasePos(Mechanism::MBaseType nBase) {
    switch (nBase) {
        case Mechanism::MBaseType::Base1:
            return {19.1f, 0.0f, 19.4f};
        case Mechanism::MBaseType::Base2:
            return {0.0f, 0.0f, 38.5f};
        case Mechanism::MBaseType::Base3:
            return {-19.1f, 0.0f, 19.4f};
        default:
            return {};
    }
}

bool BallUtility::IsFloor(engine::Vector3 startPos, engine::Vector3 pos, engine::Vector3& collisionPos) {
    collisionPos = {};
    const int mask = VisCollision();
    const engine::Vector3 level{pos.x, 0.2f, pos.z};
    // LevelClear must stay first: when it finds the way free, the ray cast is skipped, and only a
    // cast that really hits decides that a wall is in between.
    engine::RaycastHit hit;
    // The players' checks cast from the same point, mostly well inside the walls.
    if (!engine::Physics::LevelClear(startPos, level, mask) &&
        engine::Physics::Raycast(startPos, level - startPos, hit, engine::Vector3::Distance(startPos, level),
                                 mask)) {
        collisionPos = {hit.point.x, 0.0f, hit.point.z};
        return false;
    }
    // The length is measured from startPos yet used for the probe from height 10. With startPos at
    // 0.2 it is at least 10.2, so the probe always gets below y = 0, and farther down the more
    // distant pos is.
    const float downLength = engine::Vector3::Distance(startPos, {pos.x, -10.0f, pos.z});
    // Straight down: the park's height grid meets what the cast would, without walking its trees.
    float height = 0;
    return !engine::Physics::HeightBelow({pos.x, 10.0f, pos.z}, downLength, mask, height);
}

bool BallUtility::IsFloor(engine::Vector3 pos, engine::Vector3& collisionPos) {
    return IsFloor(kOutfieldMiddle, pos, collisionPos);
}

bool BallUtility::IsFloor(engine::Vector3 pos) {
    engine::Vector3 unused;
    return IsFloor(pos, unused);
}

bool BallUtility::BallOutSide(engine::Vector3 pos) {
    engine::RaycastHit hit;
    // Starting 1 above pos lets the ray also meet a surface that pos itself touches.
    return engine::Physics::Linecast({pos.x, pos.y + 1.0f, pos.z}, {pos.x, 0.0f, pos.z}, hit, VisCollision());
}

bool BallUtility::IsBallCollideToObject(int ObjectMask, engine::Vector3 startPos, engine::Vector3 endPos,
                                        engine::Vector3& collisionPos, engine::GameObject*& pickObj,
                                        Attribute*& pickAttr, engine::Vector3& v3PickedNormal,
                                        bool CheckSphere) {
    // Not normalised: its magnitude is passed as the longest distance, so nothing beyond endPos is
    // reported.
    engine::Vector3 d = endPos - startPos;
    engine::RaycastHit hit;
    bool met = CheckSphere
                   ? engine::Physics::SphereCast(startPos, kBallRadius, d, hit, d.magnitude(), ObjectMask)
                   : engine::Physics::Raycast(startPos, d, hit, d.magnitude(), ObjectMask);
    return TakeHit(met, hit, collisionPos, pickObj, pickAttr, v3PickedNormal);
}

bool BallUtility::IsBallCollideToObject(const engine::CastRegion& region, engine::Vector3 startPos,
                                        engine::Vector3 endPos, engine::Vector3& collisionPos,
                                        engine::GameObject*& pickObj, Attribute*& pickAttr,
                                        engine::Vector3& v3PickedNormal) {
    engine::Vector3 d = endPos - startPos;
    engine::RaycastHit hit;
    // No mask is passed here, so the region must already have been gathered for the wanted layers
    // and stretch.
    bool met = region.Raycast(startPos, d, hit, d.magnitude());
    return TakeHit(met, hit, collisionPos, pickObj, pickAttr, v3PickedNormal);
}

}  // namespace Zelt
