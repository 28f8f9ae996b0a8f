/*
 * Drives one scene camera from the rows of a table. Initialize finds the camera object, loads the
 * rows and makes the camera kinds, and has to succeed before a shot can show. ActiveCamera clears
 * the former shot, draws a row of the asked type, puts its pose and lens on the camera, passes the
 * target to the depth of field and sets up the kind named by the row's action. LateTick then runs
 * that kind frame by frame until the action changes.
 */
#include "match/presentation/GameCamera.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "foundation/EnumName.h"
#include "match/ball/BallManager.h"
#include "match/characters/IGameManager.h"
#include "match/presentation/BatterLinkCamera.h"
#include "match/presentation/BatterViewCamera.h"
#include "match/presentation/CameraDataTBL.h"
#include "match/presentation/DepthOfFieldSetter.h"
#include "match/presentation/Direction.h"
#include "match/presentation/FPSDisplay.h"
#include "match/presentation/GameDirection.h"
#include "match/presentation/HitImpactCamera.h"
#include "match/presentation/HomerunCamera.h"
#include "match/presentation/PitcherThrowCamera.h"
#include "match/presentation/PitcherViewCamera.h"
#include "match/presentation/SmoothFov.h"
#include "match/presentation/SmoothLookAt.h"
#include "match/presentation/SmoothMove.h"
#include "match/presentation/SmoothNear.h"
#include "match/presentation/SmoothPositionLook.h"
#include "match/presentation/TraceHitCamera.h"
#include "match/presentation/TraceTargetCamera.h"
#include "match/presentation/WildPitchCamera.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "tables/E_PLAYER_POSITION.h"

namespace {

// The seed of the camera's own draws: the match's, turned so the two sources never run alike.
constexpr uint32_t kCameraStream = 0xCA3E7A00u;

}  // namespace

void GameCamera::CameraSetter::Load() {
    // The running shot keeps its row through the reload.
    if (curCameraData && !(keptRow && curCameraData == &*keptRow)) {
        // Copied before the clear below destroys the row the pointer leads to. On a second reload
        // under the same shot the pointer is already on keptRow, and the copy is skipped.
        keptRow = *curCameraData;
        curCameraData = &*keptRow;
    }
    htCamData.clear();
    engine::Animation* anim = camAnim.get();
    for (const CameraData& row : CameraDataTBL::GetData()) {
        htCamData[row.type].Add(row);
        // Clips the animation already has are passed over, so rows sharing a clip and later
        // reloads do not load it again.
        if (!anim || row.animationClip.empty() || anim->GetClip(row.animationClip)) continue;
        if (auto clip = engine::AnimationClip::Load("Camera/" + row.animationClip))
            anim->AddClip(std::move(clip), row.animationClip);
    }
}

// The seed is read once, at construction; Initialize does not start the stream over.
GameCamera::GameCamera() : random_(engine::Random::seed() ^ kCameraStream) {}

GameCamera::~GameCamera() = default;

void GameCamera::Initialize() {
    engine::GameObject* go = engine::GameObject::Find("BatterCamera");
    if (!go) {
        engine::Log::Error("[CAMERA] object find failed!");
        return;
    }
    engine::Camera* found = go->GetComponent<engine::Camera>();
    if (!found) {
        engine::Log::Error("[CAMERA] camera find failed!");
        return;
    }
    goCamera = go;
    camera = found;
    // The kept handles may belong to a former camera object, and Mover would go on returning them.
    ForgetMovers();
    isLock_ = false;
    cameraType_.clear();
    setter_ = std::make_unique<CameraSetter>();
    engine::Animation* anim = go->GetComponent<engine::Animation>();
    // Set before Load, which adds the rows' clips to this animation and would skip them without
    // it.
    setter_->camAnim = anim ? anim : go->AddComponent<engine::Animation>();
    setter_->Load();
    dofSetter_ = DepthOfFieldSetter::Setup(found, go);
    curCamTime_ = 0.0f;
    using T = CameraActionType;
    AddCamera(T::TraceTarget, std::make_unique<TraceTargetCamera>(*this));
    AddCamera(T::PitcherView, std::make_unique<PitcherViewCamera>(*this));
    AddCamera(T::PitcherThrow, std::make_unique<PitcherThrowCamera>(*this));
    AddCamera(T::BatterView, std::make_unique<BatterViewCamera>(*this));
    AddCamera(T::HitImpact, std::make_unique<HitImpactCamera>(*this));
    AddCamera(T::TraceHit, std::make_unique<TraceHitCamera>(*this));
    AddCamera(T::TraceHomerun, std::make_unique<HomerunCamera>(*this));
    AddCamera(T::BatterLink, std::make_unique<BatterLinkCamera>(*this));
    AddCamera(T::WildPitch, std::make_unique<WildPitchCamera>(*this));
}

