#pragma once
#include "engine/Vector3.h"
#include "match/situation/MBaseType.h"

class Attribute;
class BallPhysics;

namespace engine {
class CastRegion;
class GameObject;
}  // namespace engine

namespace Zelt {

// The ball's questions to the park: fouls, casts against the stadium's colliders, the playable
// floor and where the bases lie. The match's and the simulation's helpers answer from here.
class BallUtility {
  public:
    // Radius of the ball for sphere casts.
    static constexpr float kBallRadius = 0.077f;

    static bool CheckFoulBall(const BallPhysics* ball, int checkBoundIdx);

    // Base1 (19.1, 0, 19.4), Base2 (0, 0, 38.5), Base3 (-19.1, 0, 19.4); home plate (zero) otherwise.
    static engine::Vector3 GetBasePos(Mechanism::MBaseType nBase);

    // Whether pos (its height ignored) lies on playable ground as seen from startPos: nothing on
    // VisCollision between startPos and (pos.x, 0.2, pos.z) and nothing below (pos.x, 10, pos.z).
    // On a wall hit collisionPos is the hit point on the ground, else zero.
    static bool IsFloor(engine::Vector3 startPos, engine::Vector3 pos, engine::Vector3& collisionPos);
    // Seen from the middle of the outfield, (0, 0.2, 65).
    static bool IsFloor(engine::Vector3 pos, engine::Vector3& collisionPos);
    static bool IsFloor(engine::Vector3 pos);

    // True when a vertical ray from 1 m above pos down to the ground (y = 0) meets anything on
    // VisCollision: the point lies under or inside a stadium object.
    static bool BallOutSide(engine::Vector3 pos);
    // Casts from startPos toward endPos, no farther than their distance, against ObjectMask: a ray,
    // or a sphere of kBallRadius when CheckSphere. On a hit: true, the hit point, object, its
    // Attribute (null when it has none) and normal; otherwise false with zero vectors and nulls.
    static bool IsBallCollideToObject(int ObjectMask, engine::Vector3 startPos, engine::Vector3 endPos,
                                      engine::Vector3& collisionPos, engine::GameObject*& pickObj,
                                      Attribute*& pickAttr, engine::Vector3& v3PickedNormal,
                                      bool CheckSphere);
    // The same ray cast through a broad phase gathered for a run of casts.
    static bool IsBallCollideToObject(const engine::CastRegion& region, engine::Vector3 startPos,
                                      engine::Vector3 endPos, engine::Vector3& collisionPos,
                                      engine::GameObject*& pickObj, Attribute*& pickAttr,
                                      engine::Vector3& v3PickedNormal);
};

}  // namespace Zelt
