/*
 * Answers questions about field geometry, player roles, camera targets and the end of a play.
 * Nothing is stored here: fixed points are constants or come from BallUtility, and live data is
 * fetched through Instance on each call. Most lookups accept a missing object and fall back to the
 * origin, false, the largest float or -1. The role tests guard the formation lookup,
 * GetDefaultPosition feeds ResetPosition, and FirstImpact gives both camera functions their
 * starting answer.
 */
#include "match/sim/core/Utility.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/physics/Physics.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/BallUtility.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/core/IDefence.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/DDefine.h"
#include "match/situation/GameInfo.h"
#include "match/situation/HitResult.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/InningType.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DefenseFormationTBL.h"

namespace Zelt::Mechanism {
namespace {

using P = E_PLAYER_POSITION;

// Inclusive at both ends. The role tests below rely on each group of roles having consecutive
// numbers.
bool Between(P p, int first, int last) {
    const int v = static_cast<int>(p);
    return v >= first && v <= last;
}

// The table's rows for None (0) to BaseH (4); any other value has its own answer.
engine::Vector3 HomeOrBase(MBaseType nBase, engine::Vector3 b1, engine::Vector3 b2, engine::Vector3 b3,
                           engine::Vector3 home) {
    switch (nBase) {
        case MBaseType::Base1:
            return b1;
        case MBaseType::Base2:
            return b2;
        case MBaseType::Base3:
            return b3;
        case MBaseType::None:
        case MBaseType::BaseH:
            return home;
        default:
            return {};
    }
}

// Finds the row by the stadium and by the group id held in the defence constants. The result can
// be null, so callers must test it.
const FormationData* DefaultFormation() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return nullptr;
    const int group =
        static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::Default_Formation_ID));
    return DefenseFormationTBL::GetFormationData_ByGroupTID(info->stadiumTID, group);
}

// The first landing point and time of the defence's ball, on the ground; false without one.
bool FirstImpact(engine::Vector3& tPos, float& FollowTime) {
    // Zeroed first, so the camera functions hand back zeros when there is no ball. A true result
    // also proves that Instance::DEFENCE() is not null, which both callers rely on when they use
    // it untested.
    tPos = {};
    FollowTime = 0;
    const IDefence* defense = Instance::DEFENCE();
    const BallPhysics* ball = defense ? defense->Ball() : nullptr;
    if (!ball) return false;
    tPos = ball->GetImpactPosition(0);
    FollowTime = ball->GetImpactTime(0);
    tPos.y = 0;
    return true;
}

}  // namespace

engine::Vector3 Utility::MoundPos() { return {0.0f, 0.0f, DDefine::Mound_Dist}; }

engine::Vector3 Utility::GetBasePos(MBaseType nBase) { return BallUtility::GetBasePos(nBase); }

engine::Vector3 Utility::GetBaseRunPos(MBaseType nBase) {
    return nBase == MBaseType::Base1 ? engine::Vector3{19.58f, 0.0f, 19.36f} : GetBasePos(nBase);
}

engine::Vector3 Utility::GetBaseNearPos(MBaseType nBase) {
    return HomeOrBase(nBase, {18, 0, 20}, {0, 0, 37}, {-18, 0, 20}, {0, 0, 1.5f});
}

engine::Vector3 Utility::GetBaseClearPos(MBaseType nBase) {
    return HomeOrBase(nBase, {16, 0, 20}, {0, 0, 36}, {-16, 0, 20}, {0, 0, 2});
}

engine::Vector3 Utility::GetDugOutPos(bool bHome) {
    return Is1BDugOut(bHome) ? engine::Vector3{22.0f, 0.3f, -3.0f} : engine::Vector3{-22.0f, 0.3f, -3.0f};
}

