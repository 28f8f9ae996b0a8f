#pragma once
#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// Covers the match while it waits for the other player or is interrupted (the states below
// MatchInfo).
class MatchWaitUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    static bool IsShown(GameStateType state);

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void SetActive(GameStateType state) { SetActive(IsShown(state)); }
    using UIBase::SetActive;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    void Apply(GameStateType state);

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Text> label_Title, label_Message;
};
