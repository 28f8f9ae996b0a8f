/*
 * Awake finds the graphic and its material, LateUpdate advances the offset and writes it to the
 * material, and OnDisable writes the starting offset back. LateUpdate and ResetData do nothing
 * unless Awake got as far as setting mInit_.
 */
#include "foundation/ScrollingUV.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"

void ScrollingUV::Awake() {
    mInit_ = false;
    if (!graphic) graphic = GetComponent<engine::Graphic>();
    if (!graphic) {
        engine::Log::Error("[ScrollingUV] no maskable UI graphic is set");
        return;
    }
    if (!mtrl) mtrl = graphic->material();
    if (!mtrl) {
        engine::Log::Error("[ScrollingUV] Not found Material");
        return;
    }
    mInit_ = true;
    mUVOffset_ = offset;
    UpdateMaterial();
}

void ScrollingUV::LateUpdate() {
    if (!mInit_) return;
    // Scaled by the frame time, so speed does not depend on the frame rate: a rate of 1 adds 0.02
    // in a 0.02 s frame.
    mUVOffset_ = mUVOffset_ + uvAnimationRate * engine::Time::deltaTime();
    UpdateMaterial();
}

void ScrollingUV::OnDisable() { ResetData(); }

void ScrollingUV::ResetData() {
    if (!mInit_) return;
    mUVOffset_ = offset;
    UpdateMaterial();
}

void ScrollingUV::UpdateMaterial() {
    if (!mtrl) return;
    mtrl->SetFloat("_TexScrollX", mUVOffset_.x);
    mtrl->SetFloat("_TexScrollY", mUVOffset_.y);
    mtrl->SetVector("_Tiling", mTiling);
}

// mTiling is not listed, so it changes only when code sets it.
void ScrollingUV::Fields(engine::FieldVisitor& v) {
    v.Ref("graphic", graphic);
    v.Field("offset", offset);
    v.Field("uvAnimationRate", uvAnimationRate);
}
