/*
 * Places a marker image over a point of the field and lets its sprite be changed and its position
 * read back. Each method that needs the image or atlas works through a handle that may be empty.
 */
#include "screens/match/PitchPointUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "match/flow/GameUtil.h"
#include "ui/AtlasImage.h"

void PitchPointUI::Fields(engine::FieldVisitor& v) {
    v.Ref("img_Picker", img_Picker);
    v.Ref("atlas", atlas);
}

void PitchPointUI::SetPosition(engine::Vector3 world) {
    engine::Image* picker = img_Picker.get();
    if (!picker) return;
    const engine::Vector3 screen = GameUtil::GameWorldToScreen(world);
    // The projected depth is dropped so that only x and y place the marker.
    picker->transform()->SetPosition({screen.x, screen.y, 0.0f});
}

void PitchPointUI::SetPickerImage(std::string_view sprite) {
    AtlasImage::SetSprite(atlas.get(), sprite, false);
}

engine::Vector3 PitchPointUI::pickerPos() const {
    const engine::Image* picker = img_Picker.get();
    // Without an image the caller gets a default vector, not an error.
    return picker ? picker->transform()->position() : engine::Vector3{};
}
