/*
 * Runs the match's state machine: SetState stores a request, OnNextState carries it out, and the
 * ticks drive the module and its UI in the current state.
 */
#include "match/flow/GameState.h"

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "match/flow/GameManager.h"
#include "match/presentation/FPSDisplay.h"

void GameState::SetState(GameStateType type, bool force) {
    // A request still waiting is replaced by the new one, with a warning.
    if (nextState != GameStateType::None)
        engine::Log::Warning("[GameState] Already Change GameState : {0}", nextState);
    nextState = type;
    if (force) OnNextState();
}

void GameState::OnNextState() {
    if (nextState == GameStateType::None) return;
    GameModule& module = *gameMgr->gameModule;
    GameModuleUI* moduleUI = gameMgr->gameModuleUI.get();
    if (nextState == state) {
        engine::Log::Warning("[GameState] Same GameState : {0}", state);
    } else {
        module.Exit(state);
        if (moduleUI) moduleUI->Exit(state);
        // Modules change only on leaving a turn end, after the old module's Exit and before the
        // new one's Enter.
        if (state == GameStateType::TurnEnd) {
            module.OnChange();
            if (moduleUI) moduleUI->Change(module.nextModuleType, true, nextState);
        }
        state = nextState;
    }
    // Cleared before Enter, so a state requested while entering stays pending instead of being
    // wiped.
    nextState = GameStateType::None;
    FPSDisplay::gameState = state;
    module.Enter(state);
    if (moduleUI) moduleUI->Enter(state);
}

void GameState::Tick() {
    if (GameModuleUI* moduleUI = gameMgr->gameModuleUI.get()) moduleUI->Update(state);
}

void GameState::PhysicsTick() {
    gameMgr->gameModule->Update(state);
    // Checked after the update, so a state requested during it takes effect in the same step.
    if (nextState != GameStateType::None) OnNextState();
}
