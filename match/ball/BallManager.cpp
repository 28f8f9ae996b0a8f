/*
 * Runs the match's ball object through its states: pitched, hit, thrown, caught or hidden.
 * SetBallType is the common entry, which reparents the ball and sets its visible parts and scale,
 * so callers place the ball after it. A pitch follows splineBall_, moved by UpdateBallLocation;
 * hits and throws are launched in BallPhysics and advanced by Step or, several steps at once, by
 * TakeQuietSteps. inFlight_ holds whether the physics was active after the last launch or step,
 * and placeOwed_ whether the object's place still has to be brought up to date. Initialize must
 * run first.
 */
#include "match/ball/BallManager.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Projector.h"
#include "engine/Screen.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallRotation.h"
#include "match/situation/PitchInfo.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/GameGlobal.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kBallMass = 0.145f;
// The pitch path is authored 0.8 m below the aiming point.
constexpr float kAimHeight = 0.8f;

GameObject* Child(GameObject* ball, std::string_view name) {
    Transform* child = ball->transform()->Find(name);
    return child ? child->gameObject() : nullptr;
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Defaulted here, where BallRotation is a complete type, as destroying the owned object requires.
BallManager::BallManager() = default;
BallManager::~BallManager() = default;
BallManager::BallManager(BallManager&&) noexcept = default;
BallManager& BallManager::operator=(BallManager&&) noexcept = default;

// Starts from a default manager, so nothing of an earlier match survives. Without a ball it stops
// early, and the other methods then find no object or physics to work on.
void BallManager::Initialize() {
    *this = BallManager();
    GameObject* ball = GameObject::Find("BaseBall");
    if (!ball) {
        engine::Log::Error("[BALL] no \"BaseBall\" in the scene; the match has no ball");
        return;
    }
    ballObject_ = ball;
    // Taken before anything reparents the ball: this is the home it returns to when it has no
    // holder.
    ballParent_ = ball->parentObject();
    ballTrail_ = Child(ball, "Eff_Trail_1");
    SetActive(ballTrail(), false);
    // Made whenever a ball is found; ShowParts uses it without a check.
    ballRotation_ = std::make_unique<BallRotation>();
    ballRotation_->Init(ball);
    ballShadow_ = Child(ball, "SHProjector");
    ballIndicator_ = Child(ball, "BallPos");
    ballPhysics_ = ball->GetComponent<BallPhysics>();
    if (ballPhysics_) {
        ballPhysics_->Initialize();
        ballPhysics_->OwePlaces(true);
    }
    // Comes after the lookups, since it switches the ball off.
    SetBallType(BallType::None);
    throwDistance_ = DefaultCommonTBL::GetData(DefaultCommonData::Pitching_Distance);
}

// The type is recorded even when there is no ball. A null parent means the ball's home. Given a
// parent object, the ball lands on that object's origin, so a world position set before this call
// is lost.
void BallManager::SetBallType(BallType type, GameObject* parent) {
    ballType_ = type;
    // Cleared on every change; CatchTheBall sets it again afterwards.
    catchPlayerTransfrom_ = nullptr;
    GameObject* ball = ballObject();
    if (!ball) return;
    SetParent(parent ? parent : ballParent_.get());
    float scale = 1.0f;
    switch (type) {
        case BallType::PitchBall:
            ShowParts(false, true, false, true);
            scale = 1.2f;
            break;
        case BallType::ThrowBall:
            ShowParts(true, true, false, true);
            scale = 1.3f;
            break;
        case BallType::HitBall:
            ShowParts(true, true, true, true);
            scale = 1.3f;
            break;
        case BallType::CatchBall:
            // Ends the flight, so that the physics does not go on moving a ball that is now held.
            ResetPhysics();
            ShowParts(false, false, false, false);
            break;
        case BallType::DirectionThrowBall:
            ShowParts(false, true, false, true);
            break;
        case BallType::None:
            // The shadow keeps its own flag; it hides with the ball that carries it.
            SetActive(ballTrail(), false);
            SetActive(ballIndicator(), false);
            ball->SetActive(false);
            break;
    }
    // SetParent has just made the local scale 1, so the factor never accumulates.
    ball->transform()->SetLocalScale(ball->transform()->localScale() * scale);
}

// Needs an existing ball, which SetBallType has checked. The spin flag only permits turning; the
// turning itself is done in UpdateFrame.
void BallManager::ShowParts(bool trail, bool shadow, bool indicator, bool spin) {
    SetActive(ballTrail(), trail);
    SetActive(ballShadow(), shadow);
    SetActive(ballIndicator(), indicator);
    ballRotation_->isPlay = spin;
    ballObject()->SetActive(true);
}

// With an object given, the ball is snapped to its origin. Without one it goes back to its home,
// or to the scene root when it has none, and keeps its world position. Scale and rotation are
// reset either way.
void BallManager::SetParent(GameObject* go) {
    GameObject* ball = ballObject();
    if (!ball) return;
    Transform* t = ball->transform();
    if (go) {
        t->SetParent(go->transform(), false);
        t->SetLocalPosition(Vector3::zero());
    } else if (Transform* home = ballParent_ ? ballParent_->transform() : nullptr; t->parent() != home) {
        // Its world position kept, as SetParent would keep it; the turn and scale it would keep
        // too are set below, and working those out through the holder's bones is wasted.
        const Vector3 world = t->position();
        if (t->SetParent(home, false)) t->SetPosition(world);
    }
    t->SetLocalScale(Vector3::one());
    t->SetLocalRotation(Quaternion::identity());
}

// Call after Initialize: with no physics component found yet, the callback is dropped.
void BallManager::SetReportCallBack(BallReportCallBack callback) {
    if (ballPhysics_) ballPhysics_->SetReportFunction(std::move(callback));
}

// The returned spline is the manager's own, and the next build overwrites it.
Spline* BallManager::BuildSplinePoint(const BallData& data, float ratio, Vector3 begin, Vector3 end) {
    return Build(data, ratio, begin, end, throwDistance_);
}

// Builds no new path: the spline stays as the last build left it, and only the spin and the target
// point are renewed.
Spline* BallManager::BuildSplinePoint_Sample(const BallData& data, float, Vector3, Vector3 end) {
    if (ballRotation_) ballRotation_->SetBallRotation(data);
    splineZeroPos_ = {end.x, end.y};
    return &splineBall_;
}

Spline* BallManager::BuildSplinePoint_Tool(const BallData& data, float ratio, Vector3 begin, Vector3 end,
                                           bool flag) {
    Build(data, ratio, begin, end, 0.0f);
    splineBall_.isTool = flag;
    return &splineBall_;
}

// Each control point is blended between SPMin and SPMax by ratio, then the path is turned towards
// end and shifted to start at begin. Without a ball the spline is returned unchanged.
Spline* BallManager::Build(const BallData& data, float ratio, Vector3 begin, Vector3 end, float distance) {
    SetBallType(BallType::PitchBall);
    if (!ballObject()) return &splineBall_;
    ballRotation_->SetBallRotation(data);
    // UpdateBallLocation ignores a pitch whose ratio has reached 1, so a new pitch has to start
    // again from 0.
    pitchRatio_ = 0.0f;
    pitchTiming_ = 0.0f;
    pitchReachTime_ = 0.0f;
    points_.clear();
    // The smallest of the three bounds the loop, so a count larger than either list cannot index
    // past it.
    int count =
        std::min({data.count, static_cast<int>(data.SPMin.size()), static_cast<int>(data.SPMax.size())});
    for (int i = 0; i < count; ++i) points_.push_back(Vector3::Lerp(data.SPMin[i], data.SPMax[i], ratio));
    splineBall_.Initialize(count, points_);
    splineBall_.SetRatio(ratio);
    splineBall_.SetApplyRotate(true);
    // The first pass only finds where the turned path starts, so that the second can move its start
    // into the hand while the aim stays on the target.
    Aim({0, kAimHeight, distance}, end, {0, 0, begin.z});
    zeroRatio_ = data.GetZeroPosTime(ratio);
    // If begin is (0.3, 1.8, 18) and the first pass starts at (0.1, 1.5, 18), the offset is (0.2,
    // 0.3, 0). The second pass then aims from height 1.1 and starts the path at (0.2, 0.3, 18).
    Vector3 offset = begin - splineBall_.FindPosition(0.0f);
    Aim({offset.x, offset.y + kAimHeight, distance}, end, {offset.x, offset.y, begin.z + offset.z});
    // Aim leaves the ball at the viewpoint, so it has to be put back on the path, here a twentieth
    // of the way along.
    ballObject()->transform()->SetPosition(splineBall_.FindPosition(0.05f));
    splineZeroPos_ = {end.x, end.y};
    return &splineBall_;
}

// Borrows the ball's transform to work out the turn: it must stand at ballPos before LookAt, and
// it is left there afterwards.
void BallManager::Aim(Vector3 ballPos, Vector3 end, Vector3 start) {
    Transform* t = ballObject()->transform();
    t->SetPosition(ballPos);
    t->LookAt(end);
    splineBall_.SetStartPos(start);
    splineBall_.SetRotation(t->rotation());
}

// Moves the ball until the ratio reaches 1. The last step may overshoot: 0.46 of 0.45 gives about
// 1.02, is still placed, and later calls do nothing. The negated comparison also stops a pitch
// whose ratio is NaN.
void BallManager::UpdateBallLocation(float time, float reachTime) {
    if (ballType_ != BallType::PitchBall || !(pitchRatio_ < 1.0f) || !ballObject()) return;
    // A reach time of zero or less counts as arrived, which avoids the division.
    pitchRatio_ = reachTime > 0.0f ? time / reachTime : 1.0f;
    pitchTiming_ = time;
    pitchReachTime_ = reachTime;
    ballObject()->transform()->SetPosition(splineBall_.FindPosition(pitchRatio_));
}

void BallManager::OnHit(Vector3 hitPos) {
    // Before the position, because reparenting can move the ball.
    SetBallType(BallType::HitBall);
    if (GameObject* ball = ballObject()) ball->transform()->SetPosition(hitPos);
}

// Launches the batted path only; the ball's type and its place at the bat come from OnHit. The
// degrees, mass, start and slice are all set before the force, which builds the path from them.
void BallManager::MakeHitBall(Vector3 pos, float LHValue, float LRValue, float hitForce, bool bSlice,
                              float fSliceAngle, float fSlicePoint) {
    BallPhysics* physics = ballPhysics();
    if (!physics) return;
    physics->NEW_AIR_RESIST = true;
    physics->Initialize();
    physics->SetLRDegree(LRValue);
    physics->SetRotation(Quaternion::AngleAxis(LRValue, Vector3::up()));
    physics->SetMass(kBallMass);
    physics->SetLHDegree(LHValue);
    physics->SetStartPos(pos);
    physics->SetSlice(bSlice, fSliceAngle, fSlicePoint);
    physics->AddForceRetrying(hitForce, false, false);
    inFlight_ = physics->IsActive();
    ClearTrail();
    // A point early on the new path, kept for HitBallDirectionMove.
    hitBallPos_ = physics->GetPosition(0.1f);
}

void BallManager::MakeThrowBall(Vector3 pos, Vector3 direction, float verticalAngle, float speed,
                                bool airResistance) {
    Throw(BallType::ThrowBall, pos, direction, verticalAngle, speed, airResistance);
}

// Unlike MakeThrowBall, it has no air resistance, trail or enlarged scale, and UpdateFrame does
// not remove it at DestroyTime.
void BallManager::MakeDirectionalThrowBall(Vector3 pos, Vector3 direction, float verticalAngle, float speed) {
    Throw(BallType::DirectionThrowBall, pos, direction, verticalAngle, speed, false);
}

void BallManager::Throw(BallType type, Vector3 pos, Vector3 direction, float verticalAngle, float speed,
                        bool airResistance) {
    ClearTrail();
    // Cancels the removal set for an earlier throw. A caller that wants this one removed must set
    // DestroyTime after the launch.
    DestroyTime = -1.0f;
    SetBallType(type, ballParent_.get());
    BallPhysics* physics = ballPhysics();
    if (!physics) return;
    // Must follow SetBallType, which may have put the ball at its parent's origin.
    ballObject()->transform()->SetPosition(pos);
    physics->NEW_AIR_RESIST = airResistance;
    physics->Initialize();
    // Gives the heading only; the elevation is passed separately as verticalAngle.
    physics->SetRotation(Quaternion::LookRotation(direction));
    physics->SetMass(kBallMass);
    physics->SetLHDegree(verticalAngle);
    physics->SetStartPos(pos);
    // The path raises the elevation a degree at a time until it can be built (logged when never).
    physics->AddForceRetrying(speed, true, true);
    inFlight_ = physics->IsActive();
}

void BallManager::ClearTrail() {
    if (GameObject* trail = ballTrail())
        if (auto* renderer = trail->GetComponentInChildren<engine::TrailRenderer>(true)) renderer->Clear();
}

void BallManager::CatchTheBall(GameObject* holder, Transform* fielder) {
    SetBallType(BallType::CatchBall, holder);
    // Must follow SetBallType, which clears it.
    catchPlayerTransfrom_ = fielder;
}

void BallManager::HitBallDirectionMove(float delta) {
    GameObject* ball = ballObject();
    if (!ball) return;
    Vector3 c = Match::PitchInfo::ZoneCenter();
    // Moves along the line from the zone centre through hitBallPos_: delta -1 is the centre, 0 the
    // hit point, and 1 twice as far out.
    Vector3 v = c + (hitBallPos_ - c) * (delta + 1.0f);
    // Mirrors a height below zero upwards. With the centre at height 1, the hit point at 0.5 and
    // delta 1.5, the height is 1 - 0.5 * 2.5 = -0.25 and the ball is shown at 0.25.
    ball->transform()->SetPosition({v.x, std::fabs(v.y), v.z});
}

// Without a ball the answer is the origin, which a caller cannot tell from a real position.
Vector3 BallManager::GetBallPos() const {
    GameObject* ball = ballObject();
    return ball ? ball->transform()->position() : Vector3::zero();
}

// The distance takes effect at the next BuildSplinePoint, while the spline gets its ratio at once:
// 9 against a global distance of 18 gives 0.5.
void BallManager::SetThrowDistance(float distance) {
    throwDistance_ = distance;
    splineBall_.SetThrowRatio(distance / GameGlobal::Inst().ThrowDistance);
}

void BallManager::UpdateFrame() {
    const bool drawn = engine::Screen::framesDrawn();
    // A drawn frame shows the ball where the steps left it.
    if (drawn && placeOwed_) SettleBall();
    // Only a batted ball's indicator and a throw's removal are looked after here. The ball's
    // resting steps wait for whoever reaches it next.
    if (ballType_ == BallType::HitBall) {
        BallPhysics* physics = ballPhysics();
        if (physics && physics->LastsUntil(physics->GetActionTime())) {
            // The indicator's flag, not its place: the ball need not be settled for it.
            GameObject* indicator = ballIndicator_.get();
            if (indicator && indicator->activeSelf()) {
                // Hidden at the first contact and left so until the next SetBallType for a hit
                // shows it again.
                if (physics->IsImpacted())
                    indicator->SetActive(false);
                else if (drawn)
                    UpdateBallIndicator();
            }
        }
    } else if (ballType_ == BallType::ThrowBall && DestroyTime > 0.0f) {
        BallPhysics* physics = ballPhysics();
        // DestroyTime is compared with the ball's action time. The change of type also ends this
        // check, so the removal happens once.
        if (physics && physics->GetActionTime() > DestroyTime) SetBallType(BallType::None);
    }
    // Only a drawn frame shows the spin.
    if (drawn && ballRotation_) ballRotation_->OnUpdate();
}

// Relies on the caller having found the indicator.
void BallManager::UpdateBallIndicator() {
    Vector3 b = GetBallPos();
    // The size grows with height up to 50: a ball at 25 gives 4.25, and one at 50 or higher gives
    // 8.
    if (auto* projector = ballIndicator()->GetComponent<engine::Projector>())
        projector->orthographicSize = engine::Mathf::Lerp(0.5f, 8.0f, std::min(b.y, 50.0f) / 50.0f);
    ballIndicator()->transform()->SetPosition({b.x, 5.0f, b.z});
}

void BallManager::Step(float step) {
    BallPhysics* physics = ballPhysics();
    if (!physics) return;
    // Tests the flag from before this step, so the step that ends a flight records no resting
    // length; the next one does.
    if (!inFlight_) restStep_ = step;
    // The ball's reports, raised inside the step, may reach or move the object.
    placeOwed_ = true;
    physics->UpdatePosition(step);
    inFlight_ = physics->IsActive();
    placeOwed_ = physics->OwesPlace();
}

// How many of the coming steps may be handed to TakeQuietSteps together. A ball with no active
// path allows all of them.
int BallManager::QuietSteps(int steps, float step) const {
    if (Rests(step)) return steps;
    const BallPhysics* physics = ballPhysics_.get();
    if (!physics || !physics->IsActive()) return steps;
    // A path launched past this manager is followed step by step.
    return inFlight_ ? physics->QuietSteps(steps, step) : 0;
}

// Expects no more steps than QuietSteps allowed for the same step length.
void BallManager::TakeQuietSteps(int steps, float step) {
    if (Rests(step)) return CountRestingSteps(steps);
    BallPhysics* physics = ballPhysics();
    if (inFlight_ && physics && physics->IsActive()) {
        physics->TakeQuietSteps(steps, step);
        placeOwed_ = physics->OwesPlace();
        return;
    }
    // Without a path to follow a step only adds to the ball's clock: the first after the ball was
    // caught or stopped, and one of a new length, take it themselves, and set the ball resting.
    for (; steps > 0 && !Rests(step); --steps) Step(step);
    CountRestingSteps(steps);
}

// The type goes first, as it may reparent and move the ball; the world position is set after that.
void BallManager::Reset() {
    SetBallType(BallType::None);
    if (GameObject* ball = ballObject()) ball->transform()->SetPosition(Vector3::zero());
    ResetPhysics();
}

// Leaves inFlight_ as it was; the next Step reads it again from the physics.
void BallManager::ResetPhysics() {
    if (BallPhysics* physics = ballPhysics()) physics->Initialize();
}
