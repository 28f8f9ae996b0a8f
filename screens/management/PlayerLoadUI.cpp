/*
 * Shows a player's 3D model through a PlayerModelViewer and lets its head follow goLook. Apply
 * loads the model, LateUpdate attaches the headIK once it idles, and OnDragRotate switches the
 * look on or off by angle. The handle ik_ also tells whether the current model has been set up, so
 * Apply and Clear3D empty it.
 */
#include "screens/management/PlayerLoadUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/PointerEventData.h"
#include "match/characters/headIK.h"
#include "model/PlayerBase.h"
#include "screens/common/PlayerModelViewer.h"

namespace {

constexpr float kLookWeight = 0.6f;
constexpr float kLookLimit = 80.0f;

}  // namespace

// Defined here because destroying the unique_ptr needs the full PlayerModelViewer type, which the
// header only declares.
PlayerLoadUI::PlayerLoadUI() = default;
PlayerLoadUI::~PlayerLoadUI() = default;

void PlayerLoadUI::Init() {
    UIBase::Init();
    // Apply calls Init each time, so an existing viewer is kept.
    if (!viewer_) viewer_ = std::make_unique<PlayerModelViewer>(this);
}

void PlayerLoadUI::Clear() {
    Clear3D();
    UIBase::Clear();
}

void PlayerLoadUI::Apply(const std::shared_ptr<PlayerBase>& player) {
    if (player) Apply(player->playerTID(), player->costumeID(), player->level);
}

void PlayerLoadUI::Apply(int tid, int costume, int level) {
    Init();
    ik_ = nullptr;
    viewer_->Apply(tid, costume, level);
}

void PlayerLoadUI::Clear3D() {
    ik_ = nullptr;
    if (viewer_) viewer_->Clear3D();
}

void PlayerLoadUI::ApplyTouch() {
    if (viewer_) viewer_->ApplyTouch();
}

void PlayerLoadUI::OnDragRotate(const engine::PointerEventData& eventData) {
    if (!viewer_ || !viewer_->Turn(eventData.delta.x)) return;
    headIK* look = ik_.get();
    engine::GameObject* target = goLook.get();
    if (!look || !target) return;
    const float angle = engine::Quaternion::Angle(target->transform()->rotation(),
                                                  viewer_->player()->transform()->rotation());
    // An angle of 79 degrees keeps the look, 80 ends it; turning back starts it again.
    look->ikActive = angle < kLookLimit;
}

void PlayerLoadUI::LateUpdate() {
    engine::Animator* animator = viewer_ ? viewer_->ani() : nullptr;
    engine::GameObject* model = viewer_ ? viewer_->player() : nullptr;
    // Runs each frame but goes on only until ik_ is set.
    if (ik_ || !animator || !model || !animator->GetCurrentAnimatorStateInfo(0).IsName("IDEL")) return;
    headIK* look = model->GetComponent<headIK>();
    // A headIK already on the model is taken as it is, without a second Apply.
    if (!look) {
        look = model->AddComponent<headIK>();
        look->Apply(goLook ? goLook->transform() : nullptr, kLookWeight);
    }
    ik_ = look;
}

void PlayerLoadUI::Fields(engine::FieldVisitor& v) { v.Ref("goLook", goLook); }
