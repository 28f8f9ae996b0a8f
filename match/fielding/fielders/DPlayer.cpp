#include "match/fielding/fielders/DPlayer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/acts/DActAnimation.h"
#include "match/fielding/acts/DActCatchWalk.h"
#include "match/fielding/acts/DActHeadLook.h"
#include "match/fielding/acts/DActMove.h"
#include "match/fielding/acts/DActParameter.h"
#include "match/fielding/acts/DActRotation.h"
#include "match/fielding/acts/DActRotationToBall.h"
#include "match/fielding/acts/DActStandTurn.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/Utility.h"

namespace Zelt::Mechanism {

namespace {

// Every fielding role's actor decides as a DPlayer.
[[maybe_unused]] const bool kFielderMaker =
    (IFielder::SetMaker([]() -> std::unique_ptr<IFielder> { return std::make_unique<DPlayer>(); }), true);

float ZoneSpeed(float startSpeed, float topSpeed, float fraction) {
    return engine::Mathf::Lerp(startSpeed, topSpeed, fraction);
}

engine::Vector3 Ground(engine::Vector3 p) { return {p.x, 0, p.z}; }

// Seconds to run d at speed v; no run takes no time, whatever the speed.
float RunTime(float d, float v) { return d > 0 ? d / v : 0.0f; }

template <typename T>
T* As(const DActPool::Ptr& act, D_ACT_TYPE type) {
    return act->type == type ? static_cast<T*>(act.get()) : nullptr;
}

// At most how much a transform's local rotation and scale lengthen a vector: q * v adds w t + u x t to
// v, with t = 2 u x v, so it is no longer than |v| (1 + 2 |u| (|w| + |u|)) whatever q is; the sum of
// the magnitudes of u bounds |u|.
float Stretch(const engine::Transform& t) {
    const engine::Quaternion q = t.localRotation();
    const engine::Vector3 s = t.localScale();
    const float u = std::fabs(q.x) + std::fabs(q.y) + std::fabs(q.z);
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return (1 + 2 * u * (std::fabs(q.w) + u)) * scale;
}

// Whether the standing point below a root without a parent is farther from the mound than its radius,
// told from the root's position and how far the rig's offsets can reach from it (reach), without
// working out the point itself. False when it cannot be told so: the margin covers the rounding of the bound
// and of the point's own derivation many times over; a value that is not finite fails it.
[[gnu::always_inline]] inline bool ClearlyOffMound(const engine::Transform& root, float reach) {
    if (root.parent()) return false;
    const float d = DPlayerFunc::Distance(root.position(), Utility::MoundPos());
    return d - reach > DDefine::Mound_Radius + 0.01f + 1e-5f * (d + reach + DDefine::Mound_Dist);
}

}  // namespace

DPlayer::DPlayer() = default;
DPlayer::~DPlayer() = default;

// --- set-up and queries

void DPlayer::SetPlayer(Actor* player) {
    actor = player;
    SetupDefenseSpeed();
    SetupDefenseThrow();
    SetupCatcherStat();
}

void DPlayer::SetupDefenseSpeed() {
    if (!actor) return;
    using A = ActorAttributeType;
    const ActorAttribute& a = actor->actorAttrib;
    Safe_Zone_Speed = a.GetAttrib(A::Safe_Zone_Speed);
    Safe_Zone_Start_Speed = a.GetAttrib(A::Safe_Zone_Start_Speed);
    Tough_Zone_Speed = a.GetAttrib(A::Tough_Zone_Speed);
    Tough_Zone_Start_Speed = a.GetAttrib(A::Tough_Zone_Start_Speed);
    Dynamic_Zone_Speed = a.GetAttrib(A::Dynamic_Zone_Speed);
    Dynamic_Zone_Start_Speed = a.GetAttrib(A::Dynamic_Zone_Start_Speed);
    Full_Speed_Reach_Dist = a.GetAttrib(A::Full_Speed_Reach_Dist);
    Tough_Zone_Chance = a.GetAttrib(A::Tough_Zone_Chance);
    Dynamic_Zone_Chance = a.GetAttrib(A::Dynamic_Zone_Chance);
    Linedrive_Chance = a.GetAttrib(A::Linedrive_Chance);
    Fence_Play_Delay = a.GetAttrib(A::Fence_Play_Delay);
}

void DPlayer::SetupDefenseThrow() {
    if (!actor) return;
    using A = ActorAttributeType;
    const ActorAttribute& a = actor->actorAttrib;
    Base_Throw_Speed_KPH = a.GetAttrib(A::Base_Throw_Speed_KPH);
    Base_Throw_Speed = a.GetAttrib(A::Base_Throw_Speed);
    Throw_Speed_Deviation = a.GetAttrib(A::Throw_Speed_Deviation);
    Throw_Front_Speed_Rate = a.GetAttrib(A::Throw_Front_Speed_Rate);
    Throw_Back_Speed_Rate = a.GetAttrib(A::Throw_Back_Speed_Rate);
    Throw_ForeHand_Speed_Rate = a.GetAttrib(A::Throw_ForeHand_Speed_Rate);
    Throw_BackHand_Speed_Rate = a.GetAttrib(A::Throw_BackHand_Speed_Rate);
    Throw_TwoStep_Motion_Probability = a.GetAttrib(A::Throw_TwoStep_Motion_Probability);
    Throw_Wide_Probability = a.GetAttrib(A::Throw_Wide_Probability);
    Throw_CancelDelay_Probability = a.GetAttrib(A::Throw_CancelDelay_Probability);
}

void DPlayer::SetupCatcherStat() {
    if (actor)
        Catcher_Block_Probability =
            actor->actorAttrib.GetAttrib(ActorAttributeType::Catcher_Block_Probability);
}

void DPlayer::CheckStatRefresh() {
    if (!actor || !actor->actorAttrib.IsDefenseRefresh()) return;
    SetupDefenseSpeed();
    SetupDefenseThrow();
    SetupCatcherStat();
    actor->actorAttrib.SetIsDefenseRefresh(false);
}

ActorObject* DPlayer::model() const {
    return actor && actor->model && actor->model->isValid() ? actor->model.get() : nullptr;
}

bool DPlayer::isLeftHand() const { return actor && actor->isLeftHand; }
bool DPlayer::isHomeTeam() const { return actor && actor->isHomeTeam; }
E_PLAYER_POSITION DPlayer::DefenseRole() const {
    return actor ? actor->playerRole : E_PLAYER_POSITION::ePP_NONE;
}

bool DPlayer::isInfielder() const {
    E_PLAYER_POSITION role = DefenseRole();
    return role >= E_PLAYER_POSITION::ePP_P && role <= E_PLAYER_POSITION::ePP_SS;
}

bool DPlayer::OnDelay() const {
    E_PLAYER_POSITION role = DefenseRole();
    return role == E_PLAYER_POSITION::ePP_P || role == E_PLAYER_POSITION::ePP_C;
}

engine::Vector3 DPlayer::GetFootStepPos() const {
    ActorObject* m = model();
    return m ? m->GetFootStepPos_YZero() : Ground(ownPosition);
}

engine::Vector3 DPlayer::FootStepPosY() const {
    ActorObject* m = model();
    return m ? m->GetFootStepPos() : ownPosition;
}

engine::Vector3 DPlayer::GetPlayerPosNoY() const {
    ActorObject* m = model();
    return m ? m->GetPlayerPos_YZero() : Ground(ownPosition);
}

engine::Vector3 DPlayer::ThrowHandPos() const {
    ActorObject* m = model();
    if (m && m->throwHand) return m->throwHand->transform()->position();
    return m ? m->GetPosition() : ownPosition;
}

engine::Transform* DPlayer::transform() const {
    ActorObject* m = model();
    return m ? m->gameObject->transform() : nullptr;
}

engine::Vector3 DPlayer::Forward() const {
    if (const engine::Transform* t = transform()) return t->forward();
    return engine::Vector3::zero() - GetFootStepPos();
}

// --- running model

float DPlayer::Safe_Speed_By_Dist(float d) const {
    return ZoneSpeed(Safe_Zone_Start_Speed, Safe_Zone_Speed, d / Full_Speed_Reach_Dist);
}

float DPlayer::Tough_Speed_By_Dist(float d) const {
    return ZoneSpeed(Tough_Zone_Start_Speed, Tough_Zone_Speed, d / Full_Speed_Reach_Dist);
}

float DPlayer::Dynamic_Speed_By_Dist(float d) const {
    return ZoneSpeed(Dynamic_Zone_Start_Speed, Dynamic_Zone_Speed, d / Full_Speed_Reach_Dist);
}

float DPlayer::Safe_Speed_By_Time(float t) const {
    return ZoneSpeed(Safe_Zone_Start_Speed, Safe_Zone_Speed, t / (Full_Speed_Reach_Dist / Safe_Zone_Speed));
}

float DPlayer::Tough_Speed_By_Time(float t) const {
    return ZoneSpeed(Tough_Zone_Start_Speed, Tough_Zone_Speed,
                     t / (Full_Speed_Reach_Dist / Tough_Zone_Speed));
}

float DPlayer::Catch_Reach_Time(engine::Vector3 target, HIT_CATCH_SPEED_TYPE type) const {
    return Catch_Reach_Time(GetFootStepPos(), target, type);
}

float DPlayer::Catch_Reach_Time(engine::Vector3 foot, engine::Vector3 target,
                                HIT_CATCH_SPEED_TYPE type) const {
    float d = engine::Vector3::Distance(foot, target);
    float speed = type == HIT_CATCH_SPEED_TYPE::ToughSpeed     ? Tough_Speed_By_Dist(d)
                  : type == HIT_CATCH_SPEED_TYPE::DynamicSpeed ? Dynamic_Speed_By_Dist(d)
                                                               : Safe_Speed_By_Dist(d);
    float time = RunTime(d, speed);
    return OnDelay() ? time + DDefine::Pitcher_Delay : time;
}

bool DPlayer::Cannot_Reach_In(float minDist, float time, HIT_CATCH_SPEED_TYPE type) const {
    const auto [start, top] =
        type == HIT_CATCH_SPEED_TYPE::ToughSpeed     ? std::pair{Tough_Zone_Start_Speed, Tough_Zone_Speed}
        : type == HIT_CATCH_SPEED_TYPE::DynamicSpeed ? std::pair{Dynamic_Zone_Start_Speed, Dynamic_Zone_Speed}
                                                     : std::pair{Safe_Zone_Start_Speed, Safe_Zone_Speed};
    // A zone's speed lies between its ends, so a run takes at least its length over the faster end;
    // a speed at or below zero gives reach times no bound holds for.
    if (!(start > 0 && top > 0)) return false;
    return minDist > (time * std::max(start, top) + 0.01f) * 1.01f;
}

float DPlayer::FencePlay_Reach_Time(float hitTime, float force, engine::Vector3 impact,
                                    engine::Vector3 target) const {
    engine::Vector3 firstStopPos;
    float firstStopTime = 0, fenceDelay = 0;
    return FencePlay_Reach_Time(hitTime, force, impact, target, firstStopPos, firstStopTime, fenceDelay);
}

float DPlayer::FencePlay_Reach_Time(float hitTime, float force, engine::Vector3 impact,
                                    engine::Vector3 target, engine::Vector3& firstStopPos,
                                    float& firstStopTime, float& fenceDelay) const {
    float f = (force - DDefine::FencePlayMinDistForce) /
              (DDefine::FencePlayMaxDistForce - DDefine::FencePlayMinDistForce);
    float L = engine::Mathf::Lerp(DDefine::FencePlayMinDist, DDefine::FencePlayMaxDist, f);
    engine::Vector3 foot = GetFootStepPos();
    engine::Vector3 ground = Ground(target);
    firstStopPos = Ground(impact) + (foot - ground).normalized() * L;
    float d1 = engine::Vector3::Distance(foot, firstStopPos);
    firstStopTime = RunTime(d1, Tough_Speed_By_Dist(d1));
    float tLim = hitTime - 0.3f;
    if (firstStopTime > tLim) {
        // He cannot stop there in time: he gets as far toward the ball as the time allows.
        firstStopPos = foot + (ground - foot).normalized() * (tLim * Tough_Speed_By_Time(tLim));
        firstStopTime = tLim;
    }
    float d2 = engine::Vector3::Distance(firstStopPos, ground);
    fenceDelay = engine::Mathf::Lerp(0.0f, Fence_Play_Delay, f);
    return hitTime + fenceDelay + RunTime(d2, Tough_Speed_By_Dist(d2));
}

float DPlayer::GetAverageSpeed(engine::Vector3 start, engine::Vector3 target, float time) const {
    float d = DPlayerFunc::Distance(start, target);
    return d / (OnDelay() ? time - DDefine::Pitcher_Delay : time);
}

bool DPlayer::IsToughZone(engine::Vector3 start, engine::Vector3 target, float time) const {
    float d = DPlayerFunc::Distance(start, target);
    float v = GetAverageSpeed(start, target, time);
    return v > Safe_Speed_By_Dist(d) && v <= Tough_Speed_By_Dist(d);
}

bool DPlayer::IsDynamicZone(engine::Vector3 start, engine::Vector3 target, float time) const {
    float d = DPlayerFunc::Distance(start, target);
    return GetAverageSpeed(start, target, time) > Tough_Speed_By_Dist(d);
}

bool DPlayer::BoundBallCatchCheck(engine::Vector3 target, float time, uint8_t& zone) {
    zone = 1;
    engine::Vector3 foot = GetFootStepPos();
    float d = DPlayerFunc::Distance(foot, target);
    float v = GetAverageSpeed(foot, Ground(target), time);
    if (v <= Safe_Speed_By_Dist(d)) {
        RenewBestBackup(time);
        return true;
    }
    if (v > Tough_Speed_By_Dist(d)) {
        if (DynamicCatch) {
            zone = 3;
            return true;
        }
    } else if (ToughCatch) {
        zone = 2;
        return true;
    }
    RenewBestHustle(time);
    return false;
}

void DPlayer::SetToughDynamicCatchChance() {
    float u1 = engine::Random::Range(0.0f, 100.0f);
    ToughCatch = Tough_Zone_Chance > u1;
    float u2 = engine::Random::Range(0.0f, 100.0f);
    DynamicCatch = Dynamic_Zone_Chance > u2 && DefenseRole() != E_PLAYER_POSITION::ePP_P;
}

bool DPlayer::CheckLineDriveChance(float ratio) const {
    return Utility::CheckRandomPer100(Linedrive_Chance * ratio);
}

void DPlayer::RenewBestHustle(float t) { BestHustleTime = std::min(BestHustleTime, t); }
void DPlayer::RenewBestBackup(float t) { BestBackupTime = std::min(BestBackupTime, t); }

// --- frame and clock

bool DPlayer::OutsideCheck::Holds(engine::Vector3 b, engine::Vector3 p) const {
    return valid && std::memcmp(&before, &b, sizeof b) == 0 && std::memcmp(&pos, &p, sizeof p) == 0 &&
           colliders == engine::Physics::version() && layers == engine::GameObject::layersVersion() &&
           names == engine::LayerMask::namesVersion();
}

void DPlayer::UpdateCheckOutSide() {
    engine::Vector3 p = GetFootStepPos();
    // Standing still he asks the same casts every frame; their answer holds while what they meet does.
    if (!outsideCheck.Holds(CheckOutSideBeforePos, p))
        outsideCheck = {true,
                        CheckOutSideBeforePos,
                        p,
                        engine::Physics::version(),
                        engine::GameObject::layersVersion(),
                        engine::LayerMask::namesVersion(),
                        Utility::Move_PlayerPos_Check_Outside(CheckOutSideBeforePos, p)};
    if (outsideCheck.outside) {
        SetPosition(CheckOutSideBeforePos);
    } else {
        CheckOutSideBeforePos = p;
    }
}

// Inline in the frame: most frames find nothing changed.
inline bool DPlayer::KeepsFootPose(FootPose& kept) {
    const ActorObject* bound = actor ? actor->model.get() : nullptr;
    // While nothing was made, destroyed, moved in the tree or bound since, that point is still his and
    // still there.
    if (!bound || bound != kept.model || bound->bindStamp() != kept.binding) return false;
    if (engine::World::hierarchyVersion() == kept.tree) return kept.pelvis->poseStamp() == kept.stamp;
    // The tree changes many times a play, mostly elsewhere: the point holds while it is still his,
    // alive, and has kept its pose.
    if (!bound->isValid() || bound->FootStepTransform() != kept.pelvis ||
        kept.pelvis->poseStamp() != kept.stamp)
        return false;
    kept.tree = engine::World::hierarchyVersion();
    return true;
}

// Found off the mound, he stays off while his standing point keeps its world pose.
inline bool DPlayer::StaysOffMound() { return KeepsFootPose(offMound); }

// Inline in the frame: a fielder standing off the mound, as most are most of the time, costs a few
// compares.
inline void DPlayer::Verify_MoundCheck() {
    if (!StaysOffMound() && !StaysOffMoundByBound()) FindMound();
}

inline void DPlayer::UpdateMound() {
    if (fullStep.ActivateMoundCheck) {
        FollowMound();
    } else if (!MoundCheckException) {
        Verify_MoundCheck();
    }
}

// Inline in the walk over the fielders, which runs it for each of them every frame.
[[gnu::always_inline]] inline void DPlayer::Frame(float fTime, const BallManager* balls) {
    if (!actor) return;
    // Most fielders most frames have no refresh, no catch state, no outside check and no mound to
    // follow: those steps would do nothing, so they are passed by here, and only the mound check
    // and the acts are left, out of line.
    if (actor->actorAttrib.IsDefenseRefresh() || fullStep.Any()) {
        UpdateFully(fTime, balls);
        return;
    }
    CurTime = fTime;
    // On the run the bound answers the mound check in line; only what it cannot tell goes out.
    if (!MoundCheckException && !StaysOffMound() && !StaysOffMoundByBound()) FindMound();
    if (!liveActs.empty() && !ActsIdleAt(fTime)) UpdateActs(fTime, balls);
}

void DPlayer::Update(float fTime, const BallManager* balls) { Frame(fTime, balls); }

void DPlayer::UpdateAll(std::span<DPlayer* const> fielders, float fTime, const BallManager* balls) {
    for (DPlayer* fielder : fielders)
        if (fielder) fielder->Frame(fTime, balls);
}

// Out of line, as are the acts and the mound check: the frame's own path stays a few compares.
[[gnu::noinline]] void DPlayer::UpdateFully(float fTime, const BallManager* balls) {
    CheckStatRefresh();
    CurTime = fTime;
    if (fullStep.IsThrowCatchState && fTime > ThrowCatchToThrowMotionEndTime)
        fullStep.IsThrowCatchState = false;
    if (fullStep.IsHitCatchState && fTime > CatchDelayEndTime) fullStep.IsHitCatchState = false;
    if (fullStep.CheckOutSide) UpdateCheckOutSide();
    UpdateMound();
    if (!liveActs.empty() && !ActsIdleAt(fTime)) UpdateActs(fTime, balls);
}

bool DPlayer::MoundHold::Holds(const ActorObject& m, float yMod) const {
    const engine::Transform* t = m.gameObject->transform();
    return &m == model && m.bindStamp() == binding && t == root && t->poseStamp() == stamp &&
           std::bit_cast<std::uint32_t>(yMod) == yModify && engine::Physics::version() == colliders &&
           engine::GameObject::layersVersion() == layers && engine::LayerMask::namesVersion() == names;
}

void DPlayer::FollowMound() {
    MoundCheckTimerTick += engine::Time::deltaTime();
    ActorObject* m = model();
    // Where his root stands as the step begins; read only when needed, which is exact, as a step
    // that does not place him leaves it where it was.
    auto objectPosNow = [&] { return m ? m->GetPosition() : ownPosition; };
    std::optional<engine::Vector3> objectPos;
    if (MoundCheckTimerTick > 0.016f) {
        // Standing on the mound he is put where he stands, frame after frame: once that left his root
        // as it was, it does again while nothing it reads has changed.
        if (!m || !moundHold.Holds(*m, MoundCheckYModify)) {
            const engine::Transform* root = m ? m->gameObject->transform() : nullptr;
            const std::uint64_t before = root ? root->poseStamp() : 0;
            objectPos = objectPosNow();
            SetPosition(*objectPos);
            moundHold = {};
            if (root && root->poseStamp() == before)
                moundHold = {m,
                             m->bindStamp(),
                             root,
                             before,
                             std::bit_cast<std::uint32_t>(MoundCheckYModify),
                             engine::Physics::version(),
                             engine::GameObject::layersVersion(),
                             engine::LayerMask::namesVersion()};
        }
        MoundCheckTimerTick -= 0.016f;
    }
    // Found on the mound, he is on it still while his standing point keeps its pose.
    if (KeepsFootPose(onMound)) return;
    if (DPlayerFunc::Distance(GetFootStepPos(), Utility::MoundPos()) > DDefine::Mound_Radius) {
        fullStep.ActivateMoundCheck = false;
        SetPosition(Ground(objectPos ? *objectPos : objectPosNow()));
        return;
    }
    // The point was read just now, so its stamp tells from here on whether it moves.
    if (const engine::Transform* pelvis = m ? m->FootStepTransform() : nullptr)
        onMound = {m, m->bindStamp(), engine::World::hierarchyVersion(), pelvis, pelvis->poseStamp()};
}

namespace {

// A finished turn only keeps its clock, which nothing reads once it has stopped turning.
bool SpentTurn(const DActRotation& r) { return r.End || (!r.Start() && !r.Reserve); }

}  // namespace

// Inline in the frame walk, which asks it of every act it runs.
inline bool DPlayer::Spent(const DAct& act) {
    switch (act.type) {
        case D_ACT_TYPE::Animation:
        case D_ACT_TYPE::Parameter:
            return act.End || act.Start();
        case D_ACT_TYPE::Move:
            return act.End;
        case D_ACT_TYPE::Rotation:
            return SpentTurn(static_cast<const DActRotation&>(act));
        case D_ACT_TYPE::RotationToBall: {
            const auto& r = static_cast<const DActRotationToBall&>(act);
            return r.End || (!r.Start() && r.fStartTime <= 0);
        }
        case D_ACT_TYPE::StandTurn:
        case D_ACT_TYPE::HeadLook:
        case D_ACT_TYPE::CatchWalk:
        case D_ACT_TYPE::WalkAround:
        case D_ACT_TYPE::None:
            break;
    }
    // These are set up again in place, so an ended one may run again.
    return false;
}

[[gnu::noinline]] void DPlayer::UpdateActs(float fTime, const BallManager* balls) {
    bool animationFired = false;
    const uint64_t cuts = actListCuts;
    const uint64_t poses = engine::Transform::poseVersion();
    size_t kept = 0;
    // Indexed: reactions to an act may append acts (and their places) while the list is walked.
    for (size_t k = 0; k < liveActs.size(); ++k) {
        const size_t i = liveActs[k];
        DAct* act = actList[i].get();
        const ActLeft left = act->End ? ActLeft::Ask : RunAct(act, fTime, balls, animationFired);
        if (actListCuts != cuts) {
            // A reaction took acts out of the list: the rest of the frame walks the list as it now is.
            for (size_t j = i + 1; j < actList.size(); ++j)
                if (!actList[j]->End) RunAct(actList[j].get(), fTime, balls, animationFired);
            RefreshLiveActs();
            return;
        }
        if (left == ActLeft::Live || (left == ActLeft::Ask && !Spent(*act))) liveActs[kept++] = i;
    }
    liveActs.resize(kept);
    // A walk that placed or turned nobody and fired nothing was most likely all waits: only then are
    // the times worth noting.
    if (poses == engine::Transform::poseVersion() && !animationFired) NoteActsWait();
}

void DPlayer::NoteActsWait() {
    actsWait = {};
    float through = std::numeric_limits<float>::infinity();
    float before = through;
    // The times each act's own step checks first: while the clock is at or below `through` and below
    // `before`, every step returns at once. A time that is not a number starts its act at once.
    auto waitThrough = [&](float t) { return t <= through ? (through = t, true) : !std::isnan(t); };
    auto waitBefore = [&](float t) { return t <= before ? (before = t, true) : !std::isnan(t); };
    for (const uint32_t i : liveActs) {
        const DAct& act = *actList[i];
        if (act.End) continue;  // the walk passes ended acts by
        bool waits = false;
        switch (act.type) {
            case D_ACT_TYPE::Animation:  // live only before it fires
                waits = waitThrough(static_cast<const DActAnimation&>(act).StartTime);
                break;
            case D_ACT_TYPE::Move:
                waits = waitThrough(static_cast<const DActMove&>(act).m_StartTime);
                break;
            case D_ACT_TYPE::Rotation: {
                // A reserved turn works nothing out before its start; a started one keeps its clock.
                const auto& r = static_cast<const DActRotation&>(act);
                waits = !r.Start() && r.StartTime > 0 && waitBefore(r.StartTime);
                break;
            }
            case D_ACT_TYPE::RotationToBall: {
                const auto& r = static_cast<const DActRotationToBall&>(act);
                waits = !r.Start() && waitBefore(r.fStartTime);
                break;
            }
            case D_ACT_TYPE::StandTurn: {
                // Before its start, or started and resting until its next check: it neither starts,
                // nor looks.
                const auto& turn = static_cast<const DActStandTurn&>(act);
                waits = turn.Start() && turn.RecheckTime > turn.StartTime ? waitBefore(turn.RecheckTime)
                                                                          : waitThrough(turn.StartTime);
                break;
            }
            case D_ACT_TYPE::HeadLook: {
                const auto& look = static_cast<const DActHeadLook&>(act);
                waits = !look.Start() && waitThrough(look.StartTime);
                break;
            }
            case D_ACT_TYPE::Parameter: {  // live only before it sets its value
                const auto& parameter = static_cast<const DActParameter&>(act);
                waits = !parameter.Lerp && waitThrough(parameter.StartTime);
                break;
            }
            case D_ACT_TYPE::CatchWalk:
                break;
            case D_ACT_TYPE::WalkAround:
            case D_ACT_TYPE::None:
                waits = true;
                break;
        }
        if (!waits) return;
    }
    actsWait = {true, through, before};
}

void DPlayer::RefreshLiveActs() {
    actsWait = {};
    liveActs.clear();
    for (size_t i = 0; i < actList.size(); ++i)
        if (!Spent(*actList[i])) liveActs.push_back(static_cast<uint32_t>(i));
}

bool DPlayer::LookTarget(engine::Vector3& look) {
    const uint64_t cuts = actListCuts;
    look = ballOrCatcherPos ? ballOrCatcherPos() : engine::Vector3::zero();
    return actListCuts == cuts;  // a reaction that took acts out may have taken the asking act
}

// Inline in the frame walk, which runs it for every live act of every fielder on the move.
[[gnu::always_inline]] inline DPlayer::ActLeft DPlayer::RunAct(DAct* act, float fTime,
                                                               const BallManager* balls,
                                                               bool& animationFired) {
    switch (act->type) {
        case D_ACT_TYPE::Animation: {
            if (animationFired) break;
            auto* animation = static_cast<DActAnimation*>(act);
            if (animation->Update(fTime, LogTrigger)) {
                std::string trigger = animation->Trigger;
                AddActStandAndTurn(false, -1);
                CheckOutSideTrigger(trigger);
                CheckRemoveAnimation(trigger);
                animationFired = true;
            }
            break;
        }
        // A move and a turn only place and face their fielder, which calls nothing back: what they leave
        // is told from their kind at once.
        case D_ACT_TYPE::Move:
            // His moves' SetPos is his SetPosition (AddActMove binds it): the walk places him in line.
            if (static_cast<DActMove*>(act)->Update(fTime, [this](engine::Vector3 p) { Place(p); }))
                RemoveStandAndTurn();
            return act->End ? ActLeft::Spent : ActLeft::Live;
        case D_ACT_TYPE::Rotation: {
            auto* turn = static_cast<DActRotation*>(act);
            turn->Update(fTime);
            return SpentTurn(*turn) ? ActLeft::Spent : ActLeft::Live;
        }
        case D_ACT_TYPE::RotationToBall:
            if (const BallPhysics* ball = balls ? balls->ballPhysics() : nullptr)
                static_cast<DActRotationToBall*>(act)->Update(fTime, ball->GetPosition());
            break;
        case D_ACT_TYPE::StandTurn: {
            auto* turn = static_cast<DActStandTurn*>(act);
            // Between its checks the turn does not look: the ball is not asked for then.
            engine::Vector3 look{};
            if (turn->ReadsTarget(fTime) && !LookTarget(look)) break;
            if (turn->Update(fTime, look, isLeftHand())) {
                engine::Vector3 fresh = ballOrCatcherPos ? ballOrCatcherPos() : engine::Vector3::zero();
                AddActRotation(fTime + DDefine::Stand_Turn_Rotate_StartTime,
                               DDefine::Stand_Turn_Rotate_Duration, GetFootStepPos(), fresh, false, false,
                               false);
            }
            break;
        }
        case D_ACT_TYPE::HeadLook:
            if (const BallPhysics* ball = balls ? balls->ballPhysics() : nullptr)
                static_cast<DActHeadLook*>(act)->Update(fTime, ball->GetPosition());
            break;
        case D_ACT_TYPE::CatchWalk: {
            auto* walk = static_cast<DActCatchWalk*>(act);
            engine::Vector3 look;
            if (!LookTarget(look)) break;
            if (walk->Update(fTime, look, isLeftHand()) && walk->shouldRotate) {
                engine::Vector3 target = walk->RotateTargetPos;
                walk->shouldRotate = false;
                AddActRotation(fTime, 0.1f, GetFootStepPos(), target, false, false, false);
            }
            break;
        }
        case D_ACT_TYPE::Parameter:
            static_cast<DActParameter*>(act)->Update(fTime, false);
            break;
        case D_ACT_TYPE::WalkAround:
        case D_ACT_TYPE::None:
            break;
    }
    return ActLeft::Ask;
}

void DPlayer::ReCalcCurTime(float c) {
    actsWait = {};
    for (const auto& act : actList) {
        if (act->End) continue;
        if (auto* a = As<DActAnimation>(act, D_ACT_TYPE::Animation)) a->StartTime -= c;
        if (auto* m = As<DActMove>(act, D_ACT_TYPE::Move)) m->ReCalcCurTime(c);
        if (auto* r = As<DActRotation>(act, D_ACT_TYPE::Rotation)) r->ReCalcCurTime(c);
        if (auto* p = As<DActParameter>(act, D_ACT_TYPE::Parameter)) p->StartTime -= c;
    }
}

void DPlayer::Reset(bool bMoundCheckReset) {
    State = DEFENSE_STATE_TYPE::None;
    StateParameter = 0;
    CatchDelayEndTime = 0;
    BestHustleTime = BestBackupTime = std::numeric_limits<float>::max();
    StopHeadLookAt();
    actList.clear();
    liveActs.clear();
    actsWait = {};
    ++actListCuts;
    DeactiveCheckOutSide();
    CheckOutSideBeforePos = engine::Vector3::zero();
    goDugoutType = -1;
    goDugoutTime = roundingStartTime = -1;
    RoundingType = ROUNDING_TYPE::None;
    OriginalFeetBaseCover = false;
    if (!bMoundCheckReset) return;
    if (actor) actor->IKStateMachineHash = -1;
    fullStep.ActivateMoundCheck = false;
    MoundCheckException = false;
    MoundCheckTimerTick = 0;
    MoundCheckYModify = 0;
}

// --- acts

template <typename T>
T& DPlayer::AddAct() {
    actsWait = {};
    actList.push_back(actPool.Make<T>());
    liveActs.push_back(static_cast<uint32_t>(actList.size() - 1));
    return static_cast<T&>(*actList.back());
}

void DPlayer::AddActMove(float StartTime, float EndTime, engine::Vector3 startPos, engine::Vector3 endPos,
                         bool bAtStartTimePos) {
    AddAct<DActMove>().Setup([this] { return GetFootStepPos(); },
                             [this](engine::Vector3 p) { SetPosition(p); }, StartTime, EndTime, startPos,
                             endPos, bAtStartTimePos, false, 0);
}

void DPlayer::AddActMoveAccel(float StartTime, float EndTime, engine::Vector3 startPos,
                              engine::Vector3 endPos, bool bAtStartTimePos) {
    AddAct<DActMove>().Setup([this] { return GetFootStepPos(); },
                             [this](engine::Vector3 p) { SetPosition(p); }, StartTime, EndTime, startPos,
                             endPos, bAtStartTimePos, true, Full_Speed_Reach_Dist);
}

void DPlayer::AddActRotation(float StartTime, float Durtation, engine::Vector3 origPos,
                             engine::Vector3 targetPos, bool bThrow, bool bForceOrigPos, bool bReverseThrow) {
    auto& rotation = AddAct<DActRotation>();
    rotation.GetPos = [this] { return GetFootStepPos(); };
    rotation.SetTarget(transform());
    bool throwLeft = bThrow && (bReverseThrow != isLeftHand());
    rotation.ReserveRotate(Ground(origPos), Ground(targetPos), Durtation, StartTime, bThrow, throwLeft,
                           !bThrow && bForceOrigPos);
}

void DPlayer::AddActRotationToBall(float StartTime, float Durtation) {
    AddAct<DActRotationToBall>().Setup(transform(), StartTime, Durtation);
}

void DPlayer::AddActAnimation(float StartTime, std::string Trigger, std::string param1, int value1,
                              std::string param2, int value2) {
    auto& animation = AddAct<DActAnimation>();
    animation.SetTrigger = [this](const std::string& t) { SetTrigger(t); };
    animation.SetParameter = [this](const std::string& p, int v) { SetParameter(p, v); };
    animation.StartTime = StartTime;
    animation.Trigger = std::move(Trigger);
    if (!param1.empty()) animation.Parameter[std::move(param1)] = value1;
    if (!param2.empty()) animation.Parameter[std::move(param2)] = value2;
}

void DPlayer::AddActParameter(float StartTime, Param param, float ParameterValue, bool Lerp) {
    auto& parameter = AddAct<DActParameter>();
    parameter.SetParameter = [this, param](std::string_view, float v) { SetParameterFloat(param, v); };
    parameter.StartTime = StartTime;
    parameter.Parameter = ParamTable()[static_cast<std::size_t>(param)].name;
    parameter.BeforeLerpValue = GetParameterFloat(parameter.Parameter);
    parameter.ParameterValue = ParameterValue;
    parameter.Lerp = Lerp;
    parameter.LerpTime = CurTime;
}

void DPlayer::AddHeadLook(float StartTime, float EndTime, float weight) {
    ActorObject* m = model();
    engine::HeadLookAt* look = m ? m->NewHeadLookComponent.get() : nullptr;
    if (!look) return;
    actsWait = {};
    bool found = false;
    for (const auto& act : actList)
        if (auto* headLook = As<DActHeadLook>(act, D_ACT_TYPE::HeadLook)) {
            headLook->Setup(look, StartTime, EndTime, weight);
            found = true;
        }
    if (found) return;
    auto& headLook = AddAct<DActHeadLook>();
    headLook.GetPlayerPos = [this] { return GetFootStepPos(); };
    headLook.Setup(look, StartTime, EndTime, weight);
}

void DPlayer::StopHeadLookAt() {
    for (const auto& act : actList)
        if (auto* headLook = As<DActHeadLook>(act, D_ACT_TYPE::HeadLook)) headLook->End = true;
    ActorObject* m = model();
    if (engine::HeadLookAt* look = m ? m->NewHeadLookComponent.get() : nullptr) look->SetEnabled(false);
}

void DPlayer::AddActStandAndTurn(bool bActive, float StartTime) {
    actsWait = {};
    bool found = false;
    for (const auto& act : actList) {
        auto* turn = As<DActStandTurn>(act, D_ACT_TYPE::StandTurn);
        if (!turn) continue;
        found = true;
        if (bActive) {
            turn->SetStart(false);
            turn->End = false;
            turn->Setup(StartTime, transform());
            turn->RecheckTime = std::numeric_limits<float>::lowest();
        } else if (turn->Start()) {
            turn->End = true;
        }
    }
    if (!bActive || found) return;
    auto& turn = AddAct<DActStandTurn>();
    turn.SetTrigger = [this](const std::string& t) { SetTrigger(t); };
    turn.SetParameter = [this](std::string_view p, float v) { SetParameterFloat(p, v); };
    turn.Setup(StartTime, transform());
}

void DPlayer::RemoveStandAndTurn() {
    for (const auto& act : actList)
        if (act->type == D_ACT_TYPE::StandTurn) act->End = true;
}

bool DPlayer::IsStandTurnOnPlay() const {
    for (const auto& act : actList)
        if (act->type == D_ACT_TYPE::StandTurn && act->Start() && !act->End) return true;
    return false;
}

void DPlayer::AddActCatchWalk(bool bActive, engine::Vector3 TargetPos, float StartTime, float EndTime) {
    if (!bActive) {
        if (std::erase_if(actList,
                          [](const DActPool::Ptr& act) { return act->type == D_ACT_TYPE::CatchWalk; })) {
            ++actListCuts;
            RefreshLiveActs();
        }
        return;
    }
    actsWait = {};
    for (const auto& act : actList)
        if (auto* walk = As<DActCatchWalk>(act, D_ACT_TYPE::CatchWalk)) {
            walk->Setup(StartTime, EndTime, transform(), TargetPos);
            return;
        }
    auto& walk = AddAct<DActCatchWalk>();
    walk.SetTrigger = [this](const std::string& t) { SetTrigger(t); };
    walk.SetParameter = [this](std::string_view p, float v) { SetParameterFloat(p, v); };
    walk.SetParameterBool = [this](const std::string& p, bool v) { SetParameterBool(p, v); };
    walk.Setup(StartTime, EndTime, transform(), TargetPos);
}

void DPlayer::ClearMovemet() {
    for (const auto& act : actList)
        if (act->type == D_ACT_TYPE::Move) act->End = true;
}

void DPlayer::ClearRotation(bool bStarted) {
    for (const auto& act : actList)
        if (act->type == D_ACT_TYPE::Rotation && (!bStarted || act->Start())) act->End = true;
}

void DPlayer::ReCalculateRotate() {
    actsWait = {};
    for (const auto& act : actList)
        if (auto* r = As<DActRotation>(act, D_ACT_TYPE::Rotation); r && r->Start() && !r->End)
            r->ReCalcRotate();
}

void DPlayer::ClearNotStartAct(D_ACT_TYPE type, float fTime) {
    for (const auto& act : actList) {
        if (type != D_ACT_TYPE::None && act->type != type) continue;
        switch (act->type) {
            case D_ACT_TYPE::Animation:
                if (!act->Start() && static_cast<DActAnimation&>(*act).StartTime >= fTime) act->End = true;
                break;
            case D_ACT_TYPE::HeadLook:
                if (!act->Start() && static_cast<DActHeadLook&>(*act).StartTime >= fTime) act->End = true;
                break;
            case D_ACT_TYPE::Parameter:
                if (!act->Start() && static_cast<DActParameter&>(*act).StartTime >= fTime) act->End = true;
                break;
            case D_ACT_TYPE::Rotation:
                if (fTime < static_cast<DActRotation&>(*act).fTargetTime) act->End = true;
                break;
            case D_ACT_TYPE::StandTurn:
            case D_ACT_TYPE::WalkAround:
            case D_ACT_TYPE::CatchWalk:
                act->End = true;
                break;
            case D_ACT_TYPE::Move:
            case D_ACT_TYPE::RotationToBall:
            case D_ACT_TYPE::None:
                break;
        }
    }
}

void DPlayer::RemoveActAnimation(std::string_view trigger) {
    for (const auto& act : actList)
        if (auto* a = As<DActAnimation>(act, D_ACT_TYPE::Animation);
            a && !a->Start() && a->Trigger == trigger)
            a->End = true;
}

void DPlayer::CheckRemoveAnimation(std::string_view trigger) {
    if (trigger == "ThrowCatch") {
        ClearNotStartAct(D_ACT_TYPE::Animation, -1);
    } else if (trigger == "HitCatch") {
        ResetTrigger("Run");
        ResetTrigger("RunStop");
    } else if (trigger == "Idle" || trigger == "CatchWait" || trigger == "RunStop") {
        ResetTrigger("Run");
    } else if (trigger == "Run") {
        RemoveActAnimation("CatchEnd");
    } else if (trigger == "RoundingReady") {
        ClearMovemet();
        ClearNotStartAct(D_ACT_TYPE::None, -1);
    }
}

void DPlayer::CheckOutSideTrigger(std::string_view trigger) {
    if (trigger == "HitCatch") ActiveCheckOutSide();
}

void DPlayer::CheckAfterAniTrigger(std::string_view trigger) {
    CheckRemoveAnimation(trigger);
    CheckOutSideTrigger(trigger);
}

void DPlayer::ActiveCheckOutSide() {
    fullStep.CheckOutSide = true;
    CheckOutSideBeforePos = GetFootStepPos();
    DInvokeManager::Invoke(
        "DeactiveCheckOutSide", [this] { DeactiveCheckOutSide(); }, 10.0f);
}

void DPlayer::DeactiveCheckOutSide() { fullStep.CheckOutSide = false; }

// --- placement

// Inline in his moves' step too, which places a running fielder every frame.
[[gnu::always_inline]] inline void DPlayer::Place(engine::Vector3 p) {
    // The root is looked up once for the placement: the fielders are placed every step.
    ActorObject* m = actor ? actor->model.get() : nullptr;
    engine::GameObject* go = m ? m->gameObject.get() : nullptr;
    if (!go) {
        ownPosition = p;
        return;
    }
    if (fullStep.ActivateMoundCheck)
        p = DPlayerFunc::GetMoundCheckPosition(p, MoundCheckYModify, moundCast);
    else if (DefenseRole() == E_PLAYER_POSITION::ePP_P)
        p.y += MoundCheckYModify;
    else
        p.y = 0;
    m->SetPosition(*go, p);
}

void DPlayer::SetPosition(engine::Vector3 p) { Place(p); }

void DPlayer::SetPosition_Y(engine::Vector3 p) {
    if (ActorObject* m = model())
        m->SetPosition(p, false);
    else
        ownPosition = p;
}

void DPlayer::SetPosition_Force(engine::Vector3 p) {
    if (engine::Transform* t = transform())
        t->SetPosition(p);
    else
        ownPosition = p;
}

void DPlayer::SetRotation(engine::Quaternion rotation) {
    if (engine::Transform* t = transform()) t->SetRotation(rotation);
}

void DPlayer::RecordPosition(DEFENSE_REWIND_TIMING timing) {
    engine::Transform* t = transform();
    if (!t) return;
    RecordedPosition[timing] = t->position();
    RecordedRotation[timing] = t->rotation();
}

engine::Vector3 DPlayer::GetRecordPosition(DEFENSE_REWIND_TIMING timing) const {
    auto it = RecordedPosition.find(timing);
    return it == RecordedPosition.end() ? engine::Vector3::zero() : it->second;
}

engine::Quaternion DPlayer::GetRecordRotation(DEFENSE_REWIND_TIMING timing) const {
    auto it = RecordedRotation.find(timing);
    return it == RecordedRotation.end() ? engine::Quaternion::identity() : it->second;
}

void DPlayer::ActiveMoundCheck() {
    fullStep.ActivateMoundCheck = true;
    MoundCheckTimerTick = 0;
}

void DPlayer::SetMoundCheckException(bool value) {
    MoundCheckException = value;
    MoundCheckYModify = 0;
    if (value) fullStep.ActivateMoundCheck = false;
}

// The newest local stamp on the chain tells whether the kept reach holds: a change of any link's local
// pose or parent renews its stamp past every stamp issued before, and the walk from the pelvis reaches
// the first link that changed, so the newest stamp it finds is then newer too. The root's part is kept
// while its rotation and scale compare equal, which gives the same stretch.
[[gnu::always_inline]] inline bool DPlayer::RigReach(const engine::Transform& root,
                                                     const engine::Transform& pelvis, float& reach) {
    std::uint64_t newest = pelvis.localStamp();
    const engine::Transform* t = pelvis.parent();
    for (; t && t != &root; t = t->parent()) newest = std::max(newest, t->localStamp());
    if (!t) return false;
    KeptReach& k = keptReach;
    if (k.pelvis != &pelvis || k.root != &root || k.newest != newest) {
        float r = pelvis.localPosition().magnitude();
        for (t = pelvis.parent(); t != &root; t = t->parent())
            r = t->localPosition().magnitude() + Stretch(*t) * r;
        k = {&pelvis, &root, newest, r};
    }
    if (!k.rootKept || !(root.localRotation() == k.rootRotation) || !(root.localScale() == k.rootScale)) {
        k.rootRotation = root.localRotation();
        k.rootScale = root.localScale();
        k.reach = k.chain * Stretch(root);
        k.rootKept = true;
    }
    reach = k.reach;
    return true;
}

[[gnu::always_inline]] inline bool DPlayer::StaysOffMoundByBound() {
    const ActorObject* bound = actor ? actor->model.get() : nullptr;
    // While nothing was made, destroyed, moved in the tree or bound since, the pelvis and the root
    // are still his and still there; after such a change, they are while his model still holds them.
    if (!bound || bound != boundRoot.model || bound->bindStamp() != boundRoot.binding) return false;
    if (engine::World::hierarchyVersion() != boundRoot.tree) {
        if (!bound->isValid() || bound->FootStepTransform() != boundRoot.pelvis ||
            bound->gameObject->transform() != boundRoot.root)
            return false;
        boundRoot.tree = engine::World::hierarchyVersion();
    }
    float reach = 0;
    if (!RigReach(*boundRoot.root, *boundRoot.pelvis, reach) || !ClearlyOffMound(*boundRoot.root, reach))
        return false;
    if (boundRoot.root->poseStamp() == boundRoot.stamp) {
        // He stands, off the mound as the bound tells: the cheap check keeps him there while his
        // standing point keeps its pose, which its stamp tells once its position has been read.
        static_cast<void>(boundRoot.pelvis->position());
        offMound = {bound, boundRoot.binding, boundRoot.tree, boundRoot.pelvis,
                    boundRoot.pelvis->poseStamp()};
        return true;
    }
    // On the run his point leaves where it was last found; it is clear already after the first step
    // (only a found point sets its model).
    if (offMound.model) offMound = {};
    boundRoot.stamp = boundRoot.root->poseStamp();
    return true;
}

[[gnu::noinline]] void DPlayer::FindMound() {
    ActorObject* m = model();
    const engine::Transform* pelvis = m ? m->FootStepTransform() : nullptr;
    if (!pelvis || pelvis != offMound.pelvis || pelvis->poseStamp() != offMound.stamp) {
        offMound = {};
        // On the run his root moves every frame: the bound spares working out the standing point each
        // time. Standing, the point is worked out once and then kept for the cheap check.
        const engine::Transform* root = pelvis ? m->gameObject->transform() : nullptr;
        float reach = 0;
        if (root && RigReach(*root, *pelvis, reach) && ClearlyOffMound(*root, reach) &&
            (root != boundRoot.root || root->poseStamp() != boundRoot.stamp)) {
            boundRoot = {m,      m->bindStamp(), engine::World::hierarchyVersion(),
                         pelvis, root,           root->poseStamp()};
            return;
        }
        boundRoot = {};
        engine::Vector3 foot = !m       ? Ground(ownPosition)
                               : pelvis ? Ground(pelvis->position())
                                        : engine::Vector3{};
        if (!(DPlayerFunc::Distance(foot, Utility::MoundPos()) >= DDefine::Mound_Radius)) {
            fullStep.ActivateMoundCheck = true;
            engine::Vector3 objectPos = model() ? model()->GetPosition() : ownPosition;
            SetPosition_Y(DPlayerFunc::GetMoundCheckPosition(objectPos, MoundCheckYModify, moundCast));
            MoundCheckTimerTick = 0;
            return;
        }
        if (!pelvis) return;
    }
    offMound = {m, m->bindStamp(), engine::World::hierarchyVersion(), pelvis, pelvis->poseStamp()};
}

void DPlayer::SetupGoDugoutType(int type, float time) {
    goDugoutType = type;
    goDugoutTime = CurTime + time;
}

void DPlayer::SetupRoundingStartTime(float time, int roundingType) {
    RoundingType = static_cast<ROUNDING_TYPE>(roundingType);
    roundingStartTime = CurTime + time;
}

}  // namespace Zelt::Mechanism

