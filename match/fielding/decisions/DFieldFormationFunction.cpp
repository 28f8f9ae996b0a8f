/*
 * Computes travel times and target points for fielders who move in support of a play. The Calc_
 * time functions divide a distance by a walking, covering or player-specific speed. The position
 * functions work from the planned catch: one places the relay man, one sends an outfielder near
 * the catch, and two decide whether a fielder can make a hustle at the ball on its way. Those last
 * two share HustleContextFor, which refuses when no catch is set up.
 */
#include "match/fielding/decisions/DFieldFormationFunction.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/GameObjectLayer.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/core/CalculateUtility.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/situation/DDefine.h"

namespace Zelt::Mechanism {

namespace {

using engine::Vector3;

Vector3 Ground(Vector3 p) { return {p.x, 0, p.z}; }
float Horizontal(Vector3 a, Vector3 b) { return Vector3::Distance(Ground(a), Ground(b)); }

constexpr float kFenceCheckDist = 90;  // m from home plate

// The batted-ball catch the hustles are measured against, with its ball; null when either is
// missing or the fielder is the catcher himself.
struct HustleContext {
    const DHitCatchManager* hitCatch = nullptr;
    const BallPhysics* ball = nullptr;
};

// The context may be partly filled even when this returns false, so read it only after true.
bool HustleContextFor(const DPlayer* player, HustleContext& c) {
    const DefenseManager* defence = Instance::DEFENSE_MANAGER();
    if (!defence || !player) return false;
    c.hitCatch = defence->HIT_CATCH_MANAGER();
    c.ball = defence->Ball();
    return c.ball && c.hitCatch->SetupDone && c.hitCatch->CatchPlayer() &&
           c.hitCatch->CatchPlayer() != player;
}

}  // namespace

// Uses the full 3D distance, so both points should be at the same height; Calc_SpeedBaseCover
// flattens them itself.
float DFieldFormationFunction::Calc_Walk(Vector3 start, Vector3 end) {
    return Vector3::Distance(start, end) / DDefine::WalkSpeed;
}

float DFieldFormationFunction::Calc_WalkBaseCover(Vector3 start, Vector3 end) {
    return Vector3::Distance(start, end) / DDefine::Base_Cover_Speed_Walk;
}

float DFieldFormationFunction::Calc_SpeedBaseCover(Vector3 start, Vector3 end) {
    return Horizontal(start, end) / DDefine::Base_Cover_Speed_Best;
}

// Speed depends on the distance, so the time isn't proportional to it. A null player or a speed of
// 0 yields 0, which also avoids the division.
float DFieldFormationFunction::Calc_SafeZoneSpeed(Vector3 start, Vector3 end, const DPlayer* p) {
    if (!p) return 0;
    const float d = Vector3::Distance(start, end);
    const float speed = p->Safe_Speed_By_Dist(d);
    return speed > 0 ? d / speed : 0;
}

// The relay man goes to a point on the line between the mound and the catch, or as far towards it
// as the time until the catch allows.
Vector3 DFieldFormationFunction::CalcRelayPos(const DPlayer* relayPlayer, float StartTime, E_PLAYER_POSITION,
                                              float CatchTime, Vector3 CatchPos) {
    if (!relayPlayer) return Vector3::zero();
    const Vector3 foot = relayPlayer->GetFootStepPos();
    const float dt = std::max(0.0f, CatchTime - StartTime);
    // With less than a second left, or a catch time already past, he stays where he is.
    if (dt < 1) return foot;
    const Vector3 mound{0, 0, DDefine::Mound_Dist};
    const Vector3 A = mound + (CatchPos - mound).normalized() * DDefine::Relay_Dist_From_Mound;
    const Vector3 B = CatchPos + (mound - CatchPos).normalized() * DDefine::Relay_Dist_From_Catcher;
    // Takes whichever point is nearer the mound, so on a short catch he keeps his distance from
    // the catcher instead of going the full way out.
    const Vector3 P = Vector3::Distance(B, mound) < Vector3::Distance(A, mound) ? B : A;
    const Vector3 C = foot + (P - foot).normalized() * (DDefine::Base_Cover_Speed_Slow * dt);
    // C is the reach in dt. If he can cover 10 m and P is 25 m off, he ends at C; if P is 6 m off,
    // C would overshoot and P is used.
    return Vector3::Distance(C, foot) < Vector3::Distance(P, foot) ? C : P;
}

// Candidates are tried in turn and later ones overwrite earlier ones, so the order of the tests
// sets their priority; the fence check comes last to apply to whichever point won.
Vector3 DFieldFormationFunction::CalcOutfielderHustlePos(const DPlayer* player, const BallPhysics* ball,
                                                         const DHitCatchManager* hitCatchManager) {
    if (!player) return Vector3::zero();
    const Vector3 foot = player->GetFootStepPos();
    // Until the catch is planned he heads for the ball's first impact position, or stays put
    // without a ball.
    if (!hitCatchManager || !hitCatchManager->SetupDone) return ball ? ball->GetImpactPosition(0) : foot;
    const Vector3 home = Vector3::zero();
    const Vector3 catchPos = hitCatchManager->CatchPos();
    // Two metres beyond the catch, on the line from home plate.
    Vector3 P = Utility::ExtendVector(home, catchPos, 2);
    // Behind an infielder's catch he aims at a point 10 m beyond it but stops 5 m short.
    if (Utility::IsInFielder(hitCatchManager->CatchPlayerRole()))
        P = Utility::ExtendVector(foot, Utility::ExtendVector(home, catchPos, 10), -5);
    // Overrides both points above when he is far off: 40 m from the catch, he runs 30 and stops 10
    // short.
    if (Vector3::Distance(foot, catchPos) > 10) P = Utility::ExtendVector(foot, catchPos, -10);
    if (Ground(P).magnitude() > kFenceCheckDist) {
        // Never run him into the fence: stop a metre short of it.
        const Vector3 from{foot.x, 0.2f, foot.z};
        const Vector3 to{P.x, 0.2f, P.z};
        engine::RaycastHit hit;
        // The ray reaches 1 m past P, so a fence just behind the target is found too and the metre
        // of clearance holds there.
        if (engine::Physics::Raycast(from, to - from, hit, Vector3::Distance(from, to) + 1,
                                     CalculateUtility::MakeLayer(GameObjectLayer::VisCollision)))
            P = Utility::ExtendVector(foot, Ground(hit.point), -1);
    }
    return P;
}

// True only if he can reach the ball's nearest point after the ball gets there but before the
// catch. On failure the outputs stay at zero and -1.
bool DFieldFormationFunction::CalcInfielderHustle(const DPlayer* player, Vector3& hustlePos,
                                                  float& ballTime) {
    hustlePos = Vector3::zero();
    ballTime = -1;
    HustleContext c;
    if (!HustleContextFor(player, c)) return false;
    const Vector3 foot = player->GetFootStepPos();
    Vector3 near;
    float t = 0;
    if (!CalculateUtility::GetNearestPosition(*c.ball, foot, near, t)) return false;
    const Vector3 B = c.ball->GetPosition(t);
    if (B.y > DDefine::Hustle_Ball_Height_Max) return false;
    const float d = Horizontal(B, foot);
    const float speed = player->Safe_Speed_By_Dist(d);
    if (speed <= 0) return false;
    // A fielder still in his delay has it added to his running time.
    const float run = d / speed + (player->OnDelay() ? DDefine::Pitcher_Delay : 0.0f);
    const DHitCatchMotionInfo* motion = c.hitCatch->MotionData();
    const float motionTime = motion ? motion->MotionTime : DDefine::CatchReactionTime;
    // The earlier of the catch motion's start and the end of the catcher's run. Catch time 3,
    // motion 0.8 and MoveEndTime 2 give 2; with the ball near at 1.2, a run of 1.5 passes, while
    // 1.0 and 2.1 fail.
    const float limit = std::min(c.hitCatch->Time() - motionTime, c.hitCatch->MoveEndTime);
    // Too slow to beat the catch, or so quick he would be there before the ball: no hustle.
    if (!(run < limit && run > t)) return false;
    hustlePos = Ground(B);
    ballTime = t;
    return true;
}

// Unlike the infielder's check, no running time is compared: the ball has to pass close enough,
// low enough and within a time window.
bool DFieldFormationFunction::CalcPitcherLinedriveHustle(const DPlayer* player, Vector3& hustlePos,
                                                         float& ballTime) {
    hustlePos = Vector3::zero();
    ballTime = -1;
    HustleContext c;
    if (!HustleContextFor(player, c)) return false;
    const Vector3 foot = player->GetFootStepPos();
    Vector3 near;
    float t = 0;
    if (!CalculateUtility::GetNearestPosition(*c.ball, foot, near, t)) return false;
    const Vector3 B = c.ball->GetPosition(t);
    if (Horizontal(B, foot) > DDefine::LineDrive_Hustle_Distance_Max) return false;
    // The constant is in centimetres, B.y in metres.
    if (B.y >= DDefine::Height_High_Catch_Height / 100) return false;
    if (t < DDefine::LineDriveMinTime || t > DDefine::LineDriveMaxTime) return false;
    // Keeps the ball's height, where the infielder's version drops it to the ground.
    hustlePos = B;
    ballTime = t;
    return true;
}

}  // namespace Zelt::Mechanism
