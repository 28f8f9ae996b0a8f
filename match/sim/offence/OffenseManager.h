#pragma once
#include <array>

#include "tables/E_PLAYER_POSITION.h"

namespace Zelt::Mechanism {

class RunnerAI;

// The offence coordinator: the four runner slots (0 the batter-runner, 1-3 the runners who
// started on first to third) and the handlers the offence events call. The runners belong to
// their actors; a slot only refers to one.
class OffenseManager {
  public:
    virtual ~OffenseManager() = default;

    void Initialize();

    // Event handlers.
    virtual void Reset(bool bTurnEnd);
    virtual void OUpdate();
    virtual void OnHitRunnerState(bool bFoul);
    virtual void OnBunt(bool bBunt);
    virtual void OnOut(RunnerAI* runner);
    virtual void OnSafe(RunnerAI* runner);
    virtual void RunnerRecord();
    virtual void OnRewind();
    virtual void ClearRunner();

    // Puts the runner in the slot of its actor's role; a runner without a slotted role is ignored.
    void SetRunner(RunnerAI* runner);
    // The runner of the role's slot, or null (also for a role without a slot).
    RunnerAI* GetRunner(E_PLAYER_POSITION position) const;
    // Hides the runner's actor and empties the slot; nothing for a role without a slot.
    void DestroyRunner(E_PLAYER_POSITION position);
    // A steal is under way on this pitch.
    bool isStealScene() const { return stealScene; }
    void SetStealScene(bool value) { stealScene = value; }

  private:
    std::array<RunnerAI*, 4> runners{};
    bool stealScene = false;
};

}  // namespace Zelt::Mechanism
