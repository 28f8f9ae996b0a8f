#pragma once
#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// The practice match's one-line guide: what to do while the batter waits, and the swing prompt
// while the pitch flies to a batting user.
class PracticeGuideUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override { SetActive(state); }
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    void SetActive(GameStateType state);
    using UIBase::SetActive;
    void SetGuide(int stringID);

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Text> label_Guide;
};