engine::Vector3 Utility::GetDefaultPosition(E_PLAYER_POSITION ePosition, bool bLeft) {
    switch (ePosition) {
        case P::ePP_BATTER:
            // bLeft matters for the batter alone: a left-hander stands on the +x side of the
            // plate.
            return {bLeft ? 0.75f : -0.75f, 0.0f, 0.0f};
        case P::ePP_RUNNER_1B:
            return GetBasePos(MBaseType::Base1);
        case P::ePP_RUNNER_2B:
            return GetBasePos(MBaseType::Base2);
        case P::ePP_RUNNER_3B:
            return GetBasePos(MBaseType::Base3);
        case P::ePP_JUDGE_H:
            return {0.0f, 0.0f, -2.6f};
        case P::ePP_JUDGE_1B:
            return {23.5f, 0.0f, 20.5f};
        case P::ePP_JUDGE_2B:
            return {6.0f, 0.0f, 42.0f};
        case P::ePP_JUDGE_3B:
            return {-23.5f, 0.0f, 20.5f};
        case P::ePP_COACH_1B:
            return {20.0f, 0.0f, 15.0f};
        case P::ePP_COACH_3B:
            return {-20.0f, 0.0f, 15.0f};
        default:
            break;
    }
    // Keeps the index below in range; a role that is neither listed above nor a fielder gets the
    // origin.
    if (!IsDefenser(ePosition)) return {};
    const FormationData* formation = DefaultFormation();
    if (!formation) return {};
    // Roles count from 1 and the array from 0, so role 9 reads position[8].
    engine::Vector3 pos = formation->position[static_cast<int>(ePosition) - 1];
    if (ePosition == P::ePP_P) pos.y = 0.23f;
    return pos;
}

bool Utility::Is1BDugOut(bool isHomeTeam) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // One comparison serves both teams: with the home dugout on the first-base side it is true for
    // the home team and false for the visitors, otherwise the reverse. Without match info it is
    // false for either team.
    return info && isHomeTeam == info->isHomeDugOut1B;
}

void Utility::ResetPosition(Actor* actor) {
    if (!actor || !actor->model) return;
    ActorObject& model = *actor->model;
    const P role = actor->playerRole;
    // Fielders are only turned here; their position stays as it is.
    if (IsDefenser(role)) {
        model.LookAt(GetBasePos(MBaseType::BaseH));
        return;
    }
    MBaseType behind;
    switch (role) {
        case P::ePP_BATTER:
            model.SetPosition(GetDefaultPosition(role, actor->isLeftHand), false);
            // The point lies far up the +z axis, so from 0.75 m beside the plate the batter looks
            // less than half a degree off straight ahead.
            model.LookAt({0.0f, 0.0f, 100.0f});
            return;
        case P::ePP_RUNNER_1B:
            behind = MBaseType::BaseH;
            break;
        case P::ePP_RUNNER_2B:
            behind = MBaseType::Base1;
            break;
        case P::ePP_RUNNER_3B:
            behind = MBaseType::Base2;
            break;
        default:
            // Umpires, coaches and other roles keep both their position and their facing.
            return;
    }
    model.SetPosition(GetDefaultPosition(role, actor->isLeftHand), false);
    model.LookAt(GetBasePos(behind));
}

engine::Vector3 Utility::GetActorPos(E_PLAYER_POSITION position) {
    const Actor* actor = Instance::GetActor(position);
    // A missing actor or model gives the origin, which is also home plate, so a caller that must
    // tell them apart has to check the actor itself.
    return actor && actor->model ? actor->model->GetPosition() : engine::Vector3{};
}

void Utility::SetLookAt(engine::GameObject* model, engine::Vector3 target) {
    if (!model) return;
    engine::Transform* t = model->transform();
    // The target is taken at the object's own height, so it turns without tilting up or down.
    t->LookAt({target.x, t->position().y, target.z});
}

