#include "ui/UVanimatorLoop.h"

#include "engine/FieldVisitor.h"
#include "engine/MeshRenderer.h"
#include "engine/Time.h"

namespace {
constexpr std::string_view kMainTex = "_MainTex";
}

void UVanimatorLoop::Start() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer || renderer->sharedMaterials.empty()) return;
    mtrl = renderer->sharedMaterials.front();
    offset_ = renderer->sharedMaterials.front()->GetTextureOffset(kMainTex);
}

void UVanimatorLoop::LateUpdate() {
    float timeScale = engine::Time::timeScale();
    if (timeScale <= 0.0f) return;
    float step = engine::Time::deltaTime() / timeScale * speed;
    float& moving = dir == UV_dir::Horizontal ? offset_.x : offset_.y;
    moving += bForward ? step : -step;
    if (auto material = mtrl.lock()) material->SetTextureOffset(kMainTex, offset_);
    if (moving > fMove) bForward = false;
    if (moving <= 0.0f) bForward = true;
}

void UVanimatorLoop::Fields(engine::FieldVisitor& v) {
    v.Field("fMove", fMove);
    v.Field("speed", speed);
    v.Enum("dir", dir, UV_dirNames);
    v.Field("bForward", bForward);
}
