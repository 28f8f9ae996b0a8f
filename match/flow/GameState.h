#pragma once
#include "match/situation/GameStateType.h"

class GameManager;

// The match's current and pending state. A state set without force waits for the end of the next
// physics step (a later request replaces an earlier one); with force it is switched before
// SetState returns. Each switch exits the old state in the play module, then in the module UI,
// and enters the new one in the same order.
class GameState {
  public:
    explicit GameState(GameManager* gm) : gameMgr(gm) {}

    // Stores type as pending (warning "Already Change GameState : {0}" when another was pending)
    // and, with force, switches at once.
    void SetState(GameStateType type, bool force);
    // Performs the pending switch. A pending state equal to the current one is entered again
    // without an exit (warning "Same GameState : {0}"). Leaving TurnEnd applies a pending change
    // of play module between the exits and the enters.
    void OnNextState();

    // The module UI's frame work for the current state.
    void Tick();
    // The play module's step for the current state, then the pending switch.
    void PhysicsTick();

    GameManager* gameMgr;
    GameStateType state = GameStateType::None;
    GameStateType nextState = GameStateType::None;
};
