#pragma once
#include <vector>

#include "engine/Authored.h"
#include "foundation/SceneType.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// The lobby's bottom menu (main-registry slot MainBottomUI, camera root, static): five scene
// buttons, 0 shop, 1 lineup, 2 roster, 3 league, 4 event, each with a selected and an unselected
// look. The roster is selected when the bar is made.
class MainBottomUI : public UIBase, public engine::Authored {
  public:
    static constexpr int kMenuCount = 5;

    static MainBottomUI* mainBottomUI() { return main_.get(); }
    // Creates the bar (shown, static) on first use, then shows or hides it.
    static void Active(bool bActive);
    static void SetSelectMenu(int menuType);

    void Init() override;
    // Button i looks selected exactly when i is menuType; other values select none.
    void SetSelectBtn(int menuType);
    void LoadScene(int menuType);
    static SceneType FindSceneType(int menuType);
    void OnShop() { LoadScene(0); }
    void OnLineup() { LoadScene(1); }
    void OnRoster() { LoadScene(2); }
    void OnLeague() { LoadScene(3); }
    void OnEvent() { LoadScene(4); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    std::vector<engine::Handle<engine::Text>> labelMenu_On, labelMenu_Off;
    std::vector<engine::Handle<engine::GameObject>> goOn, goOff;
    static inline engine::Handle<MainBottomUI> main_;
};
