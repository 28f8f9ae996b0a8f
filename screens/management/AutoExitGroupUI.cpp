/*
 * Fills the page with a fixed label and a guide text that is typed out, and registers OnNext and
 * the widget fields by name.
 */
#include "screens/management/AutoExitGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/tween/TweenAnimation.h"
#include "model/Utility.h"
#include "screens/management/GuideText.h"
#include "ui/UIUtil.h"

void AutoExitGroupUI::Awake() {
    RegisterMethod("OnNext", [this] { OnNext(); });
}

void AutoExitGroupUI::Apply() {
    UIUtil::SetText(label_Complete.get(), 901180);
    // The tween and the label go in together, as GuideText types the text using both.
    GuideText::Type(tween_Text.get(), label_Text.get(), Manage::Utility::GetString(901179));
}

void AutoExitGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Complete", label_Complete);
    v.Ref("label_Text", label_Text);
    v.Ref("tween_Text", tween_Text);
}
