#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "match/presentation/CameraData.h"

namespace engine {
class AnimationClip;
}

// An editing aid on a camera object: a camera row brought onto the camera (pose, lens and clip)
// and read back from where the camera stands now, to author shots by eye.
class CameraSetting : public engine::Component {
  public:
    // The row's values that are not the camera's own pose and lens.
    struct Value {
        int no = 0;
        std::string name;
        CameraActionType action = CameraActionType::None;
        std::string type;
        bool activeName = false;
        bool activeCatcherArm = false;
        std::string animationClip;
        engine::Vector3 offset;
        float damping = 3.0f;
        float shadowDistance = 0.0f;
    };

    static constexpr const char* resourceFolder = "Camera";

    // Keeps the row's values, takes (or adds) the camera and puts it at the row's pose and lens;
    // loads the row's clip when it names one.
    void Import(const CameraData& row);
    // A row of the kept values with the camera's present pose and lens.
    CameraData Export() const;
    // Plays the clip again from its start (loading it when needed); only stops it unless
    // `isAnimActive`.
    void Replay(bool isAnimActive);
    bool isValid() const;

    Value cameraValue;
    std::shared_ptr<engine::AnimationClip> animClipObject;

  private:
    void LoadClip();
};
