#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

class ColorSetter;

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The game's dropdown skin, loaded from "UI/Common/UIControl/DropdownContent": the closed and
// open backgrounds, the caption's colour setter and what the toolkit dropdown draws from.
class DropdownContent : public UIBase, public engine::Authored {
  public:
    engine::Handle<engine::GameObject> BG;
    engine::Handle<engine::GameObject> openBG;
    engine::Handle<ColorSetter> textColor;
    engine::Handle<engine::RectTransform> template_;
    engine::Handle<engine::Text> captionText;
    engine::Handle<engine::Text> itemText;

    void Fields(engine::FieldVisitor& v) override;
};
