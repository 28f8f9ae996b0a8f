#include "screens/management/AutoExitGroupUI.h"

#include "engine/templates/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "ui/UIUtil.h"

void AutoExitGroupUI::Awake() {
    RegisterMethod("OnNext", [this] { OnNext(); });
}

void AutoExitGroupUI::Apply() {
    UIUtil::SetText(label_Complete.get(), 901180);
    UIUtil::SetText(label_Text.get(), 901179);
}

void AutoExitGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Complete", label_Complete);
    v.Ref("label_Text", label_Text);
}
