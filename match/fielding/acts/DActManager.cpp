/*
 * Turns fielding decisions into timed acts queued on a DPlayer: moves, turns, animations,
 * parameter changes and head looks. Each entry point takes a record of one play, clears acts that
 * would clash, then queues new ones at absolute match times, so the work is planning and the
 * player carries it out as the clock runs. Catches go through CatchAct and SetupCatchMove, throws
 * and tags through their own methods, and fielders' positioning through FieldFormationAct. The
 * methods share state on the player, such as EndMotionTime, CatchDelayEndTime and the TagType
 * parameter, which an earlier act sets and a later one reads.
 */
#include "match/fielding/acts/DActManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/DRunToBaseInfo.h"
#include "match/fielding/DTagInfo.h"
#include "match/fielding/DThrowCatchInfo.h"
#include "match/fielding/DThrowInfo.h"
#include "match/fielding/TAG_END_ACT.h"
#include "match/fielding/acts/DActFunc.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/acts/D_ACT_TYPE.h"
#include "match/fielding/coordinator/DEFENSE_RUN_TYPE.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationBehaviour.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/fielders/DHitCatchInfo.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/CalculateUtility.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/DDefine.h"
#include "match/situation/InfoContainer.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"

namespace Zelt::Mechanism {

namespace {

using P = E_PLAYER_POSITION;
using Move = HIT_CATCH_MOVE_TYPE;
using D = DEFENSE_DIRECTION;

// Home is the origin of the field, which is why a position's magnitude serves below as its
// distance from home.
const engine::Vector3 kHome{0, 0, 0};
const engine::Vector3 kMound{0, 0, DDefine::Mound_Dist};

engine::Vector3 Ground(engine::Vector3 p) { return {p.x, 0, p.z}; }

// The point `distance` short of `end` on the ground line from `start`.
engine::Vector3 ShortOf(engine::Vector3 start, engine::Vector3 end, float distance) {
    // From x 0 to x 10 with 0.7 the result is x 9.3. When start is nearer to end than the
    // distance, the point lies beyond start, so he backs away from end.
    return Ground(end) + (Ground(start) - Ground(end)).normalized() * distance;
}

// The row's adjustments, or none without a row.
struct Adjust {
    float catchX = 0, catchZ = 0, startX = 0, startZ = 0, startDist = 0, secondMove = 0, delay = 0;
    int rotateType = 0;
};

// Table rows are written for a right-hander. A left-hander mirrors the X offsets, while Z,
// distances and times stay the same. Without a row everything is 0, which switches off the
// optional shifts that test for a value other than 0.
Adjust AdjustOf(const DHitCatchMotionInfo* data, bool leftHand) {
    Adjust a;
    if (!data) return a;
    const float side = leftHand ? -1.0f : 1.0f;
    a.catchX = side * data->CatchPosAdjustX;
    a.catchZ = data->CatchPosAdjustZ;
    a.startX = side * data->ActStartPosAdjustX;
    a.startZ = data->ActStartPosAdjustZ;
    a.startDist = data->ActStartAdjustDist;
    a.secondMove = data->SecondMoveTime;
    a.delay = data->DelayTime;
    a.rotateType = data->RotateType;
    return a;
}

// The codes are for a stop out of a run; the caller adds 100 when he never got running, so Front
// is 1001 or 1101. A direction outside the list gives 0, and the caller then queues no stop.
int RunStopCode(D d) {
    switch (d) {
        case D::Front:
            return 1001;
        case D::ForeHand:
            return 1002;
        case D::BackHand:
            return 1003;
        case D::Back:
            return 1004;
        case D::Back_ForeHand:
            return 1005;
        case D::Back_BackHand:
            return 1006;
        case D::Front_ForeHand:
            return 1007;
        case D::Front_BackHand:
            return 1008;
        default:
            return 0;
    }
}

// The pieces of an approach every move type shares.
struct Approach {
    DPlayer& player;
    // Taken once when the plan is made, so every act of the approach starts from the same spot.
    engine::Vector3 feet;
    bool left;

