/*
 * Applies every colour entry of the requested state to a raw image, in list order; an unlisted
 * state changes nothing.
 */
#include "ui/UITexture.h"

#include "engine/FieldVisitor.h"

namespace Zelt::UI {

void UITexture::SetColorOption(ColorUnit::State state) {
    for (const ColorUnit& unit : mColors) {
        if (unit.mState == state) unit.Set(this);
    }
}

void UITexture::Fields(engine::FieldVisitor& v) {
    RawImage::Fields(v);
    v.List("colors", mColors, [](engine::FieldVisitor& item, ColorUnit& unit) { unit.Fields(item); });
}

}  // namespace Zelt::UI
