/*
 * Passes the costume preview's requests on to a model viewer that it owns and makes on first need.
 */
#include "screens/shop/costume/Costume3DLoadUI.h"

#include "engine/ui/PointerEventData.h"
#include "model/CostumeSetInfo.h"
#include "model/PlayerBase.h"
#include "screens/common/PlayerModelViewer.h"

// Both are defined here because destroying the unique_ptr needs the complete PlayerModelViewer
// type, which the header only declares.
Costume3DLoadUI::Costume3DLoadUI() = default;
Costume3DLoadUI::~Costume3DLoadUI() = default;

void Costume3DLoadUI::Init() {
    UIBase::Init();
    if (!viewer_) viewer_ = std::make_unique<PlayerModelViewer>(this);
}

void Costume3DLoadUI::Clear3D() {
    if (viewer_) viewer_->Clear3D();
}

void Costume3DLoadUI::Apply(const CostumeSetInfo* info) {
    if (!info || !info->costumePB) return;
    Apply(info->playerTID(), info->costumeNo, info->costumePB->level);
}

void Costume3DLoadUI::Apply(int TID, int costume, int level) {
    // Makes sure that the viewer exists before it is used; a later call keeps the same one.
    Init();
    viewer_->Apply(TID, costume, level);
}

void Costume3DLoadUI::ApplyTouch() {
    if (viewer_) viewer_->ApplyTouch();
}

void Costume3DLoadUI::OnDragRotate(const engine::PointerEventData& eventData) {
    if (viewer_) viewer_->Turn(eventData.delta.x);
}
