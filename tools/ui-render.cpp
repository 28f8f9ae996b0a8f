// ui-render: draws a template (or the screen made from it) to a PNG, so a person can look at a
// screen without a window system.
//   ui-render NAME [--out FILE.png] [--size WIDTHxHEIGHT] [--content DIR] [--seconds S]
// NAME is the template's asset name under the content folder, or "lobby-shell": the app's UI root
// with the lobby's top and bottom bars for a sample account and a two-button message box open. A template
// without a canvas of its own is placed on a full-screen overlay canvas. The world runs S seconds (default
// 0.5) first, so start-up work, layouts and tweens settle.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "foundation/AppString.h"
#include "foundation/GameSetting.h"
#include "match/characters/ColorRegister.h"
#include "screens/shop/UserInfo.h"
#include "tables/AccountLevelTBL.h"
#include "tables/ContentsColorTBL.h"
#include "tables/StringTBL.h"
#include "tables/SystemConfigTBL.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"

namespace {

int Usage() {
    std::fprintf(
        stderr,
        "usage: ui-render NAME [--out FILE.png] [--size WIDTHxHEIGHT] [--content DIR] [--seconds S]\n");
    return 2;
}

// The lobby as a new player sees it, in English, with a purchase to confirm on top. Settings go to
// a scratch folder, so the player's own are left alone.
bool OpenLobbyShell() {
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "ui-render");
    GameSetting::Initialize();
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    AppString::Initialize();
    for (ITable* table :
         std::initializer_list<ITable*>{&StringTBL::Inst(), &AccountLevelTBL::Inst(),
                                        &SystemConfigTBL::Inst(), &ContentsColorTBL::Inst()}) {
        if (!table->Initialize()) return false;
    }
    ColorRegister::Initialize(0);
    UserInfo& user = UserInfo::Inst();
    user.accountID = 1;
    user.accountLevel = 2;
    user.accountExp = AccountLevelTBL::GetMaxExp(1) + AccountLevelTBL::GetMaxExp(2) / 3;
    user.SetMoney(MoneyType::Gold, 12500);
    user.SetMoney(MoneyType::Cash, 80);
    MainUI::SettingUI();
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    return MessageBoxUI::Open(MsgType::OkCancel, nullptr, "Buy the Rookie Pack for 80 diamonds?", "Shop",
                              "Buy", "Cancel") != nullptr;
}

bool PlaceTemplate(const std::string& name) {
    engine::GameObject* root = engine::Template::Instantiate(name);
    if (!root) return false;
    if (!root->GetComponentInChildren<engine::Canvas>(true)) {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        root->transform()->SetParent(canvas->transform(), false);
    }
    return true;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    return std::sscanf(std::string(text).c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string name = argv[1];
    std::string out = "ui.png";
    int width = 1280, height = 720;
    double seconds = 0.5;
    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        std::string_view value = argv[++i];
        if (arg == "--out")
            out = value;
        else if (arg == "--size" && ParseSize(value, width, height))
            continue;
        else if (arg == "--content")
            engine::Resources::SetContentRoot(std::string(value));
        else if (arg == "--seconds")
            seconds = std::atof(std::string(value).c_str());
        else
            return Usage();
    }
    engine::Screen::SetResolution(width, height);
    if (name == "lobby-shell") {
        if (!OpenLobbyShell()) return 1;
    } else if (!PlaceTemplate(name)) {
        return 1;
    }
    engine::Engine::Run(seconds);
    if (!engine::UiRenderer::RenderToPng(out)) return 1;
    std::printf("%s\n", out.c_str());
    return 0;
}
