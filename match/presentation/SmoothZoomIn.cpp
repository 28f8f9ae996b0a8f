/*
 * Each LateUpdate sets the field of view of the camera on its own object from the ground distance
 * to the target; without a target or camera nothing changes.
 */
#include "match/presentation/SmoothZoomIn.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"

void SmoothZoomIn::SetTarget(engine::GameObject* go) { target = go ? go->transform() : nullptr; }

void SmoothZoomIn::LateUpdate() {
    if (!target) return;
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    const engine::Vector3 self = transform()->position(), other = target->position();
    // Heights are zeroed, so a target straight overhead counts as distance 0; 25 m away gives 30
    // degrees.
    const float ground = engine::Vector3::Distance({self.x, 0.0f, self.z}, {other.x, 0.0f, other.z});
    camera->fieldOfView = engine::Mathf::Lerp(50.0f, 10.0f, ground / 50.0f);
}
