#pragma once
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "match/ball/GameObjectLayer.h"
#include "match/situation/MBaseType.h"

class BallPhysics;

namespace Zelt::Mechanism {

// The defence's geometry on the ground plane: angles, offsets turned into a local frame, the feet
// of a base cover, projections of a player onto a ball's path and the fence ray. Field frame of
// Utility; angles in degrees; a positive angle turns +x toward +z.
class CalculateUtility {
  public:
    static constexpr float Rad2Angle = 57.2957763671875f;
    static constexpr float Radian = 0.01745329238474369f;

    // Signed angle from the (x, z) projection of v3Pos1 to that of v3Pos2, in [-180, 180]. A zero
    // first projection gives 0; a zero second one (with a non-zero first) gives -90.
    static float GetAngleXZ(engine::Vector3 v3Pos1, engine::Vector3 v3Pos2);
    // (x, z) turned by fAngle; y dropped.
    static engine::Vector3 RotateVectorToAngle(engine::Vector3 vS, float fAngle);
    // Direction of pos2 - pos1 from the +x axis, in [0, 360).
    static float Vector2Angle(engine::Vector2 pos1, engine::Vector2 pos2);
    // The unit direction halfway through a turn from qStart's heading to qEnd's, on the chosen side.
    static engine::Vector3 CalcMidRotPosition(engine::Quaternion qStart, engine::Quaternion qEnd, bool bLeft);

    // pos plus the offset (adjustX across, adjustZ forward) of a frame whose forward baseFront is
    // turned onto baseVector.
    static engine::Vector3 CalcAdjustXZPosition(engine::Vector3 baseFront, engine::Vector3 baseVector,
                                                engine::Vector3 pos, float adjustX, float adjustZ);
    static engine::Vector3 CalcAdjustXZPosition(engine::Vector3 baseVector, engine::Vector3 pos,
                                                float adjustX, float adjustZ);
    // Forward is outward along the line from home plate through pos.
    static engine::Vector3 CalcAdjustXZPosition(engine::Vector3 pos, float adjustX, float adjustZ);

    // Where a fielder covering the base stands to face the thrower at targetPlayerPos, on the feet
    // that keep him out of the runner's way; originalFeet tells which stance was taken.
    static engine::Vector3 CalcFeetAdjustBaseCoverPos(MBaseType baseType, engine::Vector3 targetPlayerPos,
                                                      bool isLeftHand, bool& originalFeet);

    // Distance from the point to a line that runs outward from home plate, measured to the point of
    // the line level with it (clamped to the line's ends).
    static float DistanceBetweenPointAndLine(engine::Vector3 pointVector, engine::Vector3 lineVectorStart,
                                             engine::Vector3 lineVectorEnd);
    // The point of the ball's path nearest the player along its direction and the ball's time
    // there; false when the path has no time for that distance.
    static bool GetNearestPosition(const BallPhysics& ball, engine::Vector3 playerPos,
                                   engine::Vector3& v3NearPos, float& fballTime);
    static engine::Vector3 GetNearestPosition(const BallPhysics& ball, int index, engine::Vector3 playerPos,
                                              float& fballTime);
    static bool GetNearestPosition_Roll(const BallPhysics& ball, engine::Vector3 playerPos,
                                        engine::Vector3& v3NearPos, float& fballTime);
    static engine::Vector3 GetNearestPosition2(const BallPhysics& ball, engine::Vector3 playerPos,
                                               float& fTime);
    // The point of the bat line level with the ball, in the plate's x-y plane.
    static engine::Vector3 GetMeetPos(engine::Vector3 BatStart, engine::Vector3 BatEnd, engine::Vector3 Ball);

    // Ground distance from startPos to the stands along the heading -fLRAngle, within 300 m; -1
    // and a zero pos when nothing is hit.
    static float GetFenceImpactDistance(engine::Vector3 startPos, float fLRAngle, engine::Vector3& pos);
    static int MakeLayer(GameObjectLayer eGO1Layer);
    static int MakeLayer(GameObjectLayer eGO1Layer, GameObjectLayer eGO2Layer);
    static int MakeLayer(GameObjectLayer eGO1Layer, GameObjectLayer eGO2Layer, GameObjectLayer eGO3Layer);
};

}  // namespace Zelt::Mechanism
