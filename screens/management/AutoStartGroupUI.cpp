/*
 * Plays the greeting page and holds back the way on until the greeting is typed. Apply clears
 * isNext and restarts the entrance, BossText types the text, OnBossTextComplete sets isNext, and
 * OnNext passes a tap on once it is set.
 */
#include "screens/management/AutoStartGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/tween/TweenAnimation.h"
#include "model/Utility.h"
#include "screens/management/GuideText.h"
#include "ui/UIUtil.h"

namespace {

void Replay(const engine::Handle<engine::TweenAnimation>& tween) {
    if (engine::TweenAnimation* t = tween.get()) {
        t->Rewind();
        t->Restart();
    }
}

}  // namespace

void AutoStartGroupUI::Awake() {
    // The tweens reach these methods by name, so the strings must match the names the tweens call.
    RegisterMethod("BossText", [this] { BossText(); });
    RegisterMethod("OnBossTextComplete", [this] { OnBossTextComplete(); });
    RegisterMethod("OnNext", [this] { OnNext(); });
}

void AutoStartGroupUI::Apply() {
    isNext = false;
    Replay(tween_Fade);
    // The old greeting is cleared so that it does not show during the entrance, before BossText
    // types it again.
    UIUtil::SetText(label_Text.get(), std::string_view());
    Replay(twwen_Boss);
}

void AutoStartGroupUI::BossText() {
    GuideText::Type(tween_Text.get(), label_Text.get(), Manage::Utility::GetString(901152));
}

void AutoStartGroupUI::OnNext() {
    if (isNext && onNext) onNext();
}

void AutoStartGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Text", label_Text);
    v.Ref("tween_Text", tween_Text);
    v.Ref("tween_Fade", tween_Fade);
    v.Ref("twwen_Boss", twwen_Boss);
}
