#pragma once
#include "engine/Vector3.h"

enum class E_PLAYER_POSITION;
class BallPhysics;

namespace Zelt::Mechanism {

class DHitCatchManager;
class DPlayer;

// The formation's movement times, shared with the expected-time rules, and its points: the relay
// point, an outfielder's hustle point and the hustle of a fielder or the pitcher at a ball passing
// close by. Distances are straight 3D lines unless a rule says horizontal.
class DFieldFormationFunction {
  public:
    // Seconds to cover the distance at walking speed.
    static float Calc_Walk(engine::Vector3 start, engine::Vector3 end);
    // Seconds at the jog used near a base.
    static float Calc_WalkBaseCover(engine::Vector3 start, engine::Vector3 end);
    // Seconds over the horizontal distance at full cover speed.
    static float Calc_SpeedBaseCover(engine::Vector3 start, engine::Vector3 end);
    // Seconds at the fielder's own safe speed for that distance; 0 without a fielder or a speed.
    static float Calc_SafeZoneSpeed(engine::Vector3 start, engine::Vector3 end, const DPlayer* p);

    // Where the relay man stands for a catch at CatchPos at CatchTime: 30 m out from the mound or
    // 30 m in from the catch, whichever is nearer the mound, but no farther than he can jog from
    // StartTime. With under a second to go he stays. relayTarget has no effect.
    static engine::Vector3 CalcRelayPos(const DPlayer* relayPlayer, float StartTime,
                                        E_PLAYER_POSITION relayTarget, float CatchTime,
                                        engine::Vector3 CatchPos);
    // Where an outfielder who does not catch runs: behind the catch (never more than 10 m short of
    // it, never through the fence), or the first landing point without a catch.
    static engine::Vector3 CalcOutfielderHustlePos(const DPlayer* player, const BallPhysics* ball,
                                                   const DHitCatchManager* hitCatchManager);
    // A fielder who is not the catcher can reach the ball's nearest low point after the ball but
    // before the catch: the point and the ball's time there.
    static bool CalcInfielderHustle(const DPlayer* player, engine::Vector3& hustlePos, float& ballTime);
    // The pitcher can react to a line drive passing within 1.5 m below 2.25 m between 0.3 and 1 s.
    static bool CalcPitcherLinedriveHustle(const DPlayer* player, engine::Vector3& hustlePos,
                                           float& ballTime);
};

}  // namespace Zelt::Mechanism
