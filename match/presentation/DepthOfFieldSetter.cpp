/*
 * Binds a depth of field effect to the match camera and rewrites it per shot. Setup attaches the
 * component beside the volume it found, Apply stores a shot's settings and target and has Adjust
 * write the whole effect, and LateUpdate then refreshes just the focus distance as camera or
 * target move.
 */
#include "match/presentation/DepthOfFieldSetter.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

DepthOfFieldSetter* DepthOfFieldSetter::Setup(engine::Camera* camera, engine::GameObject* go) {
    // A null camera does not end the setup: the setter is still made, and FocusDistance then falls
    // back to the distance in the settings.
    if (!camera) engine::Log::Warning("[DOF] No camera found on the object. Replace with the main camera.");
    engine::PostProcessVolume* found = nullptr;
    if (go)
        for (engine::PostProcessVolume* volume : go->GetComponentsInChildren<engine::PostProcessVolume>(true))
            if (volume->profile.depthOfField) {
                found = volume;
                break;
            }
    if (!found) {
        engine::Log::Output("[DOF] Depth Of Field object not found.");
        return nullptr;
    }
    engine::GameObject* owner = found->gameObject();
    // A setter already on the volume's object is reused and bound anew, so repeated setups do not
    // stack components.
    auto* setter = owner->GetComponent<DepthOfFieldSetter>();
    if (!setter) setter = owner->AddComponent<DepthOfFieldSetter>();
    setter->cam = camera;
    setter->volume = found;
    return setter;
}

engine::PostProcessVolume::DepthOfField* DepthOfFieldSetter::dof() const {
    engine::PostProcessVolume* owner = volume.get();
    return owner && owner->profile.depthOfField ? &*owner->profile.depthOfField : nullptr;
}

void DepthOfFieldSetter::Apply(const CameraData* row, engine::GameObject* followed) {
    data = row ? row->dof : std::nullopt;
    target = followed;
    Adjust();
}

float DepthOfFieldSetter::FocusDistance() const {
    if (!data) return 0.0f;
    const engine::Camera* camera = cam.get();
    const engine::Transform* eye = camera ? camera->transform() : nullptr;
    switch (data->focusType) {
        case FocusType::Position:
            if (!eye) return data->focusDistance;
            // The depth along the view, not the straight distance: from (0, 1, 0) looking along
            // +z, a point at (3, 1, 10) gives 10, not about 10.4.
            return engine::Vector3::Dot(data->focusPosition - eye->position(), eye->forward());
        case FocusType::Object:
            if (!eye || !target) return data->focusDistance;
            return engine::Vector3::Dot(target->transform()->position() - eye->position(), eye->forward());
        default:
            return data->focusDistance;
    }
}

void DepthOfFieldSetter::Adjust() {
    engine::PostProcessVolume::DepthOfField* effect = dof();
    if (!effect) return;
    const bool active =
        gameObject()->activeInHierarchy() && data && !(data->focusType == FocusType::Object && !target);
    if (active) {
        effect->aperture = data->aperture;
        effect->focalLength = data->focalLength;
        effect->focusDistance = FocusDistance();
    }
    effect->active = active;
}

void DepthOfFieldSetter::LateUpdate() {
    // The focus only shapes the picture: it follows the shot once frames are drawn.
    if (!engine::Screen::framesDrawn()) return engine::Screen::LateUpdateOnceDrawn(*this);
    engine::PostProcessVolume::DepthOfField* effect = dof();
    // An effect that Adjust switched off stays off here; it takes another Adjust to turn it on.
    if (!cam || !effect || !effect->active) return;
    if (!data)
        effect->active = false;
    else if (data->focusType != FocusType::Distance)
        effect->focusDistance = FocusDistance();
}
