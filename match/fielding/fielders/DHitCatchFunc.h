#pragma once
#include <vector>

#include "match/fielding/fielders/DHitCatchInfo.h"
#include "match/fielding/fielders/DHitCatchParseBoundBall.h"
#include "tables/DHitCatchMotionInfo.h"

class BallPhysics;
enum class HIT_CATCH_CONDITION_TYPE;
struct DHitCatchCondition;

namespace Zelt::Mechanism {

class DPlayer;

// The two computations behind a batted-ball catch: the catch search, which finds the earliest point
// of the ball's path where one fielder running in one speed zone can take the ball (a line drive at
// him, the top of the first bounce, a low stretch of a flight or bounce, a roll, or at worst where
// the ball stops), and the motion choice for the chosen catch from the rule table of its class.
class DHitCatchFunc {
  public:
    static constexpr int kDefaultMotion = 1;
    static constexpr int kFallbackMotion = 101;  // the caller's motion when no record is chosen
    static constexpr int kEasyHighFlyMotion = 4001;

    // The fielder's catch: always a record, at worst the chase to the end of the path (never
    // before the ball's live time).
    static void Calc_Best_Reach_Time(const BallPhysics& ball, DPlayer& player,
                                     const std::vector<DHitCatchParseBoundBall>& stretches,
                                     HIT_CATCH_SPEED_TYPE zone, DHitCatchInfo& record);
    // A catch on one stretch: a line drive at an infielder, an outfielder's stop at the top of the
    // first bounce, or the first of ten samples he can reach in time.
    static bool CheckCatchableBoundBall(const BallPhysics& ball, DPlayer& player,
                                        const DHitCatchParseBoundBall& stretch, HIT_CATCH_SPEED_TYPE zone,
                                        DHitCatchInfo& record);
    // Whether the stretch passes the player, who stands between its ends by distance from home,
    // within checkRange; vPos is the foot of the perpendicular from him onto it.
    static bool CheckLineDriveRange(engine::Vector3 vStart, engine::Vector3 vEnd, engine::Vector3 playerPos,
                                    float checkRange, engine::Vector3& vPos);
    // A catch on one roll of the path.
    static bool CheckRollBall(const BallPhysics& ball, int rollIndex, DPlayer& player,
                              HIT_CATCH_SPEED_TYPE zone, DHitCatchInfo& record);
    // The fielder, standing at foot, is at point strictly before ballTime (off the fence for a fence
    // play, which only outfielders make).
    static bool ArriveTimeCheck(const DPlayer& player, engine::Vector3 foot, engine::Vector3 point,
                                float ballTime, const BallPhysics& ball, bool isFencePlay,
                                HIT_CATCH_SPEED_TYPE zone, bool isRoll);

    // The class of the catch: line drive, easy high fly, fence play, then safe, dynamic or tough
    // at ground, waist or head height.
    static HitCatchMotionType DecideMotionType(const DHitCatchInfo& record);
    // The motion of the record's catch with its class and move type; null without a fielder or
    // when no rule gives one.
    static const DHitCatchMotionInfo* SelectMotion(const DHitCatchInfo& record, HitCatchMotionType& type,
                                                   HIT_CATCH_MOVE_TYPE& moveType);
    // The motion for the class already in the record's MotionType, or null when no rule gives one
    // or the catch has no fielder; moveType is set to the move kind of the class's table.
    static const DHitCatchMotionInfo* SelectMotion(const DHitCatchInfo& catchInfo,
                                                   HIT_CATCH_MOVE_TYPE& moveType);

    // Whether one pair holds for the catch with the choice's draw r (0 to 99).
    static bool CheckCondition(HIT_CATCH_CONDITION_TYPE type, int p, const DHitCatchInfo& catchInfo, int r);

  private:
    static const DHitCatchMotionInfo* Choose(const std::vector<DHitCatchCondition>& rules,
                                             const DHitCatchInfo& catchInfo, bool randomChoice);
    static bool StartsTooFar(const DHitCatchMotionInfo& motion, const DHitCatchInfo& catchInfo);
};

}  // namespace Zelt::Mechanism