bool Utility::IsInFielder(E_PLAYER_POSITION p) { return Between(p, 1, 6); }
bool Utility::IsOutFielder(E_PLAYER_POSITION p) { return Between(p, 7, 9); }
bool Utility::IsDefenser(E_PLAYER_POSITION p) { return Between(p, 1, 9); }
bool Utility::IsRunner(E_PLAYER_POSITION p) { return Between(p, 11, 13); }
bool Utility::IsJudge(E_PLAYER_POSITION p) { return Between(p, 14, 17); }
bool Utility::IsCoach(E_PLAYER_POSITION p) { return Between(p, 18, 19); }

bool Utility::IsFloor(engine::Vector3 startPos, engine::Vector3 pos, engine::Vector3& collisionPos) {
    return BallUtility::IsFloor(startPos, pos, collisionPos);
}

bool Utility::IsFloor(engine::Vector3 pos, engine::Vector3& collisionPos) {
    return BallUtility::IsFloor(pos, collisionPos);
}

bool Utility::IsFloor(engine::Vector3 pos) { return BallUtility::IsFloor(pos); }

engine::Vector3 Utility::ExtendVector(engine::Vector3 from, engine::Vector3 to, float fExtendDist) {
    // Heights are dropped before the direction is taken, so a height difference cannot shorten the
    // ground step. From (0, 0, 0) to (3, 0, 4) with 5 more, the direction is (0.6, 0, 0.8) and the
    // result (6, 0, 8).
    const engine::Vector3 groundTo{to.x, 0.0f, to.z};
    const engine::Vector3 dir = (groundTo - engine::Vector3{from.x, 0.0f, from.z}).normalized();
    return groundTo + dir * fExtendDist;
}

bool Utility::Move_PlayerPos_Check_Outside(engine::Vector3 beforePos, engine::Vector3 pos) {
    return !IsFloor(ExtendVector(beforePos, pos, DDefine::Out_Side_Check_Range));
}

engine::Vector3 Utility::GetLineCrossPoint(engine::Vector3 pPos, engine::Vector3 ballStart,
                                           engine::Vector3 ballEnd) {
    const float dx = ballEnd.x - ballStart.x;
    // A line with constant x has no finite slope, and the division below would fail; its nearest
    // point simply takes z from pPos.
    if (dx == 0.0f) return {ballStart.x, 0.0f, pPos.z};
    const float b = (ballEnd.z - ballStart.z) / dx;
    // Solves the line z = start.z + b(x - start.x) together with the condition that the way to
    // pPos is at right angles to it. For a ball from (0, 0, 0) to (10, 0, 10) and pPos (4, 0, 0),
    // b is 1, x is 4 / 2 = 2 and the foot is (2, 0, 2). The line is not cut off at its ends, so
    // the foot may lie before ballStart or beyond ballEnd.
    const float x = (b * b * ballStart.x + b * pPos.z + pPos.x - b * ballStart.z) / (b * b + 1.0f);
    return {x, 0.0f, ballStart.z + b * (x - ballStart.x)};
}

void Utility::CalcHitBallCam(engine::Vector3& tPos, float& FollowTime) {
    // The landing point is already in the outputs, so each return below keeps it as the answer.
    if (!FirstImpact(tPos, FollowTime)) return;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const std::optional<IDefence::PlannedCatch> plan = Instance::DEFENCE()->HitCatch();
    if (!info || !plan || info->hitResult == HitResult::Homerun || info->hitResult == HitResult::GroundDouble)
        return;
    // A set-up that planned no catch has no time to follow.
    constexpr float never = std::numeric_limits<float>::max();
    if (plan->time == never || plan->moveEndTime == never) return;
    tPos = plan->position;
    tPos.y = 0;
    // The camera time lies halfway between the two planned times: 3 s and 4 s give 3.5 s.
    FollowTime = (plan->time + plan->moveEndTime) * 0.5f;
}

void Utility::CalcWildPitchCam(engine::Vector3& tPos, float& FollowTime) {
    if (!FirstImpact(tPos, FollowTime)) return;
    const std::optional<IDefence::PlannedCatch> pickup = Instance::DEFENCE()->LooseBallCatch();
    // Without a planned pick-up the camera keeps the landing point and time.
    if (!pickup) return;
    tPos = pickup->position;
    tPos.y = 0;
    FollowTime = pickup->time;
}

