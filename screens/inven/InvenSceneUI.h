#pragma once
#include <functional>
#include <string_view>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
class TweenAnimation;
}  // namespace engine

// The inventory test scene's plain screen: a status and a detail line, the main button, three
// status lines of the match-server test, the practice menu with its away and home buttons, and
// the two item-box test buttons. Its texts
// are fixed, not string ids.
class InvenSceneUI : public UIBase, public engine::Authored {
  public:
    // The practice menu: its root and the three tweens that slide it open.
    struct PractiveUI {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::TweenAnimation> doTween_Border, doTween_Home, doTween_Away;
        bool isForward = false;

        void SetActive(bool active);
        // Opens a closed menu (tweens forward) or closes an open one (tweens rewound).
        void OnMove();
    };

    void Init() override;
    void OnClickButton();
    void OnClickAway();
    void OnClickHome();
    void OnClickPracticeMenu();
    // Asks the contents of the first box not opened to the end (R_ITEMBOX_INFO).
    void OnClickPackageInfo();
    // Takes an item of that box (R_ITEMBOX_OPENING).
    void OnClickPackageOpen();
    void UpdateButton(std::string_view label);
    void UpdateButton(bool show);
    void UpdateMsg(std::string_view text);
    void UpdateDetail(std::string_view text);
    void UpdateUserState(std::string_view away, std::string_view home);
    void UpdateMatchState(std::string_view text);

    std::function<void()> onAway, onHome, onClickButton;
    PractiveUI uiPractice;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<engine::Text> txt_Desc, txt_Detail, txt_Away, txt_Home, txt_MatchState;
    engine::Handle<engine::Button> btn;
};
