#pragma once
#include <functional>
#include <map>
#include <memory>

#include "match/flow/GameStateUI.h"
#include "match/flow/ModuleUI.h"
#include "match/situation/GameStateType.h"
#include "match/situation/PlayModuleType.h"
#include "ui/UIManager.h"
#include "ui/UIManagerMake.h"

class GameFeedbackUI;
class StrikeZone3D;

// The match scene's UI root: a registry of seven slots for the in-match panels, the state list
// through which they follow the match, and the factory of the module UI of each play module.
class GamePlaySceneUI : public UIManager {
  public:
    enum Slot {
        ActionPlay = 0,
        Batter = 1,
        Pitcher = 2,
        Defender = 3,
        Minimap = 4,
        Feedback = 5,
        PracticeModePlay = 6,
        SlotCount = 7
    };

    GamePlaySceneUI();
    ~GamePlaySceneUI() override;

    // Seven slots and a fresh state list.
    void Init() override;
    // Empties the state list and the slots.
    void Clear() override;

    using ModuleUIMaker = std::function<std::unique_ptr<ModuleUI>(GamePlaySceneUI*)>;
    // Makes type's module UIs from now on (content modes register theirs; the match scene never
    // names them); a maker given again replaces the earlier one.
    static void RegisterModuleUI(PlayModuleType type, ModuleUIMaker maker);
    // The module UI of a play module over this UI; null for a type without a maker, so the match
    // runs without one.
    std::unique_ptr<ModuleUI> CreateModuleUI(PlayModuleType type);

    // Opens the slot's T panel from its template ("GamePlay"/name) and adds it to the state list;
    // null (nothing added or stored) when it does not open.
    template <typename T>
    T* ActivePanel(Slot slot, const char* name) {
        T* panel = Active<T>(slot, UIResc("GamePlay", name), nullptr, false, true);
        if (panel && gameStateUI_) gameStateUI_->Add(panel);
        return panel;
    }
    // The feedback panel ("GameFeedbackUI") in its slot.
    GameFeedbackUI* ActiveFeedback();
    GameFeedbackUI* uiFeedback() const;

    // Forwarded to the state list. Entering TurnEnd also puts "HITPOS" below the ground and clears
    // the 3D strike zone; entering Hit puts "HITPOS" at the play's hit position.
    void OnEnter(GameStateType state);
    void OnUpdate(GameStateType state);
    void OnExit(GameStateType state);
    void OnModuleChange(PlayModuleType) {}

    GameStateUI* gameStateUI() const { return gameStateUI_.get(); }
    // The stadium's 3D strike zone, found by the match scene in a park that has one.
    engine::Handle<StrikeZone3D> strikeZone3D;

  private:
    static std::map<PlayModuleType, ModuleUIMaker>& ModuleUIMakers();

    std::unique_ptr<GameStateUI> gameStateUI_;
};
