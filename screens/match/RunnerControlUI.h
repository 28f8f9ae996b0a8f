#pragma once
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

class CommonControlItemUI;

// The batting side's run buttons while the ball is in play: each runner on to the next base or
// back to his own, one base or all at once.
class RunnerControlUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    enum runnerItem {
        adv_hb = 0,
        adv_1b = 1,
        adv_2b = 2,
        adv_3b = 3,
        ret_1b = 4,
        ret_2b = 5,
        ret_3b = 6,
        adv_all = 7,
        ret_all = 8,
        total = 9
    };

    // Texts, and each button's click bound to its order.
    void Init() override;
    void SetString();
    void Clear() override;

    void OnAdvance2B();
    void OnAdvance3B();
    void OnAdvanceHB();
    void OnReturn1B();
    void OnReturn2B();
    void OnReturn3B();
    void OnAdvanceAll();
    void OnReturnAll();

    // Only in Control of a manually played match in which the user's side bats and runs by hand.
    bool IsShown(GameStateType state) const;
    using UIBase::SetActive;
    void SetActive(GameStateType state) { SetActive(IsShown(state)); }
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override { SetActive(state); }
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    // item_advance by base: home, first (none runs to first), second, third; item_return: first,
    // second, third.
    std::vector<engine::Handle<CommonControlItemUI>> item_advance, item_return;
    engine::Handle<CommonControlItemUI> item_advanceAll, item_returnAll;

    void Fields(engine::FieldVisitor& v) override;
};
