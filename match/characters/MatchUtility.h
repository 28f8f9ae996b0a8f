#pragma once
#include <string_view>
#include <utility>

#include "engine/Rect.h"
#include "engine/Vector3.h"
#include "match/ball/BallUtility.h"
#include "match/characters/INNING_END_EMOTION_TYPE.h"
#include "match/characters/IUtility.h"
#include "match/situation/BaseType.h"
#include "match/situation/BattingTypes.h"

template <typename E>
struct EnumNames;
enum class E_PLAYER_POSITION;
enum class PlayerHand;
enum class PlayerPitcherHand;
enum class PlayerPosition;

namespace engine {
class CastRegion;
class GameObject;
class Transform;
}  // namespace engine

// The attachment points of an effect on a player.
enum class FXPosition {
    None = 0,
    DownSide = 1,
    UpSide = 2,
    ThrowHand = 3,
    Bat = 4,
    LeftFoot = 5,
    RightFoot = 6,
    ShadowPlane = 7,
    Overlay = 8,
    Camera = 9
};

template <>
struct EnumNames<FXPosition> {
    using T = FXPosition;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::None, "None"},
                                                                 {T::DownSide, "DownSide"},
                                                                 {T::UpSide, "UpSide"},
                                                                 {T::ThrowHand, "ThrowHand"},
                                                                 {T::Bat, "Bat"},
                                                                 {T::LeftFoot, "LeftFoot"},
                                                                 {T::RightFoot, "RightFoot"},
                                                                 {T::ShadowPlane, "ShadowPlane"},
                                                                 {T::Overlay, "Overlay"},
                                                                 {T::Camera, "Camera"}};
};
namespace Match {
class Player;
}
class Attribute;

// Match-wide helpers: the strike zone, field geometry over the stadium's colliders, handedness,
// inning-end emotions and small ratio helpers. Home plate is the origin, z points to second base
// and y up.
class MatchUtility : public IUtility {
  public:
    // Radius of the ball for sphere casts.
    static constexpr float kBallRadius = Zelt::BallUtility::kBallRadius;

    // World centre of the strike zone, from the common constants: (0, Szone_YPos + Szone_Height / 2, 0).
    static engine::Vector3 strikeZoneCenter();
    // The strike zone on the plate's plane, from the common constants: x from -Szone_Width / 2,
    // y from Szone_YPos, Szone_Width wide and Szone_Height high.
    static engine::Rect strikeZoneSize();
    // Stores the zone in the simulation's situation record, for its fielders and runners.
    static void CalcStrikeZone();
    // A computer pitch's target toward a pitch area: inside the area's strike extent from the zone
    // centre for a strike; for a ball, with even odds above or beside the strike extent, out to the
    // ball extent. The centre without a row for the area.
    static engine::Vector2 GetRandomPitchPosByDirection(PitchDirectionType location, bool isStrike);

    // Base_1 (19.1, 0, 19.4), Base_2 (0, 0, 38.5), Base_3 (-19.1, 0, 19.4); home plate otherwise.
    static engine::Vector3 GetBasePos(BaseType base);
    // Degrees from src to dst, 0 toward +z, growing toward +x.
    static float GetBaseAngle(engine::Vector3 src, engine::Vector3 dst);
    // The ground point fDist from src, fAngle degrees less than the direction to dst.
    static engine::Vector3 GetBaseMidPosition(engine::Vector3 src, engine::Vector3 dst, float fAngle,
                                              float fDist);
    // from on the ground moved fDist toward to on the ground.
    static engine::Vector3 SetVectorDist(engine::Vector3 from, engine::Vector3 to, float fDist);
    // True when nothing on VisCollision lies between start (by default (0, 0.2, 65), beyond the
    // outfield) and (pos.x, 0.2, pos.z); otherwise false with the hit point on the ground.
    static bool IsFloor_NotCheckFromSky(engine::Vector3 pos);
    static bool IsFloor_NotCheckFromSky(engine::Vector3 pos, engine::Vector3& collisionPos);
    static bool IsFloor_NotCheckFromSky(engine::Vector3 start, engine::Vector3 pos,
                                        engine::Vector3& collisionPos);
    // True when a vertical ray from 1 m above pos down to the ground (y = 0) meets anything on
    // VisCollision: the point lies under or inside a stadium object.
    static bool BallOutSide(engine::Vector3 pos);
    // The ground distance from (pos.x, 0, pos.z) to the fence in its direction (a VisCollision
    // ray from (0, 1, 0), at most 150 m); to (0, 1, 0) when no fence is met.
    static float DistanceFromFenseToPosition(engine::Vector3 pos);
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
    static bool IsBallCollideToObject_Sphere(int ObjectMask, engine::Vector3 startPos, engine::Vector3 endPos,
                                             engine::Vector3& collisionPos, engine::GameObject*& pickObj,
                                             Attribute*& pickAttr, engine::Vector3& v3PickedNormal) {
        return IsBallCollideToObject(ObjectMask, startPos, endPos, collisionPos, pickObj, pickAttr,
                                     v3PickedNormal, true);
    }

    // Throwing: the left-throwing hands; batting: the left hitters (switch hitters bat right).
    static bool IsLeftHand(bool bThrow, PlayerHand hand);
    static bool IsLeftPitch(PlayerPitcherHand hand);
    // The pitcher has the pitch and the pitch table marks it a fast ball.
    static bool IsFastBall(const Match::Player* pitcher, int pitchTID);
    // Unless the park's row says the home dugout is on the third-base side.
    static bool IsHomeDugOut1B(int stadiumTID);
    // The field role of a lineup position: the nine positions as they are, the substitute pitcher
    // as the pitcher, anything else none.
    static E_PLAYER_POSITION ConvertPositionType(PlayerPosition position);
    // A runner stands in scoring position, on second or third.
    static bool IsCrisis();
    // Where an effect attaches on the player's model; null, with "[ERROR] Not Find FXPosition(..)",
    // for another place or a point the model lacks.
    static engine::Transform* GetFXTransform(FXPosition pos, const Match::Player* player);

    static INNING_END_EMOTION_TYPE GetInningEndEmotionType(int homeScore, int awayScore, int inningScore,
                                                           bool isHomeTeam, int inning);
    // Draws the side's motion after the inning's emotion: commonType 3 and the drawn detail, or
    // both 0 when there is none to draw.
    static void GetPSOMotionType(INNING_END_EMOTION_TYPE emotionType, int homeScore, int awayScore,
                                 bool isHomeTeam, int& commonType, int& commonDetailType);

    // (value - min) / (max - min), within 0..1 unless unclamped. An empty range gives 1 from min
    // on and 0 below it, or 0 unclamped.
    static float Ratio(float min, float max, float value, bool unclamped = false);
    // (value - lowest stat) / (highest stat - lowest stat), clamped to [0, 1].
    static float Ratio_Stat(float value);
    static float LerpByStat(float min, float max, float stat);
    // False for 0; otherwise true when fValue is at least a roll in [0, 100).
    static bool CheckRandomPer100(float fValue);
    static float GetRandomLeadBackDelayTime() { return 0.0f; }
};