bool GameCamera::AddCamera(CameraActionType type, std::unique_ptr<ACamera> kind, bool force) {
    const auto index = static_cast<size_t>(type);
    if (index >= dicCamera.size()) return false;
    // Initialize does not force, so running it again without Destroy keeps the kinds already made,
    // and the new one passed in is destroyed on return.
    if (dicCamera[index] && !force) {
        engine::Log::Output(fmt::format("already exist camera : {0}", EnumToName(type)));
        return false;
    }
    dicCamera[index] = std::move(kind);
    return true;
}

// Returns the kept mover while it is alive, else adopts one already on the camera object, and adds
// a new one when there is none. The result is null just when the camera object is gone.
template <typename T>
T* GameCamera::Mover(engine::Handle<T>& kept) {
    engine::GameObject* go = goCamera.get();
    if (!go) return nullptr;
    // A kept mover is still on the camera object: components never move between objects.
    if (T* mover = kept.get(); mover && !mover->destroyRequested()) return mover;
    T* mover = go->GetComponent<T>();
    kept = mover ? mover : go->AddComponent<T>();
    return kept.get();
}

// The aim and the lens only shape the picture: where no frame is drawn no shot starts their movers.
SmoothMove* GameCamera::camMove() { return Mover(move_); }
SmoothPositionLook* GameCamera::camPosLook() {
    return engine::Screen::framesDrawn() ? Mover(posLook_) : nullptr;
}
SmoothFov* GameCamera::camSmoothFov() { return engine::Screen::framesDrawn() ? Mover(fov_) : nullptr; }
SmoothNear* GameCamera::camSmoothNear() { return Mover(near_); }
SmoothLookAt* GameCamera::camLookAt() { return Mover(lookAt_); }

DepthOfFieldSetter* GameCamera::dofSetter() const { return dofSetter_.get(); }

const CameraData* GameCamera::curCameraData() const { return setter_ ? setter_->curCameraData : nullptr; }

bool GameCamera::ActiveCamera(const std::string& type, engine::GameObject* target) {
    // After ClearCamera the current type is empty, so asking for an empty type is refused as well.
    if (isLock_ || type == cameraType_) return false;
    // Has to come before the type is stored, because clearing empties cameraType_.
    ClearCamera();
    cameraType_ = type;
    const CameraData* row = nullptr;
    engine::Quaternion turn;
    if (setter_)
        if (auto it = setter_->htCamData.find(type); it != setter_->htCamData.end()) {
            // A type missing from the table draws nothing from the stream and leaves row null. The
            // shot still counts as taken: its name is stored, so asking for it again returns
            // false.
            row = it->second.getData(random_);
            if (row) turn = it->second.turnOf(*row);
        }
    // The row goes in before the target, since SetTarget gives the current row to the depth of
    // field and would otherwise apply the former shot's. The kind is set up after both, when pose
    // and target are in place.
    ApplyRow(row, turn);
    SetTarget(target);
    FPSDisplay::cameraType = row ? row->name : std::string();
    if (ACamera* kind = CurACamera())
        kind->Setup(target);
    else if (actionType_ != CameraActionType::None && actionType_ != CameraActionType::Max)
        engine::Log::Output(
            fmt::format("<color=green>not exist camera : {0}</color>", EnumToName(actionType_)));
    // Sent for every shot taken, with or without a row, as the answer depends on where the eye now
    // stands.
    if (Zelt::Mechanism::EventManager* events = Zelt::Mechanism::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Catcher_Camera_Parts_Set,
                                isActiveCatcherArm() ? 1 : 0);
    return true;
}

