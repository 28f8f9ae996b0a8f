/*
 * Switches the login panel's two groups and fills in its texts and gauge. After Init, an
 * UpdateProgress call brings the progress group back by itself, while the channel group waits for
 * ChannelActive.
 */
#include "ui/LoginSceneUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIUtil.h"

void LoginSceneUI::Init() {
    UIBase::Init();
    ProgressActive(false);
    ChannelActive(false);
}

void LoginSceneUI::Clear() { UIBase::Clear(); }

void LoginSceneUI::UpdateProgress(float f) {
    ProgressActive(true);
    if (engine::Image* gauge = sprite_Gauge.get()) gauge->SetFillAmount(f);
    // Rounded to one decimal: 0.456 gives "45.6%", and 0.9996 already gives "100.0%".
    UIUtil::SetText(label_Precent.get(), fmt::format("{0:.1f}%", f * 100.0f));
}

void LoginSceneUI::ProgressActive(bool b) { UIUtil::SetActive(goProgress.get(), b); }

void LoginSceneUI::ChannelActive(bool b) {
    UIUtil::SetActive(goChannel.get(), b);
    // Hiding the channel group leaves the button's own state alone, so it does not come back here.
    if (b) UIUtil::SetActive(button_Apple.get(), false);
}

void LoginSceneUI::UpdateText(const std::string& text) { UIUtil::SetText(label_Text.get(), text); }

void LoginSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Text", label_Text);
    v.Ref("label_Precent", label_Precent);
    v.Ref("goProgress", goProgress);
    v.Ref("goChannel", goChannel);
    v.Ref("button_Apple", button_Apple);
    v.Ref("sprite_Gauge", sprite_Gauge);
}
