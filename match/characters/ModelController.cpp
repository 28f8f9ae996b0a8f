/*
 * Turns horizontal pointer travel into yaw about the model's y axis, keeping the pointer's last x
 * in modelY from one frame to the next.
 */
#include "match/characters/ModelController.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"

ModelController::ModelController(engine::GameObject* go) : target(go) {}

void ModelController::Update() {
    if (!target) return;
    const float x = engine::Input::mousePosition().x;
    // Anchoring on the press makes d 0 in that frame, so the model does not jump. Moving from x
    // 100 to 120 then adds 10 degrees.
    if (engine::Input::GetMouseButtonDown(0)) modelY = x;
    if (!engine::Input::GetMouseButton(0)) return;
    const float d = x - modelY;
    modelY = x;
    engine::Transform* t = target->transform();
    t->SetLocalEulerAngles({0.0f, t->localEulerAngles().y + d * 0.5f, 0.0f});
}

void ModelController::Reset() {
    if (target) target->transform()->SetLocalEulerAngles({});
}
