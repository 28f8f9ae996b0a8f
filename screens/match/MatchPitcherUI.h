#pragma once
#include <functional>
#include <memory>

#include "match/flow/IGameStateUI.h"
#include "match/flow/PitchingSetInfo.h"
#include "match/situation/GameStateType.h"
#include "ui/Joystick_N.h"
#include "ui/UIManager.h"

class GameStateUI;
class JoystickUI;
class PitcherPitchInfoUI;
class PitcherSelDirectionSlotUI;
class PitcherSelectUI;
class PitchingGaugeUI;
class StrikeZone3D;
namespace Match {
struct PitchingPredictionData;
}

// The fielding user's head-up panel: each pitch the stick points at one of the catcher's
// suggestions while a ready gauge fills (releasing early cancels the choice); once the ready phase
// is over the pitching gauge runs and releasing the stick (or the gauge running full) throws the
// chosen pitch with the grade of where the bar stood. The throw goes through the match's command
// surface; the grade reaches the pitch as the match state's stored pitching result.
class MatchPitcherUI : public UIManager, public IGameStateUI {
  public:
    enum MatchUI {
        StrikeZone = 0,
        Joystick = 1,
        Select = 2,
        Gauge = 3,
        PitchInfo = 4,
        SelDirectionSlot = 5,
        Max = 6
    };

    MatchPitcherUI();
    ~MatchPitcherUI() override;

    // Six slots; the sub-panels found in the panel's own tree, wired and hidden.
    void Init() override;
    void Clear() override;

    // Shown from Ready2Hit to TurnEnd while the user's side fields.
    using UIManager::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

    void EnterPitchSelect();
    void OnMoveJoystick(const Joystick_N::Result& result);
    void OnEndJoystick(const Joystick_N::Result& result);
    // The choice cleared and the ready gauge reset: the stick must be held again.
    void ResetSelectPitch();
    void OnSelectPitch(const Match::PitchingPredictionData* data);
    // The ready phase is over (a random suggestion when none is chosen): releasing now throws.
    void OnSelectNext();
    // Only in Ready2Hit: the grade of the gauge, shown, and the pitch thrown.
    void OnActionPitch();
    void SetPitchTiming();
    void OnPtich();
    void OnRerollCatcherLead();
    void OnPitchSelectUI();
    // The tutorial's throw of the suggestion at index.
    void OnSelect(int index);
    bool IsExcell() const;

    JoystickUI* joystickUI() const;
    PitcherSelectUI* selectUI() const;
    PitchingGaugeUI* gaugeUI() const;
    PitcherPitchInfoUI* pitchInfoUI() const;
    PitcherSelDirectionSlotUI* uiSelDirectionSlot() const;

    std::function<void()> onEndJoystick;
    std::unique_ptr<Match::Pitching::SetInfo> setInfo;
    GameStateType gameState = GameStateType::None;
    std::unique_ptr<GameStateUI> stateUIs;
    // The stadium's zone, found in the match scene's UI (none in a park without one).
    engine::Handle<StrikeZone3D> strikeZone3D;

  private:
    template <typename T>
    T* Load(MatchUI slot, const char* name);
};