void GameCamera::ApplyRow(const CameraData* row, engine::Quaternion turn) {
    if (!setter_) return;
    // The kept copy belonged to the former shot; curCameraData may point at it, so it is
    // reassigned right after.
    setter_->keptRow.reset();
    setter_->curCameraData = row;
    // Without a row the camera keeps its present pose, lens and flags, and no kind runs.
    if (!row) {
        actionType_ = CameraActionType::None;
        return;
    }
    if (engine::Camera* eye = camera.get()) {
        eye->transform()->SetLocalPosition(row->position);
        eye->transform()->SetLocalRotation(turn);
        eye->fieldOfView = row->fov;
        eye->nearClipPlane = row->near;
        eye->farClipPlane = row->far;
    }
    setter_->isActiveName = row->activeName;
    setter_->isActiveCatcherArm = row->activeCatcherArm;
    if (engine::Animation* anim = setter_->camAnim.get()) {
        if (row->animationClip.empty())
            anim->Stop();
        else if (anim->GetClip(row->animationClip))
            anim->Play(row->animationClip);
    }
    actionType_ = row->action;
}

void GameCamera::ClearCamera() {
    // With the camera object present, the movers fetched without a check below cannot be null.
    if (goCamera) {
        camMove()->Stop();
        // Undrawn, only kept ones stop (they may have started while frames were drawn).
        const bool drawn = engine::Screen::framesDrawn();
        if (SmoothPositionLook* look = drawn ? camPosLook() : posLook_.get()) look->Stop();
        if (SmoothFov* fov = drawn ? camSmoothFov() : fov_.get()) fov->Stop();
        camSmoothNear()->Stop();
        camLookAt()->SetTarget(nullptr);
    }
    curCamTime_ = 0.0f;
    actionType_ = CameraActionType::None;
    cameraType_.clear();
    FPSDisplay::cameraType.clear();
    // The setter's row is still the former one here, so its depth of field is applied again
    // without a target: an object focus goes dark, while a fixed point or distance stays.
    SetTarget(nullptr);
}

void GameCamera::SetTarget(engine::GameObject* go) {
    goTarget = go;
    // A new target ends the glide after an error, so SetAfterError has to follow SetTarget, not
    // precede it.
    isAfterError = false;
    if (DepthOfFieldSetter* dof = dofSetter()) dof->Apply(curCameraData(), go);
}

void GameCamera::SetSmoothLookAt(engine::GameObject* go) {
    const CameraData* row = curCameraData();
    SmoothLookAt* look = row ? camLookAt() : nullptr;
    if (!look) return;
    look->camNo = row->no;
    look->SetTarget(go);
    // Passing null stops the following; offset and damping then keep their last values.
    if (!go) return;
    look->SetOffset(row->offset);
    look->SetDamping(row->damping);
}

void GameCamera::SetLookAt(engine::Vector3 point) {
    engine::GameObject* go = goCamera.get();
    if (!go) return;
    engine::Transform* eye = go->transform();
    // The same look again: its rotation would be the one it left, unless that is not a number.
    const engine::Quaternion turn = eye->localRotation();
    // A NaN is unequal to itself, so one bad component makes this false and forces a fresh look.
    const bool numbers = turn.x == turn.x && turn.y == turn.y && turn.z == turn.z && turn.w == turn.w;
    // The points are compared bit by bit: 0.0 and -0.0 count as different, which costs no more
    // than one extra look.
    if (numbers && eye->poseStamp() == lookedFrom_ && std::memcmp(&point, &lookedAt_, sizeof point) == 0)
        return;
    eye->LookAt(point);
    // The stamp is read after the world pose is: any change of it from now on changes the stamp.
    eye->position();
    lookedFrom_ = eye->poseStamp();
    lookedAt_ = point;
}

void GameCamera::SetLookAt(engine::GameObject* go) {
    if (const BallManager* ball = Match::Direction::ballMgr()) ball->SettleBall();
    if (go) SetLookAt(go->transform()->position());
}

void GameCamera::SetAfterError(bool value) {
    isAfterError = value;
    // The glide starts from where the target is now, so its first step does not jump.
    if (value) targetAfterError = TargetPos();
}

void GameCamera::SetupThrowToInfieldCam(float t) {
    const engine::Camera* eye = camera.get();
    // A field of view of 13 or more is left alone, so this call widens the view but does not
    // narrow it.
    if (eye && eye->fieldOfView < 13.0f)
        if (SmoothFov* fov = camSmoothFov()) fov->Set(13.0f, 0.0f, t);
}

