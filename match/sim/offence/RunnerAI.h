#pragma once
#include "match/sim/core/runDirection.h"

namespace Zelt::Mechanism {

class Actor;

// The decision maker of the batter or of a base runner.
class RunnerAI {
  public:
    void Initialize(Actor* owner) { actor = owner; }
    Actor* GetActor() const { return actor; }
    void SetRunDirection(runDirection direction) { runState = direction; }

    runDirection runState = runDirection::None;
    bool isOut = false;        // judged out
    bool isBaseReach = false;  // standing on a base (reached, or back on it)
    bool isScore = false;      // his run counts

  private:
    Actor* actor = nullptr;
};

}  // namespace Zelt::Mechanism
