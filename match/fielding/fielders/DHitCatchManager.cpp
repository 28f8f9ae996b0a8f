/*
 * Turns a batted ball into a single chosen catch, held in Info. OnHit cuts the ball's path into
 * low stretches, has the fielders search them for their catches, picks one, may swap it for a
 * catch at safe speed, and completes the copy. Setup_By_Network fills the same state from received
 * values without a search. The stretches must be parsed before the searches, and SafeCatchCheck
 * reads them again. SetupDone is raised only once a catch has been set up, and the running-catch
 * and move-vector queries depend on it.
 */
#include "match/fielding/fielders/DHitCatchManager.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "match/ball/BallBounceItem.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchFunc.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Option.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/situation/DDefine.h"
#include "match/situation/InfoContainer.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/E_PLAYER_POSITION.h"

namespace Zelt::Mechanism {

namespace {

using P = E_PLAYER_POSITION;
using F = Option::Flag;

// Without an Option instance every flag reads as off.
bool Flag(F flag) {
    const Option* option = Instance::OPTION();
    return option && option->GetFlag(flag);
}

// Home is the origin; height is dropped, so a high ball measures the same as one on the ground
// below it.
float DistanceFromHome(engine::Vector3 p) { return engine::Vector3(p.x, 0, p.z).magnitude(); }

// Needs a record with a player, since it dereferences him without a check.
bool FarInfieldCatch(const DHitCatchInfo& info) {
    return info.Player->isInfielder() && DistanceFromHome(info.Position) > DDefine::Infielder_Catch_Max_Dist;
}

}  // namespace

DHitCatchManager::DHitCatchManager(DefenseManager* cm) : dManager(cm) {
    // Ten arcs give at most twenty stretches; the decision then allocates nothing per ball.
    catchableBoundBallList.reserve(20);
    // One entry for each of the nine roles.
    candidates.reserve(9);
}

void DHitCatchManager::Reset() {
    SetupDone = PlayDone = false;
    Info.reset();
}

// When no catch is chosen, Info stays empty and SetupDone stays false.
void DHitCatchManager::OnHit(const BallPhysics& ball) {
    SetupDone = PlayDone = false;
    Info.reset();
    Parse_Ball_Catchable_Range(ball);
    candidates.clear();
    for (int role = 1; role <= 9; ++role) {
        DPlayer* fielder = dManager->GetDPlayer(static_cast<P>(role));
        if (!fielder) continue;
        // The options that follow override the dynamic and tough flags, and their order decides
        // which one wins.
        fielder->SetToughDynamicCatchChance();
        if (Flag(F::Always_Dynamic_Catch))
            fielder->DynamicCatch = true;
        else if (Flag(F::Disable_Dynamic_Catch))
            fielder->DynamicCatch = false;
        if (Flag(F::Always_Tough_Catch))
            fielder->ToughCatch = true;
        else if (Flag(F::Disable_Tough_Catch))
            fielder->ToughCatch = false;
        // With safe and one other kind disabled, the remaining kind is forced on. If all three are
        // disabled, both flags end up set and the zone below becomes DynamicSpeed.
        if (Flag(F::Disable_Safe_Catch) && Flag(F::Disable_Dynamic_Catch)) fielder->ToughCatch = true;
        if (Flag(F::Disable_Safe_Catch) && Flag(F::Disable_Tough_Catch)) fielder->DynamicCatch = true;
        // Comes last so that it beats all the options above.
        if (Flag(F::Always_Safe_Catch)) fielder->ToughCatch = fielder->DynamicCatch = false;
        // Dynamic wins when both flags are set.
        HIT_CATCH_SPEED_TYPE zone = fielder->DynamicCatch ? HIT_CATCH_SPEED_TYPE::DynamicSpeed
                                    : fielder->ToughCatch ? HIT_CATCH_SPEED_TYPE::ToughSpeed
                                                          : HIT_CATCH_SPEED_TYPE::SafeSpeed;
        // Each role has its own slot, so the pointers gathered in candidates stay distinct while
        // the choice is made.
        DHitCatchInfo& record = candidateRecords[role - 1];
        DHitCatchFunc::Calc_Best_Reach_Time(ball, *fielder, catchableBoundBallList, zone, record);
        candidates.push_back(&record);
    }
    // The result points into candidateRecords or safeRecord, which later searches overwrite; that
    // is why Info takes a copy.
    const DHitCatchInfo* chosen = SafeCatchCheck(Decide_Catch(candidates), ball);
    if (!chosen) return;
    Info = *chosen;
    Info->SetupDetail(ball);
    SetupDone = true;
    // Runs after SetupDetail because it reads the move type that the motion choice sets.
    CheckPlayerFenceHit();
    MoveEndTime = Info->Time;
}

// Rebuilds the list of stretches where the ball is low enough to catch. An arc that climbs past
// the catchable height gives two, one rising and one falling; an arc that stays below it gives
// one.
void DHitCatchManager::Parse_Ball_Catchable_Range(const BallPhysics& ball) {
    catchableBoundBallList.clear();
    for (int i = 0; i < 10; ++i) {
        const BallBounceItem* arc = ball.GetBallBounceItem(i);
        if (!arc || !arc->IsUsed || std::isnan(arc->GetStartPos().y)) continue;
        float s1 = 0, e1 = 0, s2 = 0, e2 = 0;
        if (!arc->GetCatchableRange(DDefine::CatchableBoundBall_Height, s1, e1, s2, e2)) continue;
        // The ranges count from the arc's own start, so its start time is added. For an arc
        // starting at 2.0 s, ranges 0 to 0.3 and 0.9 to 1.2 become UP 2.0 to 2.3 and DOWN 2.9 to
        // 3.2.
        float t0 = arc->GetStartTime();
        auto add = [&](float a, float b, BOUNDBALL_LINE_TYPE type) {
            catchableBoundBallList.emplace_back(t0 + a, t0 + b, arc->CalcPosition(a), arc->CalcPosition(b), i,
                                                type);
        };
        // Equal starts mean there is no separate rising part, and the second range alone is stored
        // as FULL.
        if (s1 < s2) add(s1, e1, BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_UP);
        add(s2, e2,
            s2 <= s1 ? BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_FULL
                     : BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_DOWN);
    }
}

// Any catch in flight that passes the second loop beats all ground catches. Otherwise the earliest
// ground catch wins, unless the first or third baseman holds it and gives way to a teammate.
// Returns null when no record qualifies.
const DHitCatchInfo* DHitCatchManager::Decide_Catch(const std::vector<const DHitCatchInfo*>& records) const {
    const DHitCatchInfo* candidate = nullptr;
    int flyCount = 0;
    for (const DHitCatchInfo* record : records) {
        if (!record || !record->Player) continue;
        if (record->IsFly) ++flyCount;
        // Too deep for an infielder on the ground, so he is no candidate, even if nobody else is.
        if (!record->IsFly && FarInfieldCatch(*record)) continue;
        // Strictly earlier, so on a tie the record listed first stays.
        if (!candidate || record->Time < candidate->Time) candidate = record;
    }
    // A catch in flight goes to the fielder with the shortest run; an outfielder takes it over an
    // infielder who would have to go far out.
    const DHitCatchInfo* fly = nullptr;
    float bestRun = std::numeric_limits<float>::max();
    for (const DHitCatchInfo* record : records) {
        if (!record || !record->IsFly || !record->Player) continue;
        // The pitcher leaves a fly to the others and takes it only when his is the sole one.
        if (flyCount > 1 && record->Player->DefenseRole() == P::ePP_P) continue;
        float d = engine::Vector3::Distance(record->Position, record->Player->GetFootStepPos());
        // The takeover ignores distance: if the shortstop would run 20 m to a far spot and the
        // left fielder 25 m, the left fielder gets it. bestRun then rises to 25, so a center
        // fielder at 24 m can still win.
        if (d < bestRun || (fly && FarInfieldCatch(*fly) && !record->Player->isInfielder())) {
            fly = record;
            bestRun = d;
        }
    }
    if (fly) return fly;
    if (!candidate) return nullptr;

    const InfoContainer* info = Instance::INFO_CONTAINER();
    // Without match info lr is 0, which meets both the test below 30 and the one below 15.
    const float lr = info ? info->LRValue : 0.0f;
    // The first baseman gives way with two outs, with no live runner, or when lr lies strictly
    // between -30 and 30.
    if (candidate->Player->DefenseRole() == P::ePP_1B &&
        ((info && info->outCount == 2) || AIFunc::GetRunnerCount(RunnerCountType::alive) <= 0 ||
         std::fabs(lr) < 30)) {
        const DHitCatchInfo* yield = nullptr;
        // Both calls share yield, so the pitcher replaces the second baseman only with an earlier
        // time: 2.1 s beats 2.4 s. Neither time is compared with the first baseman's own.
        auto consider = [&](P role, float limit) {
            for (const DHitCatchInfo* record : records)
                if (record && record->Player && record->Player->DefenseRole() == role &&
                    (record->Time < limit || lr < 15) && (!yield || record->Time < yield->Time))
                    yield = record;
        };
        consider(P::ePP_2B, DDefine::Yield1BTo2BTime);
        consider(P::ePP_P, DDefine::Yield1BToPTime);
        if (yield) return yield;
    }
    // With a runner on second or third, the shortstop takes the ball if he is less than half a
    // second later: against 1.8 s, his 2.2 s is enough and 2.3 s is not.
    if (candidate->Player->DefenseRole() == P::ePP_3B &&
        (Instance::GetRunner(P::ePP_RUNNER_2B) || Instance::GetRunner(P::ePP_RUNNER_3B))) {
        for (const DHitCatchInfo* record : records)
            if (record && record->Player && record->Player->DefenseRole() == P::ePP_SS &&
                record->Time < candidate->Time + 0.5f)
                return record;
    }
    return candidate;
}

// Tries the same fielder again at safe speed and returns that catch if it stays close to the
// chosen one; otherwise info comes back unchanged. A returned safe catch lives in safeRecord until
// the next search there.
const DHitCatchInfo* DHitCatchManager::SafeCatchCheck(const DHitCatchInfo* info, const BallPhysics& ball) {
    if (Flag(F::Disable_Safe_Catch) && !Flag(F::Always_Safe_Catch)) return info;
    if (!info || !info->Player || info->IsLinedrive || info->IsFencePlay ||
        info->CatchSpeedType == HIT_CATCH_SPEED_TYPE::SafeSpeed)
        return info;
    DHitCatchFunc::Calc_Best_Reach_Time(ball, *info->Player, catchableBoundBallList,
                                        HIT_CATCH_SPEED_TYPE::SafeSpeed, safeRecord);
    const DHitCatchInfo& safe = safeRecord;
    // The swap may not turn a catch in flight into a ground catch, or the reverse.
    if (safe.IsFly != info->IsFly) return info;
    // Heights are in centimetres, so this turns down a fly taken practically at the ground.
    if (safe.IsFly && info->IsFly && safe.Height < 1) return info;
    float safeFromHome = DistanceFromHome(safe.Position);
    // An infielder's safe catch must lie between the mound distance and his maximum depth.
    if (info->Player->isInfielder() &&
        (safeFromHome > DDefine::Infielder_Catch_Max_Dist || safeFromHome < DDefine::Mound_Dist))
        return info;
    if (engine::Vector3::Distance(safe.Position, info->Position) > DDefine::Safe_Catch_Distance_Diff)
        return info;
    // Only a delay counts against the safe catch; an earlier one gives a negative difference and
    // passes.
    if (safe.Time - info->Time > DDefine::Safe_Catch_Time_Diff) return info;
    // Flies and outfielders take the safe catch outright, while an infielder's ground ball is left
    // to a random draw.
    if (safe.IsFly || !info->Player->isInfielder()) return &safeRecord;
    return engine::Random::Range(0.0f, 1.0f) < DDefine::Ground_Ball_Safe_Catch_Infielder_Random ? &safeRecord
                                                                                                : info;
}

// Lets an infielder other than the catcher wait for a ground ball at his own depth instead of
// meeting it earlier. The record is changed in place, and the same pointer is returned either way.
DHitCatchInfo* DHitCatchManager::WaitCatchCheck(DHitCatchInfo* info, const BallPhysics& ball) const {
    if (!info || !info->Player || info->IsLinedrive || info->IsFencePlay || info->IsFly) return info;
    DPlayer& player = *info->Player;
    if (!player.isInfielder() || player.DefenseRole() == P::ePP_C) return info;
    float limit = DDefine::WaitCatchCheckMaxTime;
    // With nobody on, the general limit holds. A runner on first brings in the double-play limit,
    // and with other runners he waits only at two outs.
    if (AIFunc::GetRunnerCount(RunnerCountType::alive) > 0) {
        if (Instance::GetRunner(P::ePP_RUNNER_1B))
            limit = DDefine::WaitCatchCheckMaxTime_DoublePlay;
        else if (const InfoContainer* situation = Instance::INFO_CONTAINER();
                 !situation || situation->outCount != 2)
            return info;
    }
    float t = ball.GetZPosTime(DistanceFromHome(player.GetFootStepPos()));
    engine::Vector3 p = ball.GetPosition(t);
    // The wait must fit the limit, come later than the present catch and find the ball under 1 m.
    // Written as a negation, the test also rejects a NaN time.
    if (!(t <= limit && t > info->Time && p.y < 1)) return info;
    // He needs more than 0.4 s to spare: if he can be there at 1.5 s, the ball must come after 1.9
    // s.
    if (t > player.Catch_Reach_Time({p.x, 0, p.z}, HIT_CATCH_SPEED_TYPE::DynamicSpeed) + 0.4f) {
        info->CatchSpeedType = HIT_CATCH_SPEED_TYPE::SafeSpeed;
        // The height goes from metres to centimetres, so 0.35 becomes 35.
        info->Setup(&player, info->IsFly, p, t, p.y * 100);
        info->CalcBallSpeed(ball.GetPosition(0), p, t);
        info->MoveType = HIT_CATCH_MOVE_TYPE::GROUND_ARRIVE_AND_WAIT;
        // With a motion set here, SetupDetail skips its own choice and keeps this move type.
        info->MotionInfo = DHitCatchMotionInfoTBL::GetData(10101);
    }
    return info;
}

// Marks a catch whose run leads into the fence. Only the two ball-reach-time moves, more than 90 m
// from home and outside a fence play, are tested.
void DHitCatchManager::CheckPlayerFenceHit() {
    if (!Info || !Info->Player) return;
    HIT_CATCH_MOVE_TYPE move = Info->MoveType;
    if ((move != HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME &&
         move != HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME_2STEP) ||
        Info->IsFencePlay || DistanceFromHome(Info->Position) <= 90)
        return;
    // The ray runs 0.2 m above his feet rather than along the ground itself.
    engine::Vector3 from = Info->Player->GetFootStepPos() + engine::Vector3(0, 0.2f, 0);
    engine::Vector3 to{Info->Position.x, 0.2f, Info->Position.z};
    engine::RaycastHit hit;
    // Reaches 3 m past the catch point, so a fence just behind it counts too: a 12 m run casts 15
    // m.
    float length = engine::Vector3::Distance(from, to) + 3;
    if (engine::Physics::Raycast(from, to - from, hit, length, engine::LayerMask::GetMask({"VisCollision"})))
        Info->IsPlayerFenceHit = true;
}

// Rebuilds a catch from received values. An unknown role leaves Info empty and SetupDone false.
void DHitCatchManager::Setup_By_Network(uint8_t hitBallCatchType, uint8_t defenseRole, uint8_t catchType,
                                        uint8_t catchSpeedType, uint8_t Dir, uint8_t MoveType, bool IsFly,
                                        bool IsFencePlay, float posX, float posZ, float Height, float Time,
                                        float CatchAngle, float BallSpeed, float AverageSpeedOfPlayer,
                                        float RemainTimeWithBestSpeed, int MotionParameter) {
    SetupDone = PlayDone = false;
    Info.reset();
    DPlayer* player = dManager->GetDPlayer(static_cast<P>(defenseRole));
    if (!player) return;
    if (InfoContainer* info = Instance::INFO_CONTAINER())
        info->SetHitBallCatchType(static_cast<HITBALL_CATCH_TYPE>(hitBallCatchType));
    // A fresh record, so the fields that are not sent keep their initial values.
    DHitCatchInfo& record = Info.emplace();
    // The start point is not sent; it is read from the local player's present position.
    record.Setup(player, IsFly, {posX, 0, posZ}, Time, Height);
    record.Type = static_cast<DEFENSE_HIT_CATCH_TYPE>(catchType);
    record.CatchSpeedType = static_cast<HIT_CATCH_SPEED_TYPE>(catchSpeedType);
    record.Dir = static_cast<DEFENSE_DIRECTION>(Dir);
    record.MoveType = static_cast<HIT_CATCH_MOVE_TYPE>(MoveType);
    record.IsFencePlay = IsFencePlay;
    record.CatchAngle = CatchAngle;
    record.BallSpeed = BallSpeed;
    record.AverageSpeedOfPlayer = AverageSpeedOfPlayer;
    record.RemainTimeWithBestSpeed = RemainTimeWithBestSpeed;
    record.MotionInfo = DHitCatchMotionInfoTBL::GetData(MotionParameter);
    // An unknown motion number falls back to kDefaultMotion, not to the kFallbackMotion that
    // SetupDetail uses.
    if (!record.MotionInfo) {
        record.MoveType = HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
        record.MotionInfo = DHitCatchMotionInfoTBL::GetData(DHitCatchFunc::kDefaultMotion);
    }
    player->State = DEFENSE_STATE_TYPE::HitCatch;
    if (const DHitCatchMotionInfo* motion = record.MotionInfo) {
        // Motion times count from the catch: one at 2.0 s with a 0.3 s delay frees him at 2.3 s.
        player->CatchDelayEndTime = Time + motion->DelayTime;
        player->EndMotionTime = Time + motion->CommonEndMotionTime;
        // The line-drive flag is not sent either, so it is derived from the motion's own move
        // type, not from the one received.
        auto moveType = static_cast<HIT_CATCH_MOVE_TYPE>(motion->MoveType);
        record.IsLinedrive = moveType == HIT_CATCH_MOVE_TYPE::LINEDRIVE_MOVE ||
                             moveType == HIT_CATCH_MOVE_TYPE::LINEDRIVE_NO_MOVE;
    }
    // Needs the position, move type and fence-play flag filled in above.
    CheckPlayerFenceHit();
    MoveEndTime = Time;
    SetupDone = true;
}

E_PLAYER_POSITION DHitCatchManager::CatchPlayerRole() const {
    return Info && Info->Player ? Info->Player->DefenseRole() : P::ePP_NONE;
}

bool DHitCatchManager::InfieldCatch() const {
    if (!Info) return false;
    P role = CatchPlayerRole();
    // The pitcher and catcher count as infield, since only the three outfield roles are ruled out.
    return role != P::ePP_LF && role != P::ePP_CF && role != P::ePP_RF;
}

bool DHitCatchManager::IsOnRunningCatch() const {
    // Already true before the ball arrives, and stays so until the running delay after the catch
    // has passed.
    return SetupDone && Info && Info->MotionInfo && Info->MotionInfo->RunMotion == 1 &&
           dManager->CurTime() < Info->Time + DDefine::Running_Catch_Delay;
}

// Unit direction of the run from start to catch point, or zero while no catch is set up.
engine::Vector3 DHitCatchManager::GetMoveVector() const {
    if (!SetupDone || !Info) return engine::Vector3::zero();
    return (Info->Position - Info->StartPos).normalized();
}

}  // namespace Zelt::Mechanism
