#pragma once
#include <vector>

#include "match/flow/IGameStateUI.h"

// Fans the state calls out to the panels added to it, in the order of adding. The panels are not
// owned: each removes itself (Del) before it goes away, and the module UI clears the list when it
// is destroyed.
class GameStateUI : public IGameStateUI {
  public:
    // A null panel is ignored by both.
    void Add(IGameStateUI* ui);
    void Del(IGameStateUI* ui);
    void Clear() { gsUIs.clear(); }

    bool isActive() const override { return true; }
    // Every panel is entered; only the active ones are updated and exited. The walk runs over a
    // snapshot, so a panel added by a call takes part from the next call on; one removed by a call
    // is not called again.
    void OnEnter(GameStateType type) override;
    void OnUpdate(GameStateType type) override;
    void OnExit(GameStateType type) override;

    std::vector<IGameStateUI*> gsUIs;
};
