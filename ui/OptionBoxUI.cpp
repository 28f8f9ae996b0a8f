/*
 * Lets the player change graphics quality, shadows and language, passing each change to
 * GameSetting at once. Open creates the box when the handle is empty and runs Apply to copy the
 * current quality and shadow state onto the controls; a box that still exists is only shown again.
 * Quality clicks arrive through listeners added in Init, the other buttons through names
 * registered in Awake.
 */
#include "ui/OptionBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/GameSetting.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

namespace {

// Color numbers handed to UIUtil::SetColor for the label of a toggle that is on or off.
constexpr int kColorOn = 1;
constexpr int kColorOff = 6;

engine::Text* TextOf(engine::Component* control) {
    return control ? control->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

OptionBoxUI* OptionBoxUI::Open() {
    if (!main_) {
        main_ = MainUI::ActiveUI<OptionBoxUI>(eUIRootType::Overlay, UI::OptionBoxUI,
                                              UIResc("Common", "OptionBoxUI"), 950, true, false);
        if (OptionBoxUI* box = main_.get()) box->Apply();
    }
    if (OptionBoxUI* box = main_.get()) box->UIBase::SetActive(true);
    return main_.get();
}

void OptionBoxUI::Awake() {
    RegisterMethod("OnClickShadow", [this] { OnClickShadow(btnShadow ? btnShadow->gameObject() : nullptr); });
    RegisterMethod("OnClickLanguage", [this] { OnClickLanguage(); });
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}

void OptionBoxUI::Init() {
    UIBase::Init();
    for (size_t i = 0; i < toggleGraphics.size(); ++i) {
        // The lambda copies i, so each listener keeps its own index after the loop ends.
        if (engine::Toggle* toggle = toggleGraphics[i].get())
            toggle->onValueChanged().AddListener([this, i](bool) { OnClickGraphic(static_cast<int>(i)); });
    }
}

void OptionBoxUI::Apply() {
    int quality = static_cast<int>(GameSetting::quality());
    for (size_t i = 0; i < toggleGraphics.size(); ++i) {
        engine::Toggle* toggle = toggleGraphics[i].get();
        if (!toggle) continue;
        // Setting the state without notifying keeps OnClickGraphic from writing the quality
        // straight back. With quality 1, toggle 1 is turned on and the others off.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == quality);
        ColorToggle(toggle);
    }
    UIUtil::SetText(TextOf(btnShadow.get()),
                    GameSetting::shadow() == GameSetting::SHADOW::NONE ? "OFF" : "ON");
}

void OptionBoxUI::OnClickGraphic(int graphic) {
    // An index below 0 or past the last toggle becomes null and is ignored.
    engine::Toggle* toggle = graphic >= 0 && graphic < static_cast<int>(toggleGraphics.size())
                                 ? toggleGraphics[static_cast<size_t>(graphic)].get()
                                 : nullptr;
    if (!toggle) return;
    ColorToggle(toggle);
    // A toggle that went off is only recolored; the new quality comes from the one that is on.
    if (toggle->isOn()) GameSetting::UpdateSetting(SettingType::QualitySetting, graphic, false);
}

void OptionBoxUI::OnClickShadow(engine::GameObject* go) {
    engine::Text* label = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
    // The caption shows the state after the click, so a current NONE turns to ON.
    if (GameSetting::shadow() == GameSetting::SHADOW::NONE) {
        UIUtil::SetText(label, "ON");
        GameSetting::UpdateSetting(SettingType::ShadowType, 0, false);
    } else {
        UIUtil::SetText(label, "OFF");
        GameSetting::UpdateSetting(SettingType::ShadowType, 1, false);
    }
}

void OptionBoxUI::OnClickLanguage() {
    isKOR = !isKOR;
    UIUtil::SetText(label_Language.get(), isKOR ? "KOR" : "ENG");
    GameSetting::UpdateLanguage(
        static_cast<int>(isKOR ? GameSetting::LANGUAGE::KOR : GameSetting::LANGUAGE::ENG));
}

// Needs a non-null toggle; both callers check before calling.
void OptionBoxUI::ColorToggle(engine::Toggle* toggle) {
    UIUtil::SetColor(TextOf(toggle), toggle->isOn() ? kColorOn : kColorOff);
}

void OptionBoxUI::Fields(engine::FieldVisitor& v) {
    v.List("toggleGraphics", toggleGraphics,
           [](engine::FieldVisitor& f, engine::Handle<engine::Toggle>& t) { f.Ref("object", t); });
    v.Ref("btnShadow", btnShadow);
    v.Ref("label_Language", label_Language);
}
