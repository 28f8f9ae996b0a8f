/*
 * Recolours a graphic from a register id. Both Set overloads end in Get, which is given the
 * graphic's present colour so that it can return it unchanged while the register is empty.
 */
#include "ui/ColorUnit.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/ColorRegister.h"

namespace Zelt::UI {

engine::Color ColorUnit::Get(engine::Color orgColor) const {
    if (ColorRegister::colorSize() == 0) return orgColor;
    engine::Color c = ColorRegister::GetColor(mID);
    // Replaces the alpha of the register's colour, or of the white fallback: 51 becomes 0.2.
    c.a = static_cast<float>(mAlpha) / 255.0f;
    return c;
}

void ColorUnit::Set(engine::Graphic* graphic) const {
    if (graphic) graphic->SetColor(Get(graphic->color()));
}

void ColorUnit::Set(engine::GameObject* target) const {
    if (!target) return;
    engine::Graphic* graphic = target->GetComponent<engine::Image>();
    if (!graphic) graphic = target->GetComponent<engine::Text>();
    if (!graphic) graphic = target->GetComponent<engine::RawImage>();
    // Still null when the object has none of the three, which the other overload ignores.
    Set(graphic);
}

void ColorUnit::Fields(engine::FieldVisitor& v) {
    v.Enum("state", mState, StateNames);
    v.Field("colorID", mID);
    v.Field("alpha", mAlpha);
}

}  // namespace Zelt::UI
