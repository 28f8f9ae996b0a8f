#pragma once
#include "engine/Vector3.h"
#include "match/fielding/DThrowInfo.h"
#include "match/fielding/coordinator/DEFENSE_DIRECTION.h"
#include "match/situation/MBaseType.h"

enum class THROW_CONDITION_TYPE;
struct DThrowMotionInfo;

namespace Zelt::Mechanism {

class DPlayer;

// The throw rules shared by the expected times and the throw itself: the thrower's speed by the
// side he throws to, the time a decelerating throw needs and whether it can be made at all, the
// running throw, the throw-motion choice and the vertical launch speeds. A ball launched up at vy
// from height h0 is at h0 + vy t - kHalfGravity t^2 after t seconds.
class DThrowFunc {
  public:
    static constexpr float kHalfGravity = 2.4525f;
    static constexpr int kFallbackMotion = 1;
    // Beyond this a holding pitcher, a catcher with the pitch or a waiting thrower steps into the throw.
    static constexpr float kTwoStepDistance = 50.0f;
    // An outfielder's direct throw needing more elevation than this goes through the relay man.
    static constexpr float kMaxOutfieldElevation = 20.0f;

    // Base_Throw_Speed times the side's rate (Front, Back, ForeHand, BackHand); for None a draw
    // within the thrower's deviation. 0 without a thrower.
    static float CalcSpeed(const DPlayer* player, DEFENSE_DIRECTION dir);
    // The flight time of the decelerating throw from startPos to Pos (the smaller root of
    // D = v t - c t^2 / 2). False, with fTime the largest float, when there is no thrower, when
    // the ball would stop short, or when an outfielder's direct throw to a base needs more than
    // 20 degrees of elevation. With dontCheckDir the thrower's side is not looked at.
    static bool CalcThrowTime(const DPlayer* Player, engine::Vector3 startPos, engine::Vector3 Pos,
                              MBaseType Base, float& fTime, bool dontCheckDir);
    // Motion start to release of every throw: General_Throw_Time.
    static float CalcThrowMotionTime();
    // The ground deceleration of a thrown ball, m/s^2.
    static float ThrowBallSpeedDecrease();

    // Vertical launch speeds: to land at TargetHeight CatchDist short of the target; to bounce
    // once 5 to 15 percent short of it; to be at TargetHeight after BallTime.
    static float CalcToTargetYSpeed(float fXSpeed, engine::Vector3 startPos, engine::Vector3 targetPos,
                                    float StartHeight, float TargetHeight, float CatchDist);
    static float CalcOneBoundYSpeed(float fXSpeed, engine::Vector3 startPos, engine::Vector3 targetPos,
                                    float Height);
    static float CalcYSpeed_WithHandHeight(float BallTime, float StartHeight, float TargetHeight);

    // Whether an infielder (not the pitcher or the catcher) running along moveVector can throw to
    // TargetPos on the run; angle is the signed angle from his run to the target.
    static bool RunningThrowPossible(const DPlayer* player, engine::Vector3 moveVector,
                                     engine::Vector3 TargetPos, float& angle);

    // The first matching rule's motion (its two-step motion when the throw takes one), or motion 1
    // (also for a throw without a thrower).
    static const DThrowMotionInfo* SelectMotion(const DThrowInfo& info, bool bWaitToThrow);
    // The first matching rule's motion for a throw on the run, or null.
    static const DThrowMotionInfo* SelectRunningThrowMotion(const DPlayer* Player, float angle);

    // Whether one pair holds for a standing throw over distance d with the choice's draw r.
    static bool CheckCondition(THROW_CONDITION_TYPE type, int p, const DThrowInfo& info, float d, int r);
    // Whether one pair holds for a running throw.
    static bool CheckRunningCondition(THROW_CONDITION_TYPE type, int p, const DPlayer& thrower, float angle,
                                      int r);

  private:
    static bool UsesTwoStep(const DThrowInfo& info, bool bWaitToThrow, float d);
};

}  // namespace Zelt::Mechanism
