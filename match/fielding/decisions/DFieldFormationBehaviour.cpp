/*
 * Turns an order for a fielder into a destination, a time window and, for the pitcher's reactions,
 * a motion code with its own start. Setup resets the object, settles the start time, then picks
 * the travel-time formula by action. The two pitcher orders go on to helpers that read the ball's
 * flight, the pitcher's throwing hand and the param_ value stored earlier in Setup, so that store
 * has to come first.
 */
#include "match/fielding/decisions/DFieldFormationBehaviour.h"

#include <algorithm>

#include "engine/Random.h"
#include "match/ball/BallBounceItem.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/decisions/DFieldFormationFunction.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/situation/DDefine.h"
#include "match/situation/InfoContainer.h"

namespace Zelt::Mechanism {

namespace {

using B = FIELD_FORMATION_BEHAVIOUR;
using F = DFieldFormationFunction;
using engine::Vector3;

// Null when there is no ball manager; callers then fall back on fixed timing.
const BallPhysics* BallInPlay() {
    const BallManager* manager = Instance::BALL_MANAGER();
    return manager ? manager->ballPhysics() : nullptr;
}

// Cover_To_Base_Full_Speed is not among these, so it gets no added delay.
bool StartsAfterCoverDelay(B action) {
    return action == B::Look_Hit_Ball || action == B::Dash_To_Ball || action == B::Cover_To_Base ||
           action == B::Cover_Near_Base || action == B::Move_To_Relay;
}

// Two looks of equal weight.
bool CoinFirst() { return engine::Random::Range(0, 2) < 1; }

}  // namespace

void DFieldFormationBehaviour::Setup(DPlayer* p, B action, Vector3 targetPos, float StartTime, int param) {
    Player = p;
    actionType = action;
    startTime = StartTime;
    // Reset so that reusing the object drops the limit of an earlier order.
    NeverPlayAfter = std::numeric_limits<float>::max();
    needPlayAction = true;
    param_ = param;
    endPos = {};
    endTime = 0;
    motionActivateTime = 0;
    // A positive start is taken as given. Actions in neither branch keep their zero or negative
    // start.
    if (startTime <= 0) {
        if (StartsAfterCoverDelay(action))
            startTime = DDefine::Default_Base_Cover_Delay;
        else if (action == B::Hustle_To_Ball)
            startTime = 0;
    }
    // Without a player the action and start are still set, but the end position and time stay
    // zero.
    if (!p) return;
    // Drops the height so that runs are measured along the ground; the line-drive case passes the
    // raw targetPos because it needs that height.
    const Vector3 target{targetPos.x, 0, targetPos.z};
    const Vector3 foot = p->GetFootStepPos();
    switch (action) {
        case B::Dash_To_Ball:
        case B::Cover_Near_Base:
        case B::Move_To_Relay:
        case B::Hustle_To_Ball:
            endPos = target;
            endTime = startTime + F::Calc_SafeZoneSpeed(foot, target, p);
            break;
        case B::Stop_Dash_To_Ball:
        case B::Go_Dugout:
            endPos = target;
            break;
        case B::Cover_To_Base:
            // He stops a metre short of the bag; the approach takes the last step.
            if (Vector3::Distance(foot, target) <= 1) {
                endPos = foot;
                endTime = startTime;
            } else {
                // From 10 m away he runs 9, and the end time is computed for those 9.
                endPos = Utility::ExtendVector(foot, target, -1);
                endTime = startTime + F::Calc_SafeZoneSpeed(foot, endPos, p);
            }
            break;
        case B::Cover_To_Base_Full_Speed:
            endPos = target;
            endTime = startTime + F::Calc_SpeedBaseCover(foot, target);
            break;
        case B::Approching_Base:
            endPos = target;
            endTime = startTime + DDefine::Approching_Base_Time;
            break;
        case B::Jog_Near_Base:
        case B::Move_To_Defense_Position:
            endPos = target;
            endTime = startTime + F::Calc_WalkBaseCover(foot, target);
            break;
        case B::Walk_Near_Base:
            endPos = target;
            endTime = startTime + F::Calc_Walk(foot, target);
            break;
        case B::Base_Hold_Ready:
            endPos = target;
            // No travel is counted: the order ends the moment it starts.
            endTime = startTime;
            break;
        case B::Hustle_To_Ball_Action:
            endPos = target;
            endTime = startTime + 1;
            break;
        case B::Look_Hit_Ball_Pitcher:
            endPos = target;
            SetupPitcherLook(target);
            break;
        case B::Hustle_LineDrive_Pitcher:
            // Set before the call, since SetupPitcherLineDrive reads endPos.x.
            endPos = target;
            SetupPitcherLineDrive(targetPos);
            break;
        default:
            break;
    }
}

void DFieldFormationBehaviour::SetupPitcherLook(Vector3 target) {
    const BallPhysics* ball = BallInPlay();
    motionActivateTime = startTime;
    if (ball) {
        float t = ball->GetZPosTime(18);
        const InfoContainer* info = Instance::INFO_CONTAINER();
        const BallBounceItem* flight = ball->GetBallBounceItem(0);
        // With LHValue above 45 the look starts earlier: a t of 1.2 in a 3-second flight is capped
        // at 0.8, so the motion starts at 0.7 unless startTime is later.
        if (info && info->LHValue > 45 && flight && flight->IsUsed)
            t = std::min({t, flight->GetMaxTime(), 0.8f});
        motionActivateTime = std::max(startTime, t - 0.1f);
    }
    // Replaces the request (0 or 1) with a real motion code, which the switch below needs to
    // choose a duration.
    param_ = PitcherLookCode(target, Player->isLeftHand());
    switch (param_) {
        case 2000:
        case 2010:
        case 2020: {
            // The quick turns start as the ball passes him.
            const float u = ball ? ball->GetZPosTime(8) - 0.1f : 0.9f;
            // Overrides the activation time found above. With no ball and a start of 0, the motion
            // runs from 0.9 to 3.4.
            motionActivateTime = std::max(startTime, u);
            endTime = motionActivateTime + 2.5f;
            break;
        }
        case 2005:
        case 2015:
            endTime = motionActivateTime + 4;
            break;
        default:
            endTime = motionActivateTime + 5;
            break;
    }
}

int DFieldFormationBehaviour::PitcherLookCode(Vector3 end, bool left) const {
    // The comparison mirrors the choice by hand: at x = 5 a left-hander gets 2005 and a
    // right-hander 2015; at x = -5 they swap.
    if (param_ == 1) return (end.x > 0) == left ? 2005 : 2015;
    if (param_ != 0) return param_;
    // The order of these tests matters: past the next line z is at least 20, so the divisions
    // below can't be by zero.
    if (end.z < 0) return 2020;
    if (end.z < 20) return (end.x > 0) == left ? 2000 : 2010;
    if (end.x > 0) {
        // A ratio above 1 is more than 45 degrees off the z axis. A target at x = 30, z = 25 gives
        // 1.2, hence 2001 for a left-hander and 2012 for a right-hander.
        if (end.x / end.z > 1) return left ? 2001 : 2012;
        if (left) return CoinFirst() ? 2002 : 2001;
        return CoinFirst() ? 2012 : 2011;
    }
    // The mirrored half, which also takes x = 0; the codes for the two hands are swapped.
    if (end.x / end.z < -1) return left ? 2012 : 2001;
    if (left) return CoinFirst() ? 2012 : 2011;
    return CoinFirst() ? 2002 : 2001;
}

void DFieldFormationBehaviour::SetupPitcherLineDrive(Vector3 targetPos) {
    const BallPhysics* ball = BallInPlay();
    motionActivateTime = startTime;
    if (ball) motionActivateTime = std::max(motionActivateTime, ball->GetZPosTime(16));
    endTime = motionActivateTime + 3;
    // A caller's own code is kept, but the timing above applies to it as well.
    if (param_ >= 0) return;
    const Vector3 foot = Player->FootStepPosY();
    // Metres to centimetres, the unit of the catch-height limits compared below.
    const float h = (targetPos.y - foot.y) * 100;
    // The sign is flipped for a left-hander so that one set of thresholds serves both hands.
    const float dx = (endPos.x - foot.x) * (Player->isLeftHand() ? -1.0f : 1.0f);
    // Heights are tested from the top down. The side limits differ by band: a dx of 0.3 gives 1013
    // in the middle band but 1022 in the low one, where anything from -0.5 to 0.5 counts as
    // central.
    if (h > DDefine::Waist_Hight_Catch_Height)
        param_ = CoinFirst() ? 1001 : 1002;
    else if (h > DDefine::Low_Catch_Height)
        param_ = dx > 0.5f ? 1011 : (dx > 0 ? 1013 : 1012);
    else
        param_ = dx > 0.5f ? 1021 : (dx < -0.5f ? 1023 : 1022);
}

}  // namespace Zelt::Mechanism
