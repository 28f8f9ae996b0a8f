/*
 * Carries a camera row onto a scene camera and back, and plays the row's clip. Import splits the
 * row: pose and lens go to the transform and the camera component, the rest into cameraValue;
 * Export joins the two again, so changes made to the camera in between end up in the exported row.
 */
#include "match/presentation/CameraSetting.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"

void CameraSetting::Import(const CameraData& row) {
    // Filled by position, so this list must follow the field order of Value; swapping two fields
    // of the same type there would still compile and mix up their values.
    cameraValue = {row.no,
                   row.name,
                   row.action,
                   row.type,
                   row.activeName,
                   row.activeCatcherArm,
                   row.animationClip,
                   row.offset,
                   row.damping,
                   row.shadowDistance};
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) camera = gameObject()->AddComponent<engine::Camera>();
    transform()->SetLocalPosition(row.position);
    transform()->SetLocalRotation(engine::Quaternion::Euler(row.rotation));
    camera->fieldOfView = row.fov;
    camera->nearClipPlane = row.near;
    camera->farClipPlane = row.far;
    // LoadClip does nothing while a clip is held, so the previous row's clip must be let go first.
    animClipObject.reset();
    LoadClip();
}

CameraData CameraSetting::Export() const {
    CameraData row;
    row.no = cameraValue.no;
    row.name = cameraValue.name;
    row.action = cameraValue.action;
    row.type = cameraValue.type;
    row.activeName = cameraValue.activeName;
    row.activeCatcherArm = cameraValue.activeCatcherArm;
    row.animationClip = cameraValue.animationClip;
    row.offset = cameraValue.offset;
    row.damping = cameraValue.damping;
    row.shadowDistance = cameraValue.shadowDistance;
    row.position = transform()->localPosition();
    // The angles are worked out from the turn and may differ from the imported numbers: 370 and 10
    // degrees give the same turn.
    row.rotation = transform()->localRotation().eulerAngles();
    // Without a camera the lens keeps CameraData's defaults: 60, 0.3 and 1000.
    if (const auto* camera = gameObject()->GetComponent<engine::Camera>()) {
        row.fov = camera->fieldOfView;
        row.near = camera->nearClipPlane;
        row.far = camera->farClipPlane;
    }
    return row;
}

bool CameraSetting::isValid() const {
    return gameObject()->GetComponent<engine::Camera>() && !cameraValue.type.empty();
}

void CameraSetting::LoadClip() {
    if (animClipObject || cameraValue.animationClip.empty()) return;
    animClipObject =
        engine::AnimationClip::Load(std::string(resourceFolder) + "/" + cameraValue.animationClip);
}

void CameraSetting::Replay(bool isAnimActive) {
    if (!isValid()) return;
    auto* anim = gameObject()->GetComponent<engine::Animation>();
    if (anim) anim->Stop();
    LoadClip();
    // The stop above has already happened, so a call with false, or a row without a clip, leaves
    // the animation halted.
    if (!isAnimActive || !animClipObject) return;
    if (!anim) anim = gameObject()->AddComponent<engine::Animation>();
    // Added under its name once; later replays find it there and only play it.
    if (!anim->GetClip(cameraValue.animationClip)) anim->AddClip(animClipObject, cameraValue.animationClip);
    anim->Play(cameraValue.animationClip);
}