void GameCamera::CheckDefenderCamera(bool overrun) {
    // Matches the text anywhere in the name, so types with a prefix or suffix around it count as
    // trace shots too.
    if (cameraType_.find("TraceCamera") != std::string::npos) return;
    if (!overrun && actionType_ == CameraActionType::BatterLink) return;
    IGameManager* gm = Match::Direction::gameMgr();
    if (GameDirection* direction = gm ? gm->GetGameDirection() : nullptr)
        direction->PlayDirection(IngameDirectionType::DefenseCamera, E_PLAYER_POSITION::TOTAL);
}

void GameCamera::ReloadCameraData() {
    if (setter_) setter_->Load();
}

void GameCamera::ForceAction(CameraActionType type, engine::GameObject* target) {
    // Just the action changes. Type name, row, shot clock and goTarget stay those of the running
    // shot, so ActiveCamera still refuses that shot's type.
    actionType_ = type;
    if (ACamera* kind = CurACamera()) kind->Setup(target);
}

ACamera* GameCamera::CurACamera() const {
    const auto index = static_cast<size_t>(actionType_);
    // The table has a slot for Max as well. A slot without a kind gives null, and so does a value
    // outside the table; a negative one turns into a huge index through the cast.
    return index < dicCamera.size() ? dicCamera[index].get() : nullptr;
}

engine::Vector3 GameCamera::TargetPos() const {
    // The target may be the ball, placed when looked at.
    if (const BallManager* ball = Match::Direction::ballMgr()) ball->SettleBall();
    const engine::GameObject* go = goTarget.get();
    return go ? go->transform()->position() : engine::Vector3{};
}

bool GameCamera::isActiveName() const {
    if (!setter_ || !setter_->isActiveName) return false;
    const BallManager* ball = Match::Direction::ballMgr();
    // Once the ball has been hit the name is hidden, even when the row asks for it.
    return !(ball && ball->ballType() == BallType::HitBall);
}

bool GameCamera::isActiveCatcherArm() const {
    const engine::Camera* eye = camera.get();
    if (!eye) return true;
    const engine::Vector3 behindPlate{0.0f, 0.0f, -1.0f};
    // The limit moves with the near plane: at a near plane of 0.3 it is 2.3, so an eye at (0, 0,
    // -3), 2 away, gives false, and one at (0, 0, -4), 3 away, gives true.
    return (eye->transform()->position() - behindPlate).magnitude() > 2.0f + eye->nearClipPlane;
}

void GameCamera::LateTick() { LateTick(Match::GameInfo::Current()); }

void GameCamera::LateTick(const Match::GameInfo* info) {
    if (!camera || (info && info->pause)) return;
    curCamTime_ += engine::Time::deltaTime();
    if (isLock_) return;
    ACamera* kind = CurACamera();
    // Where no frame is drawn nobody looks through the eye: only a trace the play reads runs,
    // and the glide after an error and the zoom, which only aim and widen it, wait.
    if (!engine::Screen::framesDrawn()) {
        // Neither the aim after an error nor the zoom is reached on this path, so targetAfterError
        // stands still meanwhile.
        if (kind && kind->tracesPlay()) kind->UpdateTrace();
        return;
    }
    if (kind) kind->UpdateTrace();
    // Runs after the trace, so its aim replaces the one the kind just set. With a physics step of
    // 0.02 and the target 10 away, the point moves 0.2 and leaves 9.8.
    if (isAfterError) {
        // A step of (physics step x distance) toward the target: quick when far, gentle when close.
        targetAfterError =
            targetAfterError + (TargetPos() - targetAfterError) * engine::Time::fixedDeltaTime();
        SetLookAt(targetAfterError);
    }
    if (kind) kind->UpdateFOV();
}

void GameCamera::Destroy() {
    // The kinds were built with a reference to this camera, so they go first, while its setter and
    // handles still exist. The emptied slots let a later Initialize fill them again.
    for (std::unique_ptr<ACamera>& kind : dicCamera) kind.reset();
    goTarget.Reset();
    setter_.reset();
    camera.Reset();
    goCamera.Reset();
    ForgetMovers();
}

// Drops the handles alone: the components stay on their object, where Mover can find them again.
void GameCamera::ForgetMovers() {
    move_.Reset();
    posLook_.Reset();
    fov_.Reset();
    near_.Reset();
    lookAt_.Reset();
}
