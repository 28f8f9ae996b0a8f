#pragma once
#include <string_view>

#include "engine/Vector3.h"
#include "match/situation/MBaseType.h"

enum class E_PLAYER_POSITION;

namespace engine {
class GameObject;
}

namespace Zelt::Mechanism {

class Actor;

// The field's toolbox: where bases, dugouts, umpires and coaches are, where each player starts,
// the role tests, whether a point lies on playable ground, the camera targets of a batted ball and
// of a wild pitch, the walk-off and turn-end tests and a few numeric helpers. Field frame: metres,
// home plate at the origin, +z toward second base, +x toward first base, y up.
class Utility {
  public:
    // The pitcher's mound centre, (0, 0, 18.8).
    static engine::Vector3 MoundPos();

    // Base1 (19.1, 0, 19.4), Base2 (0, 0, 38.5), Base3 (-19.1, 0, 19.4); home plate (zero) otherwise.
    static engine::Vector3 GetBasePos(MBaseType nBase);
    // Where a runner touches the base: first base at (19.58, 0, 19.36), the others as GetBasePos.
    static engine::Vector3 GetBaseRunPos(MBaseType nBase);
    // A point just inside the base; None and BaseH give the home point (0, 0, 1.5), Relay and
    // above (and negative values) the origin.
    static engine::Vector3 GetBaseNearPos(MBaseType nBase);
    // A point further inside, out of the base's way; home (0, 0, 2).
    static engine::Vector3 GetBaseClearPos(MBaseType nBase);
    // The team's dugout: (22, 0.3, -3) on the first-base side, else (-22, 0.3, -3).
    static engine::Vector3 GetDugOutPos(bool bHome);
    // Where a role starts. Fielders come from the stadium's default formation (the pitcher at the
    // mound height 0.23); without that formation row a fielder starts at the origin.
    static engine::Vector3 GetDefaultPosition(E_PLAYER_POSITION ePosition, bool bLeft);
    static bool Is1BDugOut(bool isHomeTeam);
    // Fielders face home plate; the batter and the runners go to their start and face the plate
    // or the base behind them.
    static void ResetPosition(Actor* actor);
    static engine::Vector3 GetActorPos(E_PLAYER_POSITION position);
    // Turns the object about the vertical axis to look at the target.
    static void SetLookAt(engine::GameObject* model, engine::Vector3 target);

    static bool IsInFielder(E_PLAYER_POSITION p);   // 1-6
    static bool IsOutFielder(E_PLAYER_POSITION p);  // 7-9
    static bool IsDefenser(E_PLAYER_POSITION p);    // 1-9
    static bool IsRunner(E_PLAYER_POSITION p);      // 11-13, not the batter
    static bool IsJudge(E_PLAYER_POSITION p);       // 14-17
    static bool IsCoach(E_PLAYER_POSITION p);       // 18, 19

    // Whether pos (its height ignored) lies on playable ground as seen from startPos: nothing on
    // VisCollision between startPos and (pos.x, 0.2, pos.z) and nothing below (pos.x, 10, pos.z).
    // On a wall hit collisionPos is the hit point on the ground, else zero.
    static bool IsFloor(engine::Vector3 startPos, engine::Vector3 pos, engine::Vector3& collisionPos);
    // Seen from the middle of the outfield, (0, 0.2, 65).
    static bool IsFloor(engine::Vector3 pos, engine::Vector3& collisionPos);
    static bool IsFloor(engine::Vector3 pos);
    // On the ground: to, moved fExtendDist further along the direction from `from`.
    static engine::Vector3 ExtendVector(engine::Vector3 from, engine::Vector3 to, float fExtendDist);
    // Whether a step from beforePos to pos, looked half a metre ahead, leaves the floor.
    static bool Move_PlayerPos_Check_Outside(engine::Vector3 beforePos, engine::Vector3 pos);
    // The foot of the perpendicular from pPos onto the ball's line on the ground; for a line with
    // no x extent (or no extent at all) the line x = ballStart.x.
    static engine::Vector3 GetLineCrossPoint(engine::Vector3 pPos, engine::Vector3 ballStart,
                                             engine::Vector3 ballEnd);

    // Where and until when the camera follows a batted ball or a wild pitch: the first landing
    // point and time, on the ground; zero without a defence or a ball.
    static void CalcHitBallCam(engine::Vector3& tPos, float& FollowTime);
    static void CalcWildPitchCam(engine::Vector3& tPos, float& FollowTime);
    static engine::Vector3 GetPosForCam();

    // Walk-off: from the bottom of the ninth on, the home team leads, counting this play's runs
    // when IsAddHomeRunnerScore.
    static bool IsWorkOff(bool IsAddHomeRunnerScore);
    // Whether the play may end now.
    static bool IsEnableTurnEnd();
    // The defence's time from now to make a play at the base; the largest float without a defence.
    static float GetDefenseExpectTimeFromNow(int Base, bool bRunnerForce);
    // Seconds to cover the distance; the largest float (never) for a speed of zero or less.
    static float CalcDistance_ReachTime(engine::Vector3 start, engine::Vector3 end, float speed);
    // Length in seconds of the clip the actor's override controller plays in the slot aniclip, else of
    // its first clip whose name contains aniclip; -1 without an actor, override controller or clip.
    static float GetPlayerAnimationPlayTime(E_PLAYER_POSITION position, std::string_view aniclip);
    // (value - min) / (max - min) clamped to [0, 1]; with min equal to max, 1 from min on, else 0.
    static float Ratio(float min, float max, float value);
    // A percent roll: false for 0, else a draw in [0, 100] at most fValue.
    static bool CheckRandomPer100(float fValue);
};

}  // namespace Zelt::Mechanism