namespace Zelt::Mechanism {

// --- animation

namespace {

using Kind = engine::AnimatorControllerParameterType;

// In the order of DPlayer::Param.
constexpr ControllerParams::Entry kParams[] = {
    {"PitchMotionSpeed", Kind::Float},
    {"LineDriveMotionSpeed", Kind::Float},
    {"CatcherCatchReadyX", Kind::Float},
    {"CatcherCatchReadyY", Kind::Float},
    {"CatcherCatchX", Kind::Float},
    {"CatcherCatchY", Kind::Float},
    {"CatcherFramingX", Kind::Float},
    {"CatcherFramingY", Kind::Float},
    {"CatcherCatchEndMotionSpeed", Kind::Float},
    {"DefenseReadyType", Kind::Int},
    {"CatcherCatchType", Kind::Int},
    {"CatcherCatchDetailType", Kind::Int},
    {"LeftHand", Kind::Bool},
    {"Infielder", Kind::Bool},
    {"PRewind", Kind::Bool},
    {"bPitcherThrow", Kind::Bool},
    {"DefenseReady", Kind::Trigger},
    {"CatcherCatchReadyTrigger", Kind::Trigger},
    {"Idle", Kind::Trigger},
};
static_assert(std::size(kParams) == static_cast<std::size_t>(DPlayer::Param::Count));

std::size_t At(DPlayer::Param param) { return static_cast<std::size_t>(param); }

engine::Animator* AnimatorOf(const Actor* actor) {
    return actor && actor->actorAnim ? actor->actorAnim->animator() : nullptr;
}

}  // namespace

std::span<const ControllerParams::Entry> DPlayer::ParamTable() { return kParams; }

void DPlayer::SetTrigger(Param param) { params.SetTrigger(AnimatorOf(actor), At(param)); }
void DPlayer::ResetTrigger(Param param) { params.ResetTrigger(AnimatorOf(actor), At(param)); }
void DPlayer::SetParameter(Param param, int value) { params.SetInt(AnimatorOf(actor), At(param), value); }
void DPlayer::SetParameterBool(Param param, bool value) {
    params.SetBool(AnimatorOf(actor), At(param), value);
}
void DPlayer::SetParameterFloat(Param param, float value) {
    params.SetFloat(AnimatorOf(actor), At(param), value);
}
void DPlayer::SetTrigger(std::string_view name) { AniParamFunc::SetTrigger(actor, name); }
void DPlayer::ResetTrigger(std::string_view name) { AniParamFunc::ResetTrigger(actor, name); }
void DPlayer::SetParameter(std::string_view name, int value) { AniParamFunc::SetInt(actor, name, value); }
void DPlayer::SetParameterBool(std::string_view name, bool value) {
    AniParamFunc::SetBool(actor, name, value);
}
void DPlayer::SetParameterFloat(std::string_view name, float value) {
    AniParamFunc::SetFloat(actor, name, value);
}
int DPlayer::GetParameter(std::string_view name) const { return AniParamFunc::GetInt(actor, name); }
float DPlayer::GetParameterFloat(std::string_view name) const { return AniParamFunc::GetFloat(actor, name); }
bool DPlayer::GetParameterBool(std::string_view name) const { return AniParamFunc::GetBool(actor, name); }

void DPlayer::SetReady(float /*LRValue*/, float /*LHValue*/, int forceID, bool bForce) {
    int type;
    switch (DefenseRole()) {
        case E_PLAYER_POSITION::ePP_C:
            type = 11;
            break;
        case E_PLAYER_POSITION::ePP_3B:
            type = 22;
            break;
        default:
            type = isInfielder() ? 21 : 23;
            break;
    }
    if (forceID > 0) type = forceID;
    SetParameter(Param::DefenseReadyType, type);
    SetParameterBool(Param::LeftHand, isLeftHand());
    SetParameterBool(Param::Infielder, isInfielder());
    if (bForce) {
        const char* state = nullptr;
        switch (type) {
            case 11:
                state = "DEFENDER.CATCHER.C_DEFENSE.HD_defense_ready_1";
                break;
            case 21:
                state = "DEFENDER.DEFENSE.READY.INFIELDER_READY1";
                break;
            case 22:
                state = "DEFENDER.DEFENSE.READY.INFIELDER_READY2";
                break;
            case 23:
                state = "DEFENDER.DEFENSE.READY.OUTFIELDER_READY1";
                break;
            case 100:
                state = "DEFENDER.DEFENSE.READY.1B_BaseDefense_Wait";
                break;
            case 101:
                state = "DEFENDER.DEFENSE.READY.1B_Move_Run_Defense_Wait_start";
                break;
            case 201:
                state = "DEFENDER.DEFENSE.READY.LINEDRIVE_WAIT";
                break;
            default:
                break;
        }
        if (state && actor && actor->actorAnim) actor->actorAnim->ForcePlayAnimation(state, 0, 0);
    } else {
        SetTrigger(Param::DefenseReady);
    }
    DeactiveCheckOutSide();
}

}  // namespace Zelt::Mechanism
