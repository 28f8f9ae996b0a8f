#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "foundation/TStateManager.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIManager.h"

class MatchGameAdditionRewardUI;
class MatchGameGoodPlayRewardUI;
class MatchGameMatchRewardUI;
class MatchGameResultViewUI;
class MatchGameTotalRewardUI;

// The end of a match played through the action-play panel: shown in GameEnd, it leads the player
// through the result view and the reward screens in a fixed order (those without a reward are
// passed over unseen); a touch on the last one ends the match. The sequence starts with the
// result record's refresh notice.
class MatchGameEndUI : public UIManager, public IGameStateUI {
  public:
    enum class UIs {
        ResultView = 0,
        MatchReward = 1,
        GoodPlayReward = 2,
        AdditionReward = 3,
        TotalListReward = 4,
        Max = 5
    };
    static constexpr std::array<std::string_view, 5> UIsNames{"ResultView", "MatchReward", "GoodPlayReward",
                                                              "AdditionReward", "TotalListReward"};

    struct SetInfo {
        SetInfo();
        std::unique_ptr<TStateManager<UIs>> stateMgr;
    };

    // The five screens in their slots and states, each moving the sequence on, all hidden; the
    // result record's refresh notice now restarts the sequence.
    void Init() override;
    void Clear() override;

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void SetActive(GameStateType state);
    using UIBase::SetActive;
    // The V key steps on as a touch does; then the current screen runs its frame.
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType) override {}

    // The next screen, or the end of the match after the last one.
    void OnNextStep();
    // Back to the result view, whatever screen is open.
    void OnRefresh();

    // The screen being shown; Max before the sequence starts.
    UIs currentScreen() const;

    std::unique_ptr<SetInfo> setInfo;
    engine::Handle<MatchGameResultViewUI> uiResultView;
    engine::Handle<MatchGameMatchRewardUI> uiMatchReward;
    engine::Handle<MatchGameGoodPlayRewardUI> uiGoodPlayReward;
    engine::Handle<MatchGameAdditionRewardUI> uiAdditionReward;
    engine::Handle<MatchGameTotalRewardUI> uiTotalReard;

  private:
    bool started_ = false;
};
