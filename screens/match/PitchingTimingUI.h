#pragma once
#include <any>
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// A throw button for the pitching panel that this game flow keeps hidden: every state hides it
// (Ready2Hit makes the button pressable again), and so does a skill's cut-scene.
class PitchingTimingUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    // Listens for the skills' cut-scenes while the match lasts; the caption.
    void Init() override;
    void Clear() override;
    // The button pressable or not, with the title of that state.
    void SetEnable(bool flag);
    void OnClickPitching();
    void OnSkillCutSceneUI(const std::vector<std::any>& args);

    using UIBase::SetActive;
    void SetActive(GameStateType) { UIBase::SetActive(false); }
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    std::function<void()> onClickPitching;
    engine::Handle<engine::Button> btn_Pitching;
    engine::Handle<engine::Image> sprite_PitchingTitle;
    engine::Handle<engine::Text> text_Desc;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
