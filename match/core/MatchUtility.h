#pragma once
#include "engine/Rect.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
}
class Attribute;

// Match-wide helpers over the stadium's colliders.
class MatchUtility {
  public:
    // Radius of the ball for sphere casts.
    static constexpr float kBallRadius = 0.077f;

    // World centre of the strike zone, from the common constants: (0, Szone_YPos + Szone_Height / 2, 0).
    static engine::Vector3 strikeZoneCenter();
    // (value - lowest stat) / (highest stat - lowest stat), clamped to [0, 1].
    static float Ratio_Stat(float value);
    // The strike zone on the plate's plane, from the common constants: x from -Szone_Width / 2,
    // y from Szone_YPos, Szone_Width wide and Szone_Height high.
    static engine::Rect strikeZoneSize();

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
};
