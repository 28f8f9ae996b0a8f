#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/RandomStream.h"
#include "engine/Vector3.h"
#include "match/presentation/CameraActionType.h"
#include "match/presentation/CameraData.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace Match {
class GameInfo;
}

class ACamera;
class DepthOfFieldSetter;
class SmoothFov;
class SmoothLookAt;
class SmoothMove;
class SmoothNear;
class SmoothPositionLook;

// The match's one camera, on the scene object "BatterCamera". A shot is named by its camera type;
// the camera table holds one or more rows per type (one is drawn at random per shot) with a pose,
// a lens, flags, an optional clip and the camera kind that moves the camera while the shot lasts.
// The kinds hand their motion to the smooth movers on the camera object, made on first use. The
// camera only watches the match: its draws come from a source of its own, seeded from the match's
// seed, so the match plays the same with or without it. Without the object or its camera every
// call does nothing visible.
class GameCamera {
  public:
    // The rows of the camera table by type, and the row of the shot now taken.
    class CameraSetter {
      public:
        std::unordered_map<std::string, CameraDataEx> htCamData;
        // The row of the shot now taken: one of htCamData's, or `keptRow` once a reload has
        // replaced the rows under a running shot.
        const CameraData* curCameraData = nullptr;
        std::optional<CameraData> keptRow;
        bool isActiveName = false;
        bool isActiveCatcherArm = false;
        engine::Handle<engine::Animation> camAnim;

        // Rebuilds htCamData from the camera table; clips named by rows are loaded from "Camera".
        void Load();
    };

    // The lowest height the trace cameras look at.
    static constexpr float defaultTargetY = 0.9f;

    GameCamera();
    ~GameCamera();
    GameCamera(const GameCamera&) = delete;
    GameCamera& operator=(const GameCamera&) = delete;

    // Finds "BatterCamera" and sets everything up; "[CAMERA] object find failed!" or "[CAMERA]
    // camera find failed!" leave the camera unusable.
    void Initialize();
    // Takes a new shot of the type aimed at the target; false, changing nothing, when locked or
    // when the type is the current one.
    bool ActiveCamera(const std::string& type, engine::GameObject* target);
    void ClearCamera();
    // Follow this object (or none); the depth of field follows it too.
    void SetTarget(engine::GameObject* go);
    // The look-at mover follows the object with the current row's offset and damping.
    void SetSmoothLookAt(engine::GameObject* go);
    void SetLookAt(engine::Vector3 point);
    void SetLookAt(engine::GameObject* go);
    void SetLock(bool value) { isLock_ = value; }
    // When set, the look point glides from the target's present position toward it.
    void SetAfterError(bool value);
    // Widens a field of view below 13 to 13 over t seconds.
    void SetupThrowToInfieldCam(float t);
    // Asks the directing for the defence camera unless a trace shot runs (or, without overrun, the
    // shot is the batter link).
    void CheckDefenderCamera(bool overrun);
    void ReloadCameraData();
    // The directing's throw and hit: the kind takes over without a new row.
    void ForceAction(CameraActionType type, engine::GameObject* target);
    // The kind of the current shot, or null.
    ACamera* CurACamera() const;
    // After every frame: nothing while the match is paused; the shot's clock runs even when
    // locked; unlocked, the kind traces, the after-error glide moves, then the kind's zoom. Where
    // no frames are drawn only a kind whose trace the play reads traces.
    void LateTick();
    // The same with the match's game info (null: none) handed in by its owner, which has it at
    // hand every frame.
    void LateTick(const Match::GameInfo* info);
    void Destroy();

    engine::Camera* cam() const { return camera.get(); }
    engine::GameObject* cameraObject() const { return goCamera.get(); }
    // The followed object's position, or zero.
    engine::Vector3 TargetPos() const;
    bool isActiveName() const;
    bool isActiveCatcherArm() const;
    float curCamTime() const { return curCamTime_; }
    bool isLock() const { return isLock_; }
    const std::string& cameraType() const { return cameraType_; }
    CameraActionType actionType() const { return actionType_; }
    const CameraSetter* cameraSetter() const { return setter_.get(); }
    const CameraData* curCameraData() const;
    engine::RandomStream& random() { return random_; }

    // The movers on the camera object, attached on first use; null without the object, and the
    // aim's and the lens's also where no frame is drawn.
    SmoothMove* camMove();
    SmoothPositionLook* camPosLook();
    SmoothFov* camSmoothFov();
    SmoothNear* camSmoothNear();
    SmoothLookAt* camLookAt();

    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::GameObject> goCamera;
    engine::Handle<engine::GameObject> goTarget;
    DepthOfFieldSetter* dofSetter() const;

  private:
    template <typename T>
    T* Mover(engine::Handle<T>& kept);
    void ForgetMovers();
    bool AddCamera(CameraActionType type, std::unique_ptr<ACamera> kind, bool force = false);
    // The row (or none) with its rotation's turn.
    void ApplyRow(const CameraData* row, engine::Quaternion turn);

    // By kind, as the late tick asks for the current one every frame.
    std::array<std::unique_ptr<ACamera>, static_cast<size_t>(CameraActionType::Max) + 1> dicCamera;
    std::unique_ptr<CameraSetter> setter_;
    engine::Handle<DepthOfFieldSetter> dofSetter_;
    // The movers once found or made: every shot and several kinds' steps ask for them.
    engine::Handle<SmoothMove> move_;
    engine::Handle<SmoothPositionLook> posLook_;
    engine::Handle<SmoothFov> fov_;
    engine::Handle<SmoothNear> near_;
    engine::Handle<SmoothLookAt> lookAt_;
    engine::RandomStream random_;
    CameraActionType actionType_ = CameraActionType::None;
    std::string cameraType_;
    bool isLock_ = false;
    float curCamTime_ = 0.0f;
    bool isAfterError = false;
    engine::Vector3 targetAfterError;
    // The point of the last look and the camera's pose stamp after it: a look at the same point
    // from the same pose would turn the camera to where it already faces.
    engine::Vector3 lookedAt_;
    std::uint64_t lookedFrom_ = 0;
};
