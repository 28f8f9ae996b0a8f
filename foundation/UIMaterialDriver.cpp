/*
 * Start looks up the graphic and its material once, and the getters and setters then go through
 * animat(), which yields null before Start or once the material is gone. A material given to the
 * graphic later is not picked up.
 */
#include "foundation/UIMaterialDriver.h"

#include "engine/Material.h"
#include "engine/ui/Graphic.h"

void UIMaterialDriver::Start() {
    graphic_ = GetComponent<engine::Graphic>();
    animat_ = graphic_ ? graphic_->material() : nullptr;
}

float UIMaterialDriver::Get(const char* property) const {
    // The returned shared pointer keeps the material alive during the call, as the driver holds
    // only a weak reference.
    auto material = animat();
    return material ? material->GetFloat(property) : 0.0f;
}

void UIMaterialDriver::Set(const char* property, float value) {
    if (auto material = animat()) material->SetFloat(property, value);
}

engine::Color UIMaterialDriver::GetColor(const char* property) const {
    auto material = animat();
    return material ? material->GetColor(property) : engine::Color(0, 0, 0, 0);
}

void UIMaterialDriver::SetColor(const char* property, engine::Color value) {
    if (auto material = animat()) material->SetColor(property, value);
}
