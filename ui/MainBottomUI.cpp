/*
 * Runs one shared bottom bar that marks a menu and loads its scene. Active makes the bar on first
 * need and SetSelectMenu passes on to it, doing nothing while there is none. A menu index ties
 * everything together: it selects the caption, the on and off objects and the scene. Loading a
 * scene does not move the mark; that takes a separate SetSelectMenu call.
 */
#include "ui/MainBottomUI.h"

#include <array>

#include "engine/FieldVisitor.h"
#include "ui/AppScene.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

namespace {

// Text ids by menu index. The order must match kMenuScenes and the On handlers, or a button would
// show one menu's caption and open another.
constexpr std::array<int, MainBottomUI::kMenuCount> kMenuTexts{903001, 901001, 900001, 904001, 908001};
constexpr std::array<SceneType, MainBottomUI::kMenuCount> kMenuScenes{
    SceneType::ShopScene, SceneType::LineUpScene, SceneType::RosterScene, SceneType::LeagueScene,
    SceneType::EventScene};

template <typename T>
T* At(const std::vector<engine::Handle<T>>& list, int i) {
    // Null for an index outside the list, so a layout that fills fewer than five entries is not
    // read past its end.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

template <typename T>
void RefList(engine::FieldVisitor& v, const char* name, std::vector<engine::Handle<T>>& list) {
    // An entry is visited as a record with a single reference named "object".
    v.List(name, list, [](engine::FieldVisitor& f, engine::Handle<T>& item) { f.Ref("object", item); });
}

}  // namespace

void MainBottomUI::Active(bool bActive) {
    if (!main_)
        main_ = MainUI::ActiveUI<MainBottomUI>(eUIRootType::Camera, UI::MainBottomUI,
                                               UIResc("Common", "MainBottomUI"), 900, true, true);
    MainBottomUI* bar = main_.get();
    if (!bar) return;
    bar->SetActive(bActive);
    // Over the scene's own screen, which a scene makes before it shows the bar.
    if (bActive) bar->transform()->SetAsLastSibling();
}

void MainBottomUI::SetSelectMenu(int menuType) {
    if (MainBottomUI* bar = main_.get()) bar->SetSelectBtn(menuType);
}

void MainBottomUI::Awake() {
    RegisterMethod("OnShop", [this] { OnShop(); });
    RegisterMethod("OnLineup", [this] { OnLineup(); });
    RegisterMethod("OnRoster", [this] { OnRoster(); });
    RegisterMethod("OnLeague", [this] { OnLeague(); });
    RegisterMethod("OnEvent", [this] { OnEvent(); });
}

void MainBottomUI::Init() {
    UIBase::Init();
    for (int i = 0; i < kMenuCount; ++i) {
        UIUtil::SetText(At(labelMenu_On, i), kMenuTexts[static_cast<size_t>(i)]);
        UIUtil::SetText(At(labelMenu_Off, i), kMenuTexts[static_cast<size_t>(i)]);
    }
    // Index 2 is the roster.
    SetSelectBtn(2);
}

void MainBottomUI::SetSelectBtn(int menuType) {
    for (int i = 0; i < kMenuCount; ++i) {
        UIUtil::SetActive(At(goOn, i), i == menuType);
        UIUtil::SetActive(At(goOff, i), i != menuType);
    }
}

void MainBottomUI::LoadScene(int menuType) { AppScene::Load(FindSceneType(menuType), false); }

SceneType MainBottomUI::FindSceneType(int menuType) {
    // Index 3 gives LeagueScene; -1 or 5 gives None instead of reading outside the table.
    return menuType >= 0 && menuType < kMenuCount ? kMenuScenes[static_cast<size_t>(menuType)]
                                                  : SceneType::None;
}

void MainBottomUI::Fields(engine::FieldVisitor& v) {
    RefList(v, "labelMenu_On", labelMenu_On);
    RefList(v, "labelMenu_Off", labelMenu_Off);
    RefList(v, "goOn", goOn);
    RefList(v, "goOff", goOff);
}