    int RunType(engine::Vector3 target) const {
        return DPlayerFunc::GetDirectionalRunType(&player, DEFENSE_RUN_TYPE::Fast, target,
                                                  (kHome - feet).normalized());
    }
    // "Run" with its run type and the turn into the run.
    int RunStart(engine::Vector3 target, float start, engine::Vector3 facing, float duration) const {
        int runType = RunType(target);
        player.AddActAnimation(start, "Run", "RunType", runType);
        // The turn waits for a delay that depends on role and run type, so the body turns after
        // the run animation has begun. The run type also decides which way he faces, so the
        // animation and the turn must use the same one.
        player.AddActRotation(start + AIFunc::GetRunStartRotateDelay(player.DefenseRole(), runType), duration,
                              feet, DPlayerFunc::GetRotateTarget_ByRunType(runType, feet, facing, left),
                              false, false, false);
        return runType;
    }
    void HeadLook(int runType, float start, float end) const {
        player.AddHeadLook(DPlayerFunc::GetHeadLookStartTimeByRunType(runType, start), end,
                           DDefine::Catch_LookAt_Weight);
    }
    // A turn from a given point toward a target.
    void Turn(float start, float duration, engine::Vector3 from, engine::Vector3 to) const {
        player.AddActRotation(start, duration, from, to, false, true, false);
    }
};

}  // namespace

// Plans a whole catch: clears the player, reads the timing from the motion row, lets
// SetupCatchMove plan the approach, then queues the HitCatch animation to start R seconds before
// the ball arrives at T. Returns what SetupCatchMove returns, whose meaning depends on the move
// type. A null catchInfo still resets the player before returning 0.
float DActManager::CatchAct(DPlayer* player, float CurTime, const BallPhysics* ball,
                            const DHitCatchInfo* catchInfo) {
    if (!player) return 0;
    player->Reset(false);
    if (!catchInfo) return 0;
    const float T = catchInfo->Time;
    // This local hides the role alias P for plain uses, but P::ePP_P below still finds the alias,
    // because name lookup before :: ignores variables.
    const engine::Vector3 P = catchInfo->Position;
    const DHitCatchMotionInfo* M = catchInfo->MotionInfo;
    // Without a motion row the default reaction time stands in for the motion's length and the
    // catch type is 0.
    float R = DDefine::CatchReactionTime;
    int parameter = 0;
    if (M) {
        R = M->MotionTime;
        parameter = M->ParameterValue;
        player->StateParameter = parameter;
        // CatchEndAct starts its turn at CatchDelayEndTime and HitCatchEndAct plays CatchEnd at
        // EndMotionTime, so both must be set before those methods run.
        player->CatchDelayEndTime = T + M->DelayTime;
        player->EndMotionTime = T + M->CommonEndMotionTime;
        // When the motion does not run on to its end, this row type turns him to the mound shortly
        // after the catch, from the catch position, where he will be by then.
        if (!catchInfo->IsToEndMotion && M->DelayRotateType == 1)
            player->AddActRotation(T + 0.2f, M->DelayTime, P, kMound, false, true, false);
    }
    // A player still on delay starts his approach later, which leaves less time and can push
    // SetupCatchMove into its late branch.
    const float S0 = player->OnDelay() ? CurTime + DDefine::Pitcher_Delay : CurTime;
    player->SetParameterBool("HitCatchToEndMotion", catchInfo->IsToEndMotion);
    player->SetParameter("HitCatchType", parameter);
    const float result =
        SetupCatchMove(player, ball, S0, T, P, M, R, catchInfo->IsLinedrive, catchInfo->MoveType);
    const float A = T - R;
    if (!catchInfo->IsLinedrive) {
        // The approach may have queued animations of its own, so the clear has to follow
        // SetupCatchMove, and HitCatch has to be queued after the clear or it could be removed
        // too.
        player->ClearNotStartAct(D_ACT_TYPE::Animation, A);
        player->AddActAnimation(A, "HitCatch");
        return result;
    }
    player->ClearNotStartAct(D_ACT_TYPE::Animation, CurTime);
    // A pitcher who is not yet in PRewind is still in his pitching motion and takes the path
    // further down, which slows that motion first.
    if (player->DefenseRole() != P::ePP_P || player->GetParameterBool("PRewind")) {
        // The catch pose starts no later than now and creeps at a tenth of its speed until A. With
        // CurTime 10, T 10.8 and R 0.5, A is 10.3: HitCatch is queued for 10 at speed 0.1 and goes
        // to speed 1 at 10.3.
        player->AddActAnimation(std::min(A, CurTime), "HitCatch");
        player->SetParameterFloat(DPlayer::Param::LineDriveMotionSpeed, 0.1f);
        player->AddActParameter(A, DPlayer::Param::LineDriveMotionSpeed, 1, false);
        return result;
    }
    // The pitching motion drops to a quarter speed now and to 0.1 from 0.2 s before A. HitCatch
    // waits for A itself, unlike for the other fielders. With A at 10.3 the second slowdown is
    // queued for 10.1.
    player->SetParameterFloat(DPlayer::Param::PitchMotionSpeed, 0.25f);
    player->AddActParameter(A - 0.2f, DPlayer::Param::PitchMotionSpeed, 0.1f, true);
    player->SetParameterFloat(DPlayer::Param::LineDriveMotionSpeed, 0.1f);
    player->AddActParameter(A, DPlayer::Param::LineDriveMotionSpeed, 1, false);
    player->AddActAnimation(A, "HitCatch");
    return result;
}

// Queues the run, turns and head look that bring him to the ball. S is when the catch motion must
// begin and fTime when the ball arrives. The result depends on the branch: his arrival time for
// the two wait types, S for the two-step move, the start of the stop for the fence play, and fTime
// otherwise.
float DActManager::SetupCatchMove(DPlayer* player, const BallPhysics* ball, float fStartTime, float fTime,
                                  engine::Vector3 vPos, const DHitCatchMotionInfo* data,
                                  float CatchReactionTime, bool isLineDrive,
                                  HIT_CATCH_MOVE_TYPE forceMoveType) {
    if (!player) return fTime;
    const float S = fTime - CatchReactionTime;
    const bool left = player->isLeftHand();
    const bool catcher = player->DefenseRole() == P::ePP_C;
    const Adjust adj = AdjustOf(data, left);
    const Approach ap{*player, player->GetFootStepPos(), left};
    const engine::Vector3 feet = ap.feet;

    if (fStartTime > S && !isLineDrive) {
        // Too late to start the catch motion: face the ball, turn to home and move straight there.
        ap.Turn(fStartTime, 0.01f, feet, vPos);
        // Starting at 5.2 for a ball at 5.6, he snaps toward the ball by 5.21 and spends the
        // remaining 0.39 s turning to home. The second turn starts from vPos because he is moving
        // there meanwhile.
        ap.Turn(fStartTime + 0.01f, fTime - (fStartTime + 0.01f), vPos, kHome);
        player->AddActMove(fStartTime, fTime, feet,
                           CalculateUtility::CalcAdjustXZPosition(vPos, adj.catchX, 0), false);
        return fTime;
    }

    // The plain run to the ball; also where a move type that cannot be played ends up, so a redo
    // always ends.
    auto atBallReachTime = [&] {
        engine::Vector3 C = CalculateUtility::CalcAdjustXZPosition(vPos, adj.catchX, adj.catchZ);
        if (adj.catchZ != 0) C = Utility::ExtendVector(feet, C, adj.catchZ);
        // The run is stretched over the whole time to the ball, so he gets there as it does rather
        // than early.
        player->AddActMoveAccel(fStartTime, fTime, feet, C, false);
        int runType = ap.RunStart(C, fStartTime, C, DDefine::Run_Rotate_Duration);
        // The catcher is left out of the turn to home that the other fielders make while catching.
        if (!catcher && adj.rotateType == 1) ap.Turn(S, CatchReactionTime, C, kHome);
        ap.HeadLook(runType, fStartTime, S);
        return fTime;
    };

    Move move = data ? static_cast<Move>(data->MoveType) : Move::AT_BALL_REACH_TIME;
    // A forced type replaces the row's, except on a line drive, which keeps the row's own type or
    // the plain run.
    if (forceMoveType != Move::None && !isLineDrive) move = forceMoveType;

    switch (move) {
        case Move::AT_BALL_REACH_TIME:
            return atBallReachTime();
        case Move::GROUND_ARRIVE_AND_WAIT: {
            const float E = fStartTime + player->Catch_Reach_Time(vPos, HIT_CATCH_SPEED_TYPE::DynamicSpeed);
            // Waiting makes sense only if he arrives before the catch motion begins. Starting at
            // 10 with a reach time of 2, E is 12; a ball at 12.5 with a 0.8 s motion gives S 11.7,
            // so the plain run is used.
            if (S < E) return atBallReachTime();
            int runType = ap.RunType(vPos);
            ap.HeadLook(runType, fStartTime, fTime);
            if (fStartTime < S) {
                // A run shorter than a quarter of a second gets no Run animation, just the move
                // and the ready pose.
                if (fStartTime < E - 0.25f) ap.RunStart(vPos, fStartTime, vPos, DDefine::Run_Rotate_Duration);
                player->AddActAnimation(E - DDefine::Ground_Arrive_Stop_Time, "DefenseReady",
                                        "DefenseReadyType", 201);
                ap.Turn(E - DDefine::Ground_Arrive_Stop_Time, DDefine::Fast_Rotation_Time, vPos, kHome);
            }
            player->AddActMoveAccel(fStartTime, E, feet, vPos, false);
            // Queued for the arrival, from the spot he has reached; the catcher keeps his facing.
            if (!catcher) ap.Turn(E, DDefine::Default_Rotation_Time, vPos, kHome);
            return E;
        }
        case Move::NO_MOVE:
            // Start time 0 is already past once the match clock is running, so the ready pose
            // fires at the next update.
            if (!isLineDrive) player->AddActAnimation(0, "DefenseReady", "DefenseReadyType", 201);
            return fTime;
        case Move::FLY_ARRIVE_AND_WAIT: {
            const engine::Vector3 A = CalculateUtility::CalcAdjustXZPosition(vPos, adj.startX, adj.startZ);
            // A is the spot given by the row's start offsets, and W shifts it sideways by the
            // catch offset for his hand. He walks to W, while A serves as the facing point of the
            // run.
            const engine::Vector3 W = CalculateUtility::CalcAdjustXZPosition(A, adj.catchX, 0);
            const float d = DPlayerFunc::Distance(feet, W);
            float angle = 0;
            // The direction is judged as if he already faced home from W, since that is how he
            // will stand, so it picks the stop that fits the side he comes in from.
            const D dir = DPlayerFunc::CalcDirection2((kHome - W).normalized(), left, W - feet, angle);
            float E;
            if (d < 5) {
                E = fStartTime + player->Catch_Reach_Time(W, HIT_CATCH_SPEED_TYPE::SafeSpeed);
                player->AddActMove(fStartTime, E, feet, W, false);
            } else {
                // The last two metres take 0.7 s: he settles under the ball.
                const float t1 = (d - 2) / player->Safe_Speed_By_Dist(d - 2);
                const engine::Vector3 shortOf =
                    W + (engine::Vector3(feet.x, 0, feet.z) - W).normalized() * 2.0f;
                player->AddActMove(fStartTime, fStartTime + t1, feet, shortOf, false);
                E = fStartTime + t1 + 0.7f;
                player->AddActMove(fStartTime + t1, E, shortOf, W, false);
            }
            int runType = ap.RunType(W);
            const float F = E - 1;
            // F is one second before arrival, so he needs more than 1.5 s of travel to get a run.
            // Starting at 10 and arriving at 11.4, F is 10.4, not above 10.5, so the standing stop
            // (code plus 100) plays at 10 instead.
            const bool runs = F > fStartTime + 0.5f;
            if (runs) ap.RunStart(W, fStartTime, A, DDefine::Run_Rotate_Duration);
            if (int code = RunStopCode(dir))
                player->AddActAnimation(runs ? F : fStartTime, "RunStop", "RunStopType",
                                        runs ? code : code + 100);
            // This is 0.3 s after he arrives at W, so the turn to home follows the stop.
            ap.Turn(F + 1.3f, DDefine::Fast_Rotation_Time, W, kHome);
            // He calls for the ball when it is still more than two seconds away.
            if (fTime - fStartTime > 2)
                player->AddActAnimation(F + 2, "CallPlay", "CallPlayType", engine::Random::Range(0, 4));
            ap.HeadLook(runType, fStartTime, E);
            return E;
        }
        case Move::AT_BALL_REACH_TIME_2STEP: {
            // Late starts have already returned above unless the ball is a line drive, so this
            // catches late line drives.
            if (fStartTime > S) return atBallReachTime();
            engine::Vector3 C = CalculateUtility::CalcAdjustXZPosition(vPos, adj.catchX, 0);
            // C is where the ball is taken and A is where the catch motion starts: he runs to A by
            // S, and the motion then carries him on to C.
            engine::Vector3 A = CalculateUtility::CalcAdjustXZPosition(C, adj.startX, adj.startZ);
            if (adj.startDist != 0) A = Utility::ExtendVector(feet, A, adj.startDist);
            if (adj.catchZ != 0) C = Utility::ExtendVector(feet, C, adj.catchZ);
            // If the start point is farther from the catch than he is now, he would have to run
            // away from the ball first, so the plain run is used.
            if (DPlayerFunc::Distance(A, C) > DPlayerFunc::Distance(feet, C)) return atBallReachTime();
            player->AddActMove(fStartTime, S, feet, A, false);
            // The row can hold back the second step by secondMove, but it still ends as the ball
            // arrives, so a larger value makes the step faster.
            player->AddActMove(S + adj.secondMove, fTime, A, C, true);
            int runType = ap.RunType(C);
            ap.RunStart(C, fStartTime, A, AIFunc::GetRunStartRotateDuration(runType));
            // The catcher is given -1 to reach the default case, which turns him from A toward the
            // catch point instead of toward home.
            switch (catcher ? -1 : adj.rotateType) {
                case 0:
                    break;
                case 1:
                    ap.Turn(S, DDefine::Fast_Rotation_Time, C, kHome);
                    break;
                case 2:
                    ap.Turn(S, CatchReactionTime, C, kHome);
                    break;
                case 3:
                case 4:
                    if (player->model()) {
                        // Type 3 is 90 and type 4 is -90 for a right-hander, with the signs
                        // swapped for a left-hander. The angle is applied to his line of movement
                        // from A to C, so he ends up side on to his run.
                        float turn = (adj.rotateType == 3 ? 90.0f : -90.0f) * (left ? -1.0f : 1.0f);
                        ap.Turn(S, DDefine::Fast_Rotation_Time, C,
                                C + CalculateUtility::RotateVectorToAngle(C - A, turn));
                    }
                    break;
                case 5:
                    // The turn to home is spread over the catch motion and the delay after it.
                    ap.Turn(S, adj.delay + CatchReactionTime, C, kHome);
                    break;
                default:
                    ap.Turn(S, CatchReactionTime, A, C);
                    break;
            }
            ap.HeadLook(runType, fStartTime, S);
            return S;
        }
        case Move::FENCE_PLAY_MOVE: {
            // The fence time, force and position come from the ball, so without one this move
            // cannot be planned.
            if (!ball) return atBallReachTime();
            const float tf = ball->GetFenceImpactTime();
            engine::Vector3 W;
            float firstStop = 0, delay = 0;
            // Fills in W, the spot where he waits for the rebound, with firstStop, the time to get
            // there, and delay, how long after the impact he sets off again. He makes two runs: to
            // W by E, then to vPos by fTime.
            player->FencePlay_Reach_Time(tf, ball->GetFenceImpactForce(), ball->GetPosition(tf), vPos, W,
                                         firstStop, delay);
            const float E = fStartTime + firstStop;
            int runType = ap.RunType(vPos);
            const float rotateDelay = AIFunc::GetRunStartRotateDelay(player->DefenseRole(), runType);
            player->AddActRotation(fStartTime + rotateDelay, DDefine::Run_Rotate_Duration, feet, W, false,
                                   false, false);
            player->AddActMoveAccel(fStartTime, E, feet, W, false);
            const float Rr = E - 0.5f;
            // The run animation needs more than half a second of travel, because the stop begins
            // half a second before he reaches W.
            if (fStartTime < Rr) ap.RunStart(vPos, fStartTime, W, DDefine::Run_Rotate_Duration);
            float angle = 0;
            // Which side the rebound goes to is judged from the direction he ran in, and it picks
            // the stop that opens him toward the ball: 11 for the forehand, 12 for anything else.
            D side = DPlayerFunc::CalcDirection_WideSide((W - feet).normalized(), left, vPos - W, angle);
            player->AddActAnimation(Rr, "RunStop", "RunStopType", side == D::ForeHand ? 11 : 12);
            ap.Turn(tf + delay + rotateDelay, DDefine::Run_Rotate_Duration, W, vPos);
            // Starts at the fence impact plus his delay and ends when the ball gets to vPos,
            // matching the turn and the second Run queued around it.
            player->AddActMoveAccel(tf + delay, fTime, W, vPos, false);
            player->AddActAnimation(tf + delay, "Run", "RunType", 33);
            ap.HeadLook(runType, fStartTime, E);
            return Rr;
        }
        case Move::LINEDRIVE_MOVE:
            // Within startDist of the ball he does not move and leaves the reach to the catch
            // motion. Otherwise the step starts 0.2 s after the motion does: S of 1.0 gives 1.2,
            // and a negative S gives 0.2.
            if (isLineDrive && DPlayerFunc::Distance(feet, vPos) > std::fabs(adj.startDist))
                player->AddActMove(std::max(0.0f, S) + 0.2f, fTime, feet,
                                   Utility::ExtendVector(feet, vPos, adj.startDist), false);
            return fTime;
        default:
            return fTime;
    }
}

void DActManager::HitCatchEndAct(DPlayer* player, float) {
    // The time argument is ignored; EndMotionTime must have been set by the act that went before,
    // as CatchAct, TagAct and RunToBaseAct do.
    if (player) player->AddActAnimation(player->EndMotionTime, "CatchEnd");
}

void DActManager::CatchEndAct(DPlayer* player, float fTime, MBaseType catchBase, bool noRotate) {
    if (!player) return;
    HitCatchEndAct(player, fTime);
    if (noRotate) return;
    engine::Vector3 target = kMound;
    MBaseType front = AIFunc::GetFrontRunnerTargetBase();
    // He turns to the base the front runner is heading for, unless he is at that base himself, the
    // base is Relay or there is no runner; then he faces the mound. A catch at first with the
    // front runner going to third turns him to third.
    if (catchBase != MBaseType::Relay && front != MBaseType::None && front != catchBase)
        target = Utility::GetBasePos(front);
    player->AddActRotation(player->CatchDelayEndTime, DDefine::Default_Rotation_Time,
                           player->GetFootStepPos(), target, true, false, false);
}

// --- play set-ups

void DActManager::ThrowAct(const DThrowInfo* Info) {
    if (!Info || !Info->Player) return;
    DPlayer& thrower = *Info->Player;
    thrower.Reset(false);
    thrower.State = DEFENSE_STATE_TYPE::Throw;
    const DThrowMotionInfo* motion = Info->MotionInfo;
    const float startDelay = motion ? motion->RotateStartDelay : 0;
    // A negative RotateTime means the turn lasts until 0.2 s before the motion ends: -1 with a
    // MotionTime of 0.9 gives 0.7 s.
    const float turnTime =
        motion ? (motion->RotateTime < 0 ? motion->MotionTime - 0.2f : motion->RotateTime) : 0;
    const int rotateType = motion ? motion->RotateType : 0;
    const float T = Info->Time;
    // Animations, turns and moves left from the previous act would run into the throw, so all
    // three kinds are cleared before new ones are queued.
    thrower.ClearNotStartAct(D_ACT_TYPE::Animation, T);
    thrower.ClearNotStartAct(D_ACT_TYPE::Rotation, T);
    thrower.ClearNotStartAct(D_ACT_TYPE::Move, T);
    thrower.RemoveStandAndTurn();
    thrower.SetParameter("ThrowType", motion ? motion->ParameterValue : 0);
    const engine::Vector3 feet = thrower.GetFootStepPos();
    const engine::Vector3 target = Info->TargetPos;
    // A throw that has to wait gets a waiting pose and a turn to the target WaitTime before the
    // release motion; a held ball gets neither.
    if (Info->WaitTime > 0 && !Info->Hold) {
        thrower.AddActAnimation(T - Info->WaitTime, "WaitForThrow");
        thrower.AddActRotation(T - Info->WaitTime, DDefine::Fast_Rotation_Time, feet, target, true, false,
                               false);
    }
    thrower.AddActAnimation(T, "Throw");
    const float now = dManager ? dManager->CurTime() : T;
    // A throw decided late fires in this frame rather than one frame after its time.
    if (T < now) thrower.Update(now, dManager ? dManager->BALL_MANAGER() : nullptr);
    const float hand = thrower.isLeftHand() ? -1.0f : 1.0f;
    // Turns him by an angle away from the target line, mirrored for a left-hander, about the point
    // where he stands. The turn is queued after the catch-up update above, so that update cannot
    // play it.
    auto sideways = [&](float angle) {
        if (thrower.model())
            thrower.AddActRotation(T + startDelay, turnTime, feet,
                                   feet + CalculateUtility::RotateVectorToAngle(target - feet, angle * hand),
                                   false, true, false);
    };
    switch (rotateType) {
        case 1:
            thrower.AddActRotation(T + startDelay, turnTime, feet, target, true, false, false);
            break;
        case 2:
            sideways(90);
            break;
        case 3:
            sideways(-90);
            break;
        // The target is mirrored through his feet: at z 18 with a target at z 0, he faces z 36.
        case 4:
            // He turns his back to the target.
            thrower.AddActRotation(T + startDelay, turnTime, feet, feet * 2.0f - target, true, false, false);
            break;
        case 5:
            sideways(45);
            break;
        case 6:
            sideways(-45);
            break;
        default:
            break;
    }
}

// Plans the receiver's side of a throw: ActionTime is when the ball reaches him and the catch
// motion starts its own length earlier. Info and both players are needed. The thrower's position
// sets the facing, and CatchAnimationStartTime is written back into Info.
void DActManager::ThrowCatchAct(DThrowCatchInfo* Info, engine::Vector3 catchPos) {
    if (!Info || !Info->Player || !Info->ThrowPlayer) return;
    DPlayer& receiver = *Info->Player;
    const engine::Vector3 thrower = Info->ThrowPlayer->GetFootStepPos();
    engine::Vector3 origin = receiver.GetFootStepPos();
    receiver.State = DEFENSE_STATE_TYPE::ThrowCatch;
    const DThrowCatchMotionInfo* motion = Info->MotionInfo;
    float reaction = DDefine::CatchReactionTime;
    int value = 0;
    if (motion) {
        reaction = motion->MotionTime;
        value = motion->ParameterValue;
        receiver.StateParameter = value;
        // A throw catch has no separate end motion time, so the turn away and the CatchEnd
        // animation fall at the same moment.
        receiver.CatchDelayEndTime = receiver.EndMotionTime = Info->ActionTime + motion->DelayTime;
    }
    receiver.RemoveStandAndTurn();
    Info->CatchAnimationStartTime = Info->ActionTime - reaction;
    const float animStart = Info->CatchAnimationStartTime;
    receiver.ClearNotStartAct(D_ACT_TYPE::Animation, animStart);
    receiver.StopHeadLookAt();
    const float now = dManager ? dManager->CurTime() : 0;
    // A wide throw that can still be caught makes him run to catchPos first. The later turn must
    // then start from there, so origin moves with him, and the clear is repeated because
    // RunActFunction queues animations that could run into the catch.
    if (Info->throwWide && !Info->catchMiss) {
        RunActFunction(&receiver, catchPos, now, Info->ActionTime, animStart, thrower);
        origin = catchPos;
        receiver.ClearNotStartAct(D_ACT_TYPE::Animation, animStart);
    }
    if (Info->RunCatch) {
        const engine::Vector3 bag = Utility::GetBasePos(Info->TargetBase);
        const engine::Vector3 feet = receiver.GetFootStepPos();
        const float hand = receiver.isLeftHand() ? -1.0f : 1.0f;
        engine::Vector3 moveTo = bag;
        auto turn = [&](engine::Vector3 from, engine::Vector3 to) {
            receiver.AddActRotation(animStart, reaction, from, to, false, true, false);
        };
        // The motion id decides how far short of the bag he stops and which way his body faces,
        // since each catch pose reaches for the bag differently. Other ids go straight to the bag
        // with no turn.
        switch (value) {
            case 101: {
                const engine::Vector3 P = ShortOf(feet, bag, 0.7f);
                // The point opposite the thrower through P, so he catches with his back to him.
                turn(P, P * 2.0f - thrower);
                moveTo = P;
                break;
            }
            case 102: {
                const engine::Vector3 P = ShortOf(feet, bag, 0.7f);
                turn(P, thrower);
                // He faces the thrower here, and the stop is shifted 0.2 sideways: to -0.2 for a
                // right-hander and 0.2 for a left-hander.
                moveTo = CalculateUtility::CalcAdjustXZPosition(P, 0.2f * -hand, 0);
                break;
            }
            case 103: {
                const engine::Vector3 P = ShortOf(feet, bag, 0.3f);
                // The line from the thrower through P turned by -90 for a right-hander, so he
                // stands side on; id 104 is the same pose turned the other way.
                turn(P, P + CalculateUtility::RotateVectorToAngle(P - thrower, -90 * hand));
                moveTo = P;
                break;
            }
            case 104: {
                const engine::Vector3 P = ShortOf(feet, bag, 0.7f);
                turn(P, P + CalculateUtility::RotateVectorToAngle(P - thrower, 90 * hand));
                moveTo = P;
                break;
            }
            default:
                break;
        }
        receiver.AddActMove(now, Info->ActionTime, feet, moveTo, false);
    } else {
        // The turn lasts as long as the catch motion, so he faces the thrower exactly when the
        // ball arrives.
        receiver.AddActRotation(animStart, reaction, origin, thrower, true, false, false);
    }
    receiver.AddActAnimation(animStart, "ThrowCatch", "ThrowCatchType", value);
}

// Runs a player to a spot on the ground and turns him toward rotateTargetPos when he gets there.
// He goes at the slow cover speed, but a deadline that comes sooner cuts the time and makes the
// move faster.
void DActManager::RunActFunction(DPlayer* player, engine::Vector3 targetPos, float startTime,
                                 float finalTargetTime, float waitMotionLimitTime,
                                 engine::Vector3 rotateTargetPos) {
    if (!player) return;
    const engine::Vector3 G = Ground(targetPos);
    const engine::Vector3 feet = player->GetFootStepPos();
    const float E = std::min(startTime + DPlayerFunc::Distance(feet, G) / DDefine::Base_Cover_Speed_Slow,
                             finalTargetTime);
    const float S = E - DDefine::Base_Reach_Stop_Time;
    // If the stop would begin at or before the start there is no time for a run, so the Run
    // animation is left out while the move still happens.
    if (startTime < S)
        player->AddActAnimation(startTime, "Run", "RunType", static_cast<int>(DEFENSE_RUN_TYPE::Fast));
    player->AddActRotation(startTime, DDefine::Fast_Rotation_Time, feet, G, false, false, false);
    player->AddActMove(startTime, E, feet, G, false);
    // The stop is queued only if it can begin before the next motion is due; ThrowCatchAct passes
    // the start of the catch animation as that limit.
    if (waitMotionLimitTime > S) player->AddActAnimation(S, "RunStop", "RunStopType", 2);
    player->AddActRotation(E, DDefine::Fast_Rotation_Time, G, rotateTargetPos, false, true, false);
}

void DActManager::TagCastAct(const DTagInfo* Info) {
    if (!Info || !Info->Player || !Info->TargetRunner) return;
    DPlayer& tagger = *Info->Player;
    if (!tagger.model() || !Info->TargetRunner->model()) return;
    const float start = Info->StartTime;
    tagger.State = DEFENSE_STATE_TYPE::Tag;
    tagger.ClearNotStartAct(D_ACT_TYPE::Animation, start);
    tagger.ClearNotStartAct(D_ACT_TYPE::Rotation, start);
    tagger.ClearNotStartAct(D_ACT_TYPE::Move, start);
    const engine::Vector3 feet = tagger.GetFootStepPos();
    tagger.AddActMove(start, start + DDefine::Default_Rotation_Time, feet, Utility::GetBasePos(Info->Base),
                      true);
    const int motion = Info->motionInfo ? Info->motionInfo->ParameterValue : 0;
    tagger.AddActAnimation(start, "TagReady", "TagType", motion);
    const engine::Vector3 runner = Ground(Info->TargetRunner->GetPosition());
    const float hand = tagger.isLeftHand() ? -1.0f : 1.0f;
    // The id is read as two parts: the hundreds give the side and a remainder of 1 gives the wide
    // variant. So 301 means side 3, wide: -120 degrees for a right-hander and 120 for a
    // left-hander.
    const bool wide = motion % 100 == 1;
    float turn = 0;
    // Side 2 faces the runner directly. Sides 1 and 3 turn away from the line to the runner, and
    // any other value leaves his facing as it is.
    switch (motion / 100) {
        case 2:
            tagger.AddActRotation(start, DDefine::Default_Rotation_Time, feet, runner, false, false, false);
            return;
        case 1:
            turn = wide ? 120.0f : 90.0f;
            break;
        case 3:
            turn = wide ? -120.0f : -100.0f;
            break;
        default:
            return;
    }
    tagger.AddActRotation(start, DDefine::Fast_Rotation_Time, feet,
                          feet + CalculateUtility::RotateVectorToAngle(runner - feet, turn * hand), false,
                          false, false);
}

namespace {

// Where a tagger looks once his tag is made and whether the play goes on: the furthest live runner
// ahead of the tagged one, else the nearest one behind who is not running into a throw ahead.
struct AfterTag {
    engine::Vector3 look{0, 0, 19};
    bool liveRunner = false;
};

AfterTag LookAfterTag(MBaseType taggedBase) {
    AfterTag after;
    const OffenseManager* offence = Instance::OFFENSE_MANAGER();
    // One live runner or none, counting the batter, leaves nothing further to watch, so the
    // default look point and liveRunner false stand.
    if (!offence || AIFunc::GetRunnerCount(RunnerCountType::alive_include_batter) <= 1) return after;
    const int tagged = static_cast<int>(taggedBase);
    const int home = static_cast<int>(MBaseType::BaseH);
    bool aheadRunning = false;
    // Goes up from the base after the tagged one to home and overwrites the look point each time,
    // so the furthest live runner wins.
    for (int base = tagged + 1; base <= home; ++base) {
        const RunnerAI* runner = offence->GetRunnerAIAheadToBase(static_cast<MBaseType>(base));
        if (!runner || runner->isOut || runner->isScore) continue;
        after.look = Ground(runner->GetPosition());
        after.liveRunner = true;
        // Remembers whether some runner ahead has yet to reach his base; if so, runners behind do
        // not take over the look point.
        aheadRunning = aheadRunning || !runner->isBaseReach;
    }
    // Goes upward too, so the last overwrite is the runner closest behind the tagged base. A
    // runner behind keeps the play alive even when the look point stays ahead, and he takes it
    // over when those ahead have all reached their bases.
    for (int base = static_cast<int>(MBaseType::Base1); base < tagged; ++base) {
        const RunnerAI* runner = offence->GetRunnerAIAheadToBase(static_cast<MBaseType>(base));
        if (!runner || runner->isScore || runner->isOut) continue;
        after.liveRunner = true;
        if (!aheadRunning) after.look = Ground(runner->GetPosition());
    }
    return after;
}

}  // namespace

// --- formation behaviours

namespace {

using FB = FIELD_FORMATION_BEHAVIOUR;

// Relies on the enum running from Base1 to BaseH without a break; values such as None and Relay
// must stay outside that range.
bool IsRealBase(MBaseType base) { return base >= MBaseType::Base1 && base <= MBaseType::BaseH; }

// The pieces of the formation's acts; times and the end point come from the record.
struct FormationActs {
    DPlayer& player;
    // Refers to the same record the helpers below change. When ApproachBaseActs sets behav.endPos,
    // WalkMove and end() work from the updated record, so endPos must be written before the move
    // is queued.
    const DFieldFormationBehaviour& behav;
    engine::Vector3 feet;
    bool left;

