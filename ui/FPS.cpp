/*
 * Shows the frame-rate text that an FPSDisplay produces. Awake connects its onLog to the label,
 * and each Update runs it and uses the result to show or hide that label.
 */
#include "ui/FPS.h"

#include "engine/Application.h"
#include "engine/FieldVisitor.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Text.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kDepth = 1000;

}  // namespace

void FPS::Active() {
    if (fpsUI_) return;
    fpsUI_ =
        MainUI::ActiveUI<FPS>(eUIRootType::Overlay, UI::FPS, UIResc("Common", "FPSUI"), kDepth, true, true);
}

bool FPS::IsChosen() {
    // The && stops at the build check, so outside a development build the setting is not even
    // read.
    return engine::Application::isDevelopmentBuild() && engine::SettingsStore::GetInt("ShowFPS") == 1;
}

void FPS::Awake() {
    fps = std::make_unique<FPSDisplay>();
    fps->Init();
    fps->onLog = [this](const std::string& txt) { UpdateText(txt); };
}

void FPS::Update() { UIUtil::SetActive(txt_Log.get(), fps->OnUpdate()); }

void FPS::UpdateText(const std::string& txt) { UIUtil::SetText(txt_Log.get(), txt); }

void FPS::Fields(engine::FieldVisitor& v) { v.Ref("txt_Log", txt_Log); }
