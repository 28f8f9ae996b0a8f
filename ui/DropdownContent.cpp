/*
 * Binds the skin's parts by their authored names; template_ has its underscore because template is
 * a C++ keyword.
 */
#include "ui/DropdownContent.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "ui/ColorSetter.h"

void DropdownContent::Fields(engine::FieldVisitor& v) {
    v.Ref("BG", BG);
    v.Ref("openBG", openBG);
    v.Ref("textColor", textColor);
    v.Ref("template", template_);
    v.Ref("captionText", captionText);
    v.Ref("itemText", itemText);
}
