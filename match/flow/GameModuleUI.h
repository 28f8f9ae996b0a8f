#pragma once
#include <functional>
#include <memory>

#include "match/flow/ModuleUI.h"

// Holds the current module UI, made by the factory the match scene supplies.
class GameModuleUI {
  public:
    using Factory = std::function<std::unique_ptr<ModuleUI>(PlayModuleType)>;

    // Without force an existing module UI always stays (false). With force one of another type is
    // destroyed and the factory's new one initialised, told its type and entered with state.
    // False when no factory is set, it makes none, or the new one fails to initialise (no module
    // UI is then kept).
    bool Change(PlayModuleType type, bool force, GameStateType state);
    // The factory's module UI for type; null without a factory.
    std::unique_ptr<ModuleUI> Create(PlayModuleType type) const;

    void Enter(GameStateType state);
    void Update(GameStateType state);
    void Exit(GameStateType state);

    Factory onGetModuleUI;
    std::unique_ptr<ModuleUI> curModuleUI;
};
