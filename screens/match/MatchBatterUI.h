#pragma once
#include <memory>

#include "match/flow/IGameStateUI.h"
#include "match/flow/UIDelegaters.h"
#include "ui/UIManager.h"

class BatterPitchInfoUI;
class BatterPredictUI;
class BattingControlUI;
class BattingGaugeUI;
class BattingTimingUI;
class GameStateUI;
class StrikeZoneUI;

// The head-up panel of the player whose side bats: it loads the batting sub-panels found under
// it by name (the ball picker too), passes the match states on to them while
// the user's side bats, turns the prediction and area buttons into one swing per pitch and shows
// the swing's timing grade when the match reports it.
class MatchBatterUI : public UIManager, public IGameStateUI {
  public:
    enum MatchUI {
        StrikeZone = 0,
        Predict = 1,
        BattingControl = 2,
        Gauge = 3,
        Timing = 4,
        PitchInfo = 5,
        Picker = 6,
        Max = 7
    };

    MatchBatterUI();
    ~MatchBatterUI() override;

    void Init() override;
    void Clear() override;

    // Ready2Hit to TurnEnd but the pitch's directing, while the user's side bats.
    static bool IsShown(GameStateType state);
    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

    // A swing aimed at the area (0 to 3); nothing once the pitch's swing motion runs.
    void OnPlaySwing(int dir);
    void OnRefreshBatterSwingResult(const Match::UIDelegaters::Args& args);
    // The zone frame fitted again to the camera.
    void OnCamChange();
    void OnAutoSwing() {}

    StrikeZoneUI* strikeZoneUI() const;
    BatterPredictUI* predictUI() const;
    BattingControlUI* uiBattingControl() const;
    BattingGaugeUI* gaugeUI() const;
    BattingTimingUI* timingUI() const;
    BatterPitchInfoUI* pitchInfoUI() const;

    GameStateType gameState = GameStateType::None;
    bool bSwing = false;

  protected:
    void OnDestroy() override;

  private:
    std::unique_ptr<GameStateUI> stateUIs;
    bool attached_ = false;
};
