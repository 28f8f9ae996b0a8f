#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The practice match's option button and its pause group: continue, change the player (through
// the practice popup) or leave after a confirmation. The button shows only while the match waits
// between plays.
class PracticeOptionUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    void Init() override;
    // The back key opens the pause group, as the button does.
    bool Shuts() override;

    void OnClickOpenOption();
    void Apply();
    void OnClickContinue();
    void OnClose() { OnClickContinue(); }
    // Confirmed (any answer but cancel): the match goes to its exit.
    void OnClickExit();
    void OnClickChange();
    // The popup's card comes in, and the match moves on so that it plays.
    void OnChange(const std::shared_ptr<PlayerBase>& pBase);
    void SetChangePlayer(const std::shared_ptr<PlayerBase>& pBase);
    // A card for the side that plays now is introduced by a player change; one for the other
    // side changes the inning, so the sides swap.
    void ChangeState(bool isPitcher);

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override { SetActive(state); }
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}
    void SetActive(GameStateType state);
    using UIBase::SetActive;
    bool isPauseOpen() const;

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::GameObject> pauseGroup;
    engine::Handle<engine::Text> label_Continue, label_Change, label_Exit, label_Pause;

  protected:
    void Awake() override;

  private:
    void Pause(bool pause);
};
