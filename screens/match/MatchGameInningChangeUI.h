#pragma once
#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The inning banner: the inning that begins and the rule options in force. It opens the first
// inning at the first batter of the top half and announces each later inning as the bottom half
// ends.
class MatchGameInningChangeUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    struct InningModeUI {
        engine::Handle<engine::GameObject> root, sprite_BG;
        engine::Handle<engine::Text> label_InningNo, label_FullCount, label_ExtraMode, label_BatterLimit,
            label_BatterBuff, label_TimeLimit;
    };

    bool IsShown(GameStateType state) const;
    // The inning the banner announces: the board's, or the next one while the inning changes.
    int BannerInning(GameStateType state) const;

    void Init() override;
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void SetActive(GameStateType state) { SetActive(IsShown(state)); }
    using UIBase::SetActive;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    void Apply();

    void Fields(engine::FieldVisitor& v) override;

    InningModeUI uiInningMode;
};