engine::Vector3 Utility::GetPosForCam() {
    const IDefence* defense = Instance::DEFENCE();
    return defense ? defense->GetBallPos_For_Camera() : engine::Vector3{};
}

bool Utility::IsWorkOff(bool IsAddHomeRunnerScore) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // Extra innings count too, but only in their bottom half.
    if (!info || info->inning < 9 || info->inningType != InningType::Bottom) return false;
    const ::Match::GameInfo* game = ::Match::GameInfo::Current();
    int home = game ? game->homeScore() : 0;
    if (IsAddHomeRunnerScore) home += AIFunc::GetRunnerCount(RunnerCountType::score);
    // The lead must be strict, so a tie is no walk-off. At 3 home and 4 away, two counted runs
    // give 5 and the answer is true. Without GameInfo both scores count as zero.
    return (game ? game->awayScore() : 0) < home;
}

bool Utility::IsEnableTurnEnd() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (info) {
        const HitResult r = info->hitResult;
        // A third out, a hit batter and these results end the play at once, without asking the
        // runners or the defence.
        if (info->outCount > 2 || info->isHitByPitch || r == HitResult::Foul || r == HitResult::BuntOut ||
            r == HitResult::Homerun || r == HitResult::GroundDouble)
            return true;
    }
    if (!AIFunc::IsRunnerTurnEnd()) return false;
    const IDefence* defense = Instance::DEFENCE();
    // The defence can hold the play open only when this client controls it; otherwise finished
    // runners are enough.
    return !(defense && defense->IsMyClientControl() && !defense->IsEnableTurnEnd());
}

float Utility::GetDefenseExpectTimeFromNow(int Base, bool bRunnerForce) {
    const IDefence* defense = Instance::DEFENCE();
    if (!defense) return std::numeric_limits<float>::max();
    return defense->GetExpectTimeFromNow(Base, bRunnerForce);
}

float Utility::CalcDistance_ReachTime(engine::Vector3 start, engine::Vector3 end, float speed) {
    // Written as a negated test so that a NaN speed also gives the largest float.
    if (!(speed > 0.0f)) return std::numeric_limits<float>::max();
    return engine::Vector3::Distance(start, end) / speed;
}

float Utility::GetPlayerAnimationPlayTime(E_PLAYER_POSITION position, std::string_view aniclip) {
    const Actor* actor = Instance::GetActor(position);
    const auto* override = actor && actor->actorAnim ? actor->actorAnim->animOverrideCtrl().get() : nullptr;
    if (!override) return -1.0f;
    // The exact slot is tried first. The search after it accepts a partial name, so a short
    // aniclip can match several clips and the controller's order decides which one counts.
    if (auto clip = override->GetClip(aniclip)) return clip->length();
    for (const auto& clip : override->animationClips())
        if (clip && clip->name().find(aniclip) != std::string::npos) return clip->length();
    return -1.0f;
}

float Utility::Ratio(float min, float max, float value) {
    // Avoids dividing by zero when the range is empty.
    if (min == max) return value >= min ? 1.0f : 0.0f;
    // Ratio(10, 20, 15) is 0.5 and a value of 25 clamps to 1. A reversed range falls instead of
    // rising: Ratio(20, 10, 20) is 0 and Ratio(20, 10, 10) is 1.
    return engine::Mathf::Clamp01((value - min) / (max - min));
}

bool Utility::CheckRandomPer100(float fValue) {
    // Without this test a draw of exactly 0 would pass for a zero chance. A negative value needs
    // no test, since no draw lies below 0.
    if (fValue == 0.0f) return false;
    return engine::Random::Range(0.0f, 100.0f) <= fValue;
}

}  // namespace Zelt::Mechanism
