#pragma once
#include <functional>

#include "engine/Object.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
}

namespace Zelt::Mechanism {

// Carries a runner's scene object along one leg as a closed-form function of the leg time, so a
// leg can be jumped to any time (rewind, catch-up) and lands where a frame-by-frame run would.
// Update(t) does nothing for t <= 0 or once the leg has ended; the first t beyond the reach time
// ends the leg without placing the runner (the runner AI lets him arrive with the surplus time).
// A leg of reach time 0 therefore ends on its first update.
class RunnerAIMove {
  public:
    // Places the runner; every mover passes isForce set.
    using PositionCallback = std::function<void(engine::Vector3, bool)>;

    RunnerAIMove(engine::GameObject* target, PositionCallback setposition);
    virtual ~RunnerAIMove() = default;
    RunnerAIMove(const RunnerAIMove&) = delete;
    RunnerAIMove& operator=(const RunnerAIMove&) = delete;

    virtual engine::Vector3 GetStartPos() const { return {}; }
    virtual engine::Vector3 GetEndPos() const { return {}; }
    virtual float GetReachTime() const { return 0; }
    virtual float GetRemainTime(float) const { return 0; }
    virtual void Reset();
    virtual void Update(float progressTime);
    virtual void StopMove();
    // The leg is then currTime seconds further on.
    virtual void SetTimeToPosition(float currTime) { startTime -= currTime; }
    // Whether Update(progressTime) would move the runner; ends the leg past its reach time, as
    // Update does.
    bool IsEnableUpdate(float progressTime);

    engine::Vector3 startPos;
    engine::Vector3 endPos;
    engine::Handle<engine::GameObject> target;
    bool setupDone = false;
    bool moveEnd = false;
    bool curveMove = false;  // the runner AI's mark that this mover follows a run path
    float startTime = 0;     // offence clock time at which the leg starts

  protected:
    // Whether a leg is there to run (a section, a step).
    virtual bool HasLeg() const { return false; }
    // The kind's placement for a leg time in (0, reach time].
    virtual void Place(float) {}
    // Hands the point to the position callback, or places the scene object without one.
    void SetPosition(engine::Vector3 point);
    void LookAt(engine::Vector3 point);

  private:
    PositionCallback setposition;
};

}  // namespace Zelt::Mechanism
