#include "screens/management/AutoStartGroupUI.h"

#include "engine/templates/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "ui/UIUtil.h"

void AutoStartGroupUI::Awake() {
    RegisterMethod("BossText", [this] { BossText(); });
    RegisterMethod("OnBossTextComplete", [this] { OnBossTextComplete(); });
    RegisterMethod("OnNext", [this] { OnNext(); });
}

void AutoStartGroupUI::Apply() {
    isNext = false;
    CancelInvoke();
    UIUtil::SetText(label_Text.get(), std::string_view());
    Invoke("BossText", kEntranceSeconds);
}

void AutoStartGroupUI::BossText() {
    UIUtil::SetText(label_Text.get(), 901152);
    Invoke("OnBossTextComplete", kTypingSeconds);
}

void AutoStartGroupUI::OnNext() {
    if (isNext && onNext) onNext();
}

void AutoStartGroupUI::Fields(engine::FieldVisitor& v) { v.Ref("label_Text", label_Text); }
