#pragma once
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

class CommonControlItemUI;

// The fielding side's throw buttons while the ball is in play: a base to throw to, or a relay.
class DefenderControlUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    enum defenderItem { hb = 0, fb = 1, sb = 2, tb = 3, throwball = 4, total = 5 };

    // Texts, and each button's click bound to its throw.
    void Init() override;
    void SetStrings();
    void Clear() override;

    void OnThrow_FB();
    void OnThrow_SB();
    void OnThrow_TB();
    void OnThrow_HB();
    void OnRelay();
    void SetThrowText() {}

    // A steal is under way and the user's side fields.
    bool isSteal() const;

    // Only in Control of a manually played match in which the user's side fields by hand.
    bool IsShown(GameStateType state) const;
    using UIBase::SetActive;
    void SetActive(GameStateType state) { SetActive(IsShown(state)); }
    bool isActive() const override { return UIBase::isActive(); }
    // The relay button is left out during a steal.
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    std::vector<engine::Handle<CommonControlItemUI>> item_button;

    void Fields(engine::FieldVisitor& v) override;
};
