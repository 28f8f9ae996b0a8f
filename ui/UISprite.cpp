/*
 * Applies the colours listed for a state to an image. Awake runs the shared data hook before the
 * first colouring, and a state with no entry changes nothing.
 */
#include "ui/UISprite.h"

#include "engine/FieldVisitor.h"
#include "ui/AppMaster.h"

namespace Zelt::UI {

void UISprite::Awake() {
    Image::Awake();
    if (AppMaster::ensureData) AppMaster::ensureData();
    SetColorOption(ColorUnit::State::Normal);
}

void UISprite::SetColorOption(ColorUnit::State state) {
    for (const ColorUnit& unit : mColors) {
        if (unit.mState == state) unit.Set(this);
    }
}

void UISprite::Fields(engine::FieldVisitor& v) {
    Image::Fields(v);
    v.List("colors", mColors, [](engine::FieldVisitor& item, ColorUnit& unit) { unit.Fields(item); });
}

}  // namespace Zelt::UI
