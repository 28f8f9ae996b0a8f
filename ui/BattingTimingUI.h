#pragma once
#include <functional>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// A batting button panel that this game flow keeps hidden: it hides itself at every state.
class BattingTimingUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    void Init() override;
    void Clear() override;
    void Reset() { SetEnable(false); }
    // The button's interactable flag and its title sprite.
    void SetEnable(bool flag);
    void OnClickBatting();
    using UIBase::SetActive;
    void SetActive(GameStateType) { UIBase::SetActive(false); }

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    std::function<void()> onClickBatting;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<engine::Button> btn_Batting;
    engine::Handle<engine::Image> sprite_BattingTitle;
    engine::Handle<engine::Text> text_Desc;
};
