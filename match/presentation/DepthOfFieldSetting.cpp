/*
 * Keeps an editable set of depth of field values and copies it to the effect on the same object.
 * Start looks up volume and camera, Import and Export convert between the values and a table row,
 * and Adjust, run on each late update, works out the focus and writes the effect.
 */
#include "match/presentation/DepthOfFieldSetting.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

void DepthOfFieldSetting::Start() {
    SetDOF(true);
    // The search begins at the parent, so a camera on this object itself is not asked for.
    if (engine::Transform* parent = transform()->parent())
        camera = parent->gameObject()->GetComponentInParent<engine::Camera>();
}

engine::PostProcessVolume::DepthOfField* DepthOfFieldSetting::dof() const {
    engine::PostProcessVolume* owner = volume.get();
    return owner && owner->profile.depthOfField ? &*owner->profile.depthOfField : nullptr;
}

void DepthOfFieldSetting::SetDOF(bool force) {
    if (dof() && !force) return;
    volume = gameObject()->GetComponent<engine::PostProcessVolume>();
    if (!dof()) engine::Log::Error("PostProcessing : DepthOfField find failed! : {0}", gameObject()->name());
}

void DepthOfFieldSetting::Adjust(bool setDof) {
    if (setDof) SetDOF(false);
    engine::PostProcessVolume::DepthOfField* effect = dof();
    if (!effect) return;
    const engine::Camera* eye = camera.get();
    if (eye && (value.focusType == FocusType::Position || value.focusType == FocusType::Object)) {
        // Point and distance are written back into value, so a later Export carries the last
        // measured focus rather than the imported one. Without a target the stored point is
        // measured.
        if (target) value.focusPosition = target->transform()->position();
        value.focusDistance = engine::Vector3::Dot(value.focusPosition - eye->transform()->position(),
                                                   eye->transform()->forward());
    }
    effect->active = value.active;
    effect->aperture = value.aperture;
    effect->focusDistance = value.focusDistance;
    effect->focalLength = value.focalLength;
}

void DepthOfFieldSetting::Import(const std::optional<CameraData::DOF>& row) {
    // Without a row just the active flag drops; the other values wait unchanged for the next
    // import.
    value.active = row.has_value();
    if (!row) return;
    value.focusType = row->focusType;
    value.focusPosition = row->focusPosition;
    value.focusDistance = row->focusDistance;
    value.aperture = row->aperture;
    value.focalLength = row->focalLength;
}

std::optional<CameraData::DOF> DepthOfFieldSetting::Export() const {
    if (!value.active) return std::nullopt;
    return CameraData::DOF{value.focusType, value.focusPosition, value.focusDistance, value.aperture,
                           value.focalLength};
}