    float start() const { return behav.startTime; }
    float end() const { return behav.endTime; }
    // Moves end, stand turns end, every unfinished rotation ends.
    void FullClear() const {
        player.ClearMovemet();
        player.RemoveStandAndTurn();
        player.ClearRotation(false);
    }
    void ClearNotStarted() const {
        player.ClearNotStartAct(D_ACT_TYPE::Animation, start());
        player.ClearNotStartAct(D_ACT_TYPE::Rotation, start());
    }
    void CoverRun() const { player.AddActMoveAccel(start(), end(), feet, behav.endPos, false); }
    void WalkMove() const { player.AddActMove(start(), end(), feet, behav.endPos, false); }
    void Turn(float at, float duration, engine::Vector3 target) const {
        player.AddActRotation(at, duration, feet, target, false, false, false);
    }
    void ThrowTurn(float at, float duration, engine::Vector3 target) const {
        player.AddActRotation(at, duration, feet, target, true, false, false);
    }
    // For turns that begin after he has moved: from is where he will stand then, not the feet
    // recorded at the start.
    void ThrowTurnFrom(float at, float duration, engine::Vector3 from, engine::Vector3 target) const {
        player.AddActRotation(at, duration, from, target, true, true, false);
    }
    int DirectionalRunType(DEFENSE_RUN_TYPE type) const {
        return DPlayerFunc::GetDirectionalRunType(&player, type, behav.endPos, (kHome - feet).normalized());
    }
    engine::Vector3 RunRotateTarget(int runType) const {
        return DPlayerFunc::GetRotateTarget_ByRunType(runType, feet, behav.endPos, left);
    }
};

const DPlayer* PendingThrower(const DefenseManager& defence) {
    const DThrowManager* throwing = defence.THROW_MANAGER();
    // The thrower counts only while a throw is set up; otherwise null tells the callers to keep
    // watching the ball.
    return throwing->SetupDone ? throwing->Info.Player : nullptr;
}

// Where a fielder without the ball watches: the ball, or the coming catch, or the holder, or, for
// the receiver of a throw on its way, the thrower.
engine::Vector3 FormationLookPoint(const DefenseManager& defence, const DPlayer& player) {
    engine::Vector3 L = defence.BallPos();
    const DHitCatchManager* hitCatch = defence.HIT_CATCH_MANAGER();
    const DThrowCatchManager* throwCatch = defence.THROW_CATCH_MANAGER();
    // Checked in order: a batted ball still to be caught wins, then the holder if no throw catch
    // is pending, then the thrower for the receiver himself. Other fielders during a throw watch
    // the ball, as does everyone when nobody holds it.
    if (hitCatch->SetupDone && !hitCatch->PlayDone) {
        L = hitCatch->CatchPos();
    } else if (!throwCatch->SetupDone || throwCatch->PlayDone) {
        if (const DPlayer* holder = defence.GetDPlayer(defence.BallHavePlayer()))
            L = holder->GetFootStepPos();
    } else if (const DPlayer* thrower = PendingThrower(defence); thrower && throwCatch->Player() == &player) {
        L = thrower->GetFootStepPos();
    }
    return L;
}

void PitcherReactionActs(const FormationActs& a) {
    DPlayer& player = a.player;
    a.ClearNotStarted();
    player.ClearMovemet();
    const int p = a.behav.parameter();
    const float motion = a.behav.motionActivateTime;
    // For 2001 and 2002 he turns his back to endPos, by mirroring it through his feet. For 2011
    // and 2012 he turns 135 degrees off the line to it. Other values bring no turn.
    if (p == 2001 || p == 2002) {
        a.ThrowTurn(motion, DDefine::Default_Rotation_Time, a.feet * 2 - a.behav.endPos);
    } else if (p == 2011 || p == 2012) {
        a.Turn(motion, DDefine::Default_Rotation_Time,
               a.feet + engine::Quaternion::Euler(0, -135, 0) * (a.behav.endPos - a.feet));
    }
    player.SetParameterFloat(DPlayer::Param::PitchMotionSpeed, 0.25f);
    player.AddActParameter(motion - 0.2f, DPlayer::Param::PitchMotionSpeed, 0.1f, true);
    player.SetParameterFloat(DPlayer::Param::LineDriveMotionSpeed, 0.25f);
    player.AddActParameter(motion, DPlayer::Param::LineDriveMotionSpeed, 1, false);
    // In PRewind the reaction can start at once, since the pitching motion no longer holds him.
    if (player.GetParameterBool("PRewind")) {
        player.AddActAnimation(a.start(), "DefenseReady", "DefenseReadyType", p);
    } else {
        // Replaces the 0.25 set above: he is still pitching, so the reaction starts 0.2 s before
        // the motion time and creeps until the queued change to speed 1.
        player.SetParameterFloat(DPlayer::Param::LineDriveMotionSpeed, 0.05f);
        player.AddActAnimation(motion - 0.2f, "DefenseReady", "DefenseReadyType", p);
    }
}

void ApproachBaseActs(const FormationActs& a, DFieldFormationBehaviour& behav,
                      const DefenseManager& defence) {
    DPlayer& player = a.player;
    player.ClearMovemet();
    const engine::Vector3 L = Ground(FormationLookPoint(defence, player));
    engine::Vector3 cover = behav.endPos;
    const MBaseType own = defence.FIELD_FORMATION_MANAGER()->GetOwnBase(&player);
    const OffenseManager* offence = Instance::OFFENSE_MANAGER();
    // No runner is looked up without an offence manager or for a base outside first to home; the
    // planned end point then stands.
    const RunnerAI* runner = offence && IsRealBase(own) ? offence->GetRunnerAIAheadToBase(own) : nullptr;
    if (runner && runner->isForce) {
        // A force play: stand on the bag the way that takes the throw from L.
        bool originalFeet = false;
        cover = CalculateUtility::CalcFeetAdjustBaseCoverPos(own, L, a.left, originalFeet);
        player.SetOriginalFeetBaseCover(originalFeet);
    }
    behav.endPos = cover;
    float angle = 0;
    // Compares the way he walks with the way he will look, so the stop can be a forward, backward
    // or sideways one. Both are taken from where he stands now.
    switch (DPlayerFunc::CalcDirection_Narrow_Side(cover - a.feet, a.left, L - a.feet, angle)) {
        case D::Front:
            player.AddActAnimation(a.start(), "RunStop", "RunStopType", 101);
            break;
        case D::Back:
            player.AddActAnimation(a.start(), "RunStop", "RunStopType", 102);
            break;
        case D::ForeHand:
            player.AddActAnimation(a.start(), "RunStop", "RunStopType", 103);
            break;
        case D::BackHand:
            player.AddActAnimation(a.start(), "RunStop", "RunStopType", 104);
            break;
        default:
            break;
    }
    a.WalkMove();
    // Starts when he reaches cover and from that point, because his feet will no longer be where
    // they were planned from.
    player.AddActRotation(a.end(), DDefine::Fast_Rotation_Time, cover, L, false, true, false);
}

void BaseReadyThrowActs(const FormationActs& a, DFieldFormationBehaviour& behav,
                        const DefenseManager& defence) {
    DPlayer& player = a.player;
    player.ClearMovemet();
    player.RemoveActAnimation("Run");
    const DThrowCatchManager* throwCatch = defence.THROW_CATCH_MANAGER();
    const bool pending = throwCatch->SetupDone && !throwCatch->PlayDone;
    // A tag is needed only while a throw catch is pending; a finished one must not leave TagNeed
    // set.
    const bool needTag = pending && throwCatch->Info.tagNeed;
    const bool receiver = throwCatch->Player() == &player;
    player.SetParameterBool("TagNeed", needTag);
    if (receiver && needTag) {
        const D dir = throwCatch->Info.Dir;
        // 100 is the forehand, 200 the front and 300 the backhand. TagAct later divides this by
        // 100 to choose the matching end animation.
        player.SetParameter("TagType", dir == D::ForeHand ? 100 : (dir == D::BackHand ? 300 : 200));
    }
    player.AddActAnimation(a.start(), "CatchWait");
    engine::Vector3 L = Ground(defence.BallPos());
    engine::Vector3 P = a.feet;
    const auto base = static_cast<MBaseType>(throwCatch->Base());
    const DPlayer* thrower = PendingThrower(defence);
    // Has to come before the foot placement below, which uses L to decide how he stands on the
    // bag.
    if (pending && receiver && thrower) L = Ground(thrower->GetFootStepPos());
    // When a tag is needed he keeps his place, since the foot position for a force catch does not
    // apply.
    if (pending && IsRealBase(base) && !needTag) {
        bool originalFeet = false;
        P = CalculateUtility::CalcFeetAdjustBaseCoverPos(base, L, a.left, originalFeet);
        player.SetOriginalFeetBaseCover(originalFeet);
    }
    behav.endPos = P;
    // A short step of 0.2 s onto the bag; the turn starts at the same time from P, where the step
    // ends.
    player.AddActMove(a.start(), a.start() + 0.2f, a.feet, P, false);
    a.ThrowTurnFrom(a.start(), DDefine::Fast_Rotation_Time, P, L);
}

void HustleActionActs(const FormationActs& a, const DefenseManager& defence) {
    DPlayer& player = a.player;
    player.ClearMovemet();
    a.ThrowTurn(a.start(), DDefine::Fast_Rotation_Time, a.behav.endPos);
    const BallPhysics* ball = defence.Ball();
    // Where the ball will be as it passes his depth, measured by his distance from home. Without a
    // ball it is home itself, so the distance test decides.
    const engine::Vector3 Q = ball ? ball->GetPosition(ball->GetZPosTime(a.feet.magnitude())) : kHome;
    // A ball too high or too far from him at that moment is out of reach, so he pulls up instead
    // of diving for it.
    if (Q.y > DDefine::Hustle_Ball_Height_Max ||
        engine::Vector3::Distance(Ground(Q), a.feet) > DDefine::Hustle_Ball_Distance_Max) {
        player.AddActAnimation(a.start(), "RunStop", "RunStopType", 0);
    } else {
        // The table works in centimetres, so 0.9 m becomes 90, waist high. With RunType 33, ending
        // in 3, the front catch 102 is chosen.
        const int id = DActFunc::GetHustleCatchParameter(Q.y * 100, player.GetParameter("RunType"));
        const DHitCatchMotionInfo* row = DHitCatchMotionInfoTBL::GetData(id);
        // An id missing from the table falls back to row 101; if that is missing too, no catch
        // animation is queued.
        if (!row) row = DHitCatchMotionInfoTBL::GetData(101);
        if (row) {
            player.SetParameterBool("HitCatchToEndMotion", true);
            player.AddActAnimation(a.start(), "HitCatch", "HitCatchType", row->ParameterValue);
        }
    }
    // Late enough for the hustle motion to play out first, then he looks to where the ball is
    // caught.
    player.AddActRotation(a.start() + 1.1f, 0.4f, a.feet, defence.HIT_CATCH_MANAGER()->CatchPos(), false,
                          false, false);
}

void GoDugoutActs(const FormationActs& a) {
    DPlayer& player = a.player;
    player.RemoveStandAndTurn();
    a.ClearNotStarted();
    player.ClearMovemet();
    int type = player.goDugoutType;
    // A negative goDugoutType means none was picked in advance. If the dugout is behind him he
    // gets 4, otherwise a random type.
    if (type < 0) {
        const engine::Transform* t = player.transform();
        float angle = 0;
        const D side = DPlayerFunc::CalcDirection_Narrow_Side(t ? t->forward() : engine::Vector3::forward(),
                                                              a.left, a.behav.endPos - a.feet, angle);
        type = side == D::Back ? 4 : engine::Random::Range(0, 2);
    }
    // The pitcher's type replaces both a preset and a picked one.
    if (player.DefenseRole() == P::ePP_P) type = 5;
    player.AddActAnimation(a.start(), "GoDugOut", "GoDugOutType", type);
    float turnAt = a.start();
    // The turn must wait for the part of the animation where he sets off: 1.5 s for type 4, which
    // starts with the dugout behind him. Types not listed turn at once.
    switch (type) {
        case 0:
        case 1:
        case 3:
        case 5:
            turnAt += DDefine::Fast_Rotation_Time;
            break;
        case 2:
            turnAt += 1;
            break;
        case 4:
            turnAt += 1.5f;
            break;
        default:
            break;
    }
    a.ThrowTurn(turnAt, DDefine::InningEnd_Rotation_Time, a.behav.endPos);
}

}  // namespace

void DActManager::TagAct(const DTagInfo* Info) {
    if (!Info || !Info->Player) return;
    DPlayer& tagger = *Info->Player;
    tagger.ClearRotation(false);
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // Counts the out this tag makes on top of the recorded ones: 2 recorded plus this one is 3,
    // which ends the inning.
    const int outs = (info ? info->outCount : 0) + (Info->TagOut ? 1 : 0);
    // The base the runner was heading for; the record's base is used when there is no runner.
    const MBaseType taggedBase = Info->TargetRunner ? Info->TargetRunner->targetBase : Info->Base;
    engine::Vector3 look{0, 0, 19};
    TAG_END_ACT end = TAG_END_ACT::TurnEnd;
    if (outs > 2) {
        look = Utility::GetDugOutPos(tagger.isHomeTeam());
        end = TAG_END_ACT::InningEnd;
    } else {
        const AfterTag after = LookAfterTag(taggedBase);
        look = after.look;
        if (after.liveRunner) end = TAG_END_ACT::Defense;
    }
    // Each end kind has its variants at consecutive values, picked by the side of the tag: TagType
    // 300 adds 3.
    const int endAct = static_cast<int>(end) + tagger.GetParameter("TagType") / 100;
    tagger.RemoveActAnimation("TagReady");
    tagger.AddActAnimation(Info->Time, "TagAction", "TagEndAct", endAct);
    if (end == TAG_END_ACT::Defense) {
        tagger.AddActRotation(Info->Time + 1, DDefine::Default_Rotation_Time, Info->End_Pos, look, false,
                              false, false);
        // Must be set before the CatchEndAct call, which plays CatchEnd at this time. That call is
        // told not to rotate because the turn to the next runner is already queued above.
        tagger.EndMotionTime = Info->Time + 2;
        tagger.SetParameter("CatchEndType", 1);
        CatchEndAct(&tagger, Info->Time, MBaseType::None, true);
    } else if (end == TAG_END_ACT::InningEnd) {
        tagger.AddActRotation(Info->Time + 1.5f, DDefine::InningEnd_Rotation_Time, Info->End_Pos, look, false,
                              false, false);
    }
}

void DActManager::RunToBaseAct(const DRunToBaseInfo* Info) {
    if (!Info || !Info->Player) return;
    DPlayer& runner = *Info->Player;
    const float start = Info->StartTime;
    const float arrive = Info->Time;
    runner.State = DEFENSE_STATE_TYPE::RunToBase;
    runner.ClearNotStartAct(D_ACT_TYPE::Animation, start);
    runner.ClearNotStartAct(D_ACT_TYPE::Rotation, -1);
    runner.ClearNotStartAct(D_ACT_TYPE::Move, start);
    runner.RemoveStandAndTurn();
    // A nonzero type runs all the way to End_Pos, turns to the mound after a short delay and goes
    // idle; zero steps on the bag and is ready to play on.
    if (Info->MoveType != 0) {
        runner.AddActMove(start + 0.2f, arrive, Info->Start_Pos, Info->End_Pos, true);
        runner.AddActRotation(start, DDefine::Fast_Rotation_Time, Info->Start_Pos, Info->End_Pos, true, false,
                              false);
        runner.AddActAnimation(start, "Run", "RunType", 33);
        runner.AddActRotation(arrive + DDefine::Base_Step_Delay_Time, DDefine::Default_Rotation_Time,
                              Info->End_Pos, kMound, false, true, false);
        runner.AddActAnimation(arrive, "Idle");
        return;
    }
    // He stops just short of the bag and steps on it.
    const engine::Vector3 stop = ShortOf(Info->Start_Pos, Info->End_Pos, 0.5f);
    runner.EndMotionTime = arrive + 0.8f;
    // He may turn 0.25 s after arriving, while the step motion itself lasts until 0.8 s after it.
    runner.CatchDelayEndTime = arrive + 0.25f;
    runner.AddActMove(start + 0.2f, arrive, Info->Start_Pos, stop, true);
    // A run is played only if it fits before the step, which starts 0.45 s ahead of arrival.
    // Starting at 10 and arriving at 10.4, the step is due at 9.95, so he just turns to the base.
    if (start < arrive - 0.45f) {
        const engine::Vector3 feet = runner.GetFootStepPos();
        const int runType = DPlayerFunc::GetDirectionalRunType(&runner, DEFENSE_RUN_TYPE::RunToBase,
                                                               Info->End_Pos, runner.Forward());
        runner.AddActAnimation(start, "Run", "RunType", runType);
        runner.AddActRotation(
            start + AIFunc::GetRunStartRotateDelay(runner.DefenseRole(), runType),
            DDefine::Run_Rotate_Duration, feet,
            DPlayerFunc::GetRotateTarget_ByRunType(runType, feet, Info->End_Pos, runner.isLeftHand()), false,
            false, false);
    } else {
        runner.AddActRotation(start, DDefine::Fast_Rotation_Time, Info->Start_Pos, Info->End_Pos, true, false,
                              false);
    }
    runner.AddActAnimation(arrive - 0.45f, "BaseStep", "BaseStepType", 3);
    runner.SetParameter("CatchEndType", 1);
}

void DActManager::RoundingReadyAct(float fTime, DPlayer* p, const DPlayer* target) {
    if (!p) return;
    // Waits out the turn to the target, so the pose starts once he faces that player; without a
    // target the wait remains.
    p->AddActAnimation(fTime + DDefine::Fast_Rotation_Time, "RoundingReady");
    if (target)
        p->AddActRotation(fTime, DDefine::Fast_Rotation_Time, p->GetFootStepPos(), target->GetFootStepPos(),
                          false, true, false);
}

// Turns one formation behaviour into acts. It does nothing without a player, his model, the
// defence manager or a ball object. Most cases end the old movement, then queue the new move, turn
// and animation from the same start time.
void DActManager::FieldFormationAct(DFieldFormationBehaviour* behav) {
    const BallManager* ballManager = Instance::BALL_MANAGER();
    DPlayer* player = behav ? behav->Player : nullptr;
    ActorObject* model = player ? player->model() : nullptr;
    if (!model || !dManager || !ballManager || !ballManager->ballObject()) return;
    const FormationActs a{*player, *behav, player->GetFootStepPos(), player->isLeftHand()};
    const float start = behav->startTime;
    switch (behav->actionType) {
        case FB::Look_Hit_Ball: {
            player->ClearMovemet();
            player->AddActAnimation(start, "StandUp");
            const BallPhysics* ball = dManager->Ball();
            a.Turn(start, DDefine::Default_Rotation_Time, ball ? Ground(ball->GetImpactPosition(0)) : kHome);
            // Starts when the first turn is over, so the two do not compete for his facing.
            player->AddActStandAndTurn(true, start + DDefine::Default_Rotation_Time);
            break;
        }
        case FB::Look_Hit_Ball_Pitcher:
        case FB::Hustle_LineDrive_Pitcher:
            PitcherReactionActs(a);
            break;
        case FB::Dash_To_Ball:
        case FB::Hustle_To_Ball: {
            player->ClearMovemet();
            a.CoverRun();
            const int runType = a.DirectionalRunType(DEFENSE_RUN_TYPE::Fast);
            player->AddActAnimation(start, "Run", "RunType", runType);
            // The delay and the facing both come from the run type just computed, so they match
            // the Run animation.
            a.ThrowTurn(start + AIFunc::GetRunStartRotateDelay(player->DefenseRole(), runType),
                        DDefine::Run_Rotate_Duration, a.RunRotateTarget(runType));
            break;
        }
        case FB::Stop_Dash_To_Ball:
            player->ClearMovemet();
            player->AddActAnimation(start, "RunStop", "RunStopType", 0);
            break;
        case FB::Cover_To_Base: {
            a.FullClear();
            // With no time left for the run, clearing his old acts is all that happens.
            if (!(start < behav->endTime)) break;
            a.CoverRun();
            // The pitcher gets a run type that fits his direction and a facing to go with it; the
            // others use one fixed run and face the base.
            const bool pitcher = player->DefenseRole() == P::ePP_P;
            const int runType = pitcher ? a.DirectionalRunType(DEFENSE_RUN_TYPE::PitcherFast) : 33;
            a.ThrowTurn(start, DDefine::Fast_Rotation_Time,
                        pitcher ? a.RunRotateTarget(runType) : behav->endPos);
            player->AddActAnimation(start, "Run", "RunType", runType);
            break;
        }
        case FB::Cover_To_Base_Full_Speed:
            a.FullClear();
            player->RemoveActAnimation("RunStop");
            a.WalkMove();
            a.ThrowTurn(start, DDefine::Fast_Rotation_Time, behav->endPos);
            player->AddActAnimation(start, "Run", "RunType", 30);
            break;
        case FB::Approching_Base:
            ApproachBaseActs(a, *behav, *dManager);
            break;
        case FB::Cover_Near_Base:
        case FB::Move_To_Relay:
            a.FullClear();
            a.CoverRun();
            a.ThrowTurn(start, DDefine::Fast_Rotation_Time, behav->endPos);
            player->AddActAnimation(start, "Run", "RunType", 33);
            break;
        case FB::Move_To_Defense_Position:
            // This case differs from Jog_Near_Base just by dropping acts not yet started; the rest
            // is shared.
            a.ClearNotStarted();
            [[fallthrough]];
        case FB::Jog_Near_Base:
            player->ClearMovemet();
            a.WalkMove();
            a.Turn(start, DDefine::Default_Rotation_Time, behav->endPos);
            player->AddActAnimation(start, "Run", "RunType", 10);
            break;
        case FB::Walk_Near_Base: {
            player->ClearMovemet();
            a.WalkMove();
            a.Turn(start, DDefine::Default_Rotation_Time, behav->endPos);
            float stop = start;
            // The last second is kept for stopping. From 10 to 14 he walks, stops at 13 and may
            // turn from 14; from 10 to 10.6 he goes straight into StopWalk at 10.
            if (start <= behav->endTime - 1) {
                stop = behav->endTime - 1;
                player->AddActAnimation(start, "StartWalk");
            }
            player->AddActAnimation(stop, "StopWalk");
            player->AddActStandAndTurn(true, stop + 1);
            break;
        }
        case FB::Near_Base_Ready:
        case FB::Relay_Ready:
            player->ClearMovemet();
            player->RemoveActAnimation("Run");
            player->AddActAnimation(start, "Idle");
            a.ThrowTurn(start, DDefine::Fast_Rotation_Time, Ground(FormationLookPoint(*dManager, *player)));
            break;
        case FB::Base_Ready_Throw:
            BaseReadyThrowActs(a, *behav, *dManager);
            break;
        case FB::Base_Hold_Ready:
            // Applied at once rather than queued, so he faces the mound in the frame the behaviour
            // is set.
            model->LookAt(kMound);
            player->SetReady(0, 0, 100, false);
            break;
        case FB::To_Defense_Position_1B:
            a.ClearNotStarted();
            player->ClearMovemet();
            player->AddActAnimation(start, "DefenseReady", "DefenseReadyType", 101);
            break;
        case FB::Hustle_To_Ball_Action:
            HustleActionActs(a, *dManager);
            break;
        case FB::Ready_Defense_Position:
            player->ClearMovemet();
            player->AddActAnimation(start, "DefenseReady");
            a.ThrowTurn(start, DDefine::Default_Rotation_Time, kHome);
            break;
        case FB::Idle_Stand:
            player->ClearMovemet();
            player->AddActAnimation(start, "StopWalk");
            // The one-second wait lets StopWalk play before he starts to follow with stand turns.
            player->AddActStandAndTurn(true, start + 1);
            break;
        case FB::Go_Dugout:
            GoDugoutActs(a);
            break;
        default:
            break;
    }
}

}  // namespace Zelt::Mechanism
