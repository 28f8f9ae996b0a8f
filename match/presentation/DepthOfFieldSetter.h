#pragma once
#include <optional>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PostProcessVolume.h"
#include "match/presentation/CameraData.h"

// Keeps the depth of field of the match camera's post-processing volume on the current shot's
// settings: a fixed focus distance, a fixed point or the followed object, measured along the
// camera's forward direction. The effect is off without settings, and with an object focus but
// no object.
class DepthOfFieldSetter : public engine::Component {
  public:
    // The setter on the first volume under `go` (inactive ones too) whose profile holds depth of
    // field; null (logged) when there is none.
    static DepthOfFieldSetter* Setup(engine::Camera* camera, engine::GameObject* go);

    // The row's settings (none without a row) and the followed object, then Adjust.
    void Apply(const CameraData* row, engine::GameObject* followed);
    void Adjust();
    void LateUpdate() override;

    // The focus distance the settings give now.
    float FocusDistance() const;
    // The effect, or null once its volume is gone.
    engine::PostProcessVolume::DepthOfField* dof() const;

    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::PostProcessVolume> volume;
    std::optional<CameraData::DOF> data;
    engine::Handle<engine::GameObject> target;
};
