#pragma once
#include <optional>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PostProcessVolume.h"
#include "match/presentation/CameraData.h"

// The depth of field of a scene outside the match, kept on its own settings: the volume on its
// object holds the effect, the camera of a parent measures the focus along its forward direction,
// a target (when set) is the focus point of the point and object focus types.
class DepthOfFieldSetting : public engine::Component {
  public:
    struct Value {
        bool active = false;
        FocusType focusType = FocusType::Distance;
        engine::Vector3 focusPosition;
        float focusDistance = 5.0f;
        float aperture = 5.6f;
        float focalLength = 50.0f;
    };

    // Finds the effect on its own volume when it is missing (or `force`); logs when there is none.
    void SetDOF(bool force);
    // Copies the settings to the effect (finding it first when `setDof`).
    void Adjust(bool setDof);
    // A row's settings, active when the row has any.
    void Import(const std::optional<CameraData::DOF>& row);
    // None while inactive.
    std::optional<CameraData::DOF> Export() const;
    void Reset() { value = Value(); }
    void LateUpdate() override { Adjust(false); }

    Value value;
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::Camera> camera;

  protected:
    void Start() override;

  private:
    engine::PostProcessVolume::DepthOfField* dof() const;
    engine::Handle<engine::PostProcessVolume> volume;
};
