#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "match/characters/EnvKey.h"
#include "match/characters/EnvSetter.h"

namespace Zelt::Models {

// A stadium's look preset: its grid's sizes, the quality and weather it is shown at, its time
// steps and the setters of the loaded scenes. Applying a step builds one key from the quality,
// weather and the step's period and time, and every setter looks its own table up at that key.
class Graphics::EnvSetting {
  public:
    struct TimeStep {
        float keyTime = 0.0f;     // the whole part is the time index, the fraction the blend toward the next
        float changeTime = 0.0f;  // seconds of the fade into the step
        int period = 0;

        int timeKey() const { return static_cast<int>(keyTime); }
        float lerpValue() const { return keyTime - static_cast<float>(timeKey()); }
    };

    EnvKey cfgKey;
    int quality = 0;
    int weather = 0;
    std::vector<TimeStep> timeSteps;
    std::vector<engine::Handle<EnvSetter>> setters;  // written by Search
    int stepIndex = 0;

    // The step, or null outside 0..count-1.
    const TimeStep* operator[](int index) const;
    const TimeStep* stepObject() const { return (*this)[stepIndex]; }
    int stepCount() const { return static_cast<int>(timeSteps.size()); }

    // Every setter component of the loaded scenes, active or not.
    void Search();
    // Advances every setter's fade; false without setters. A setter found resting is passed by
    // until a setting call (on any setter) or a new search may have started a fade.
    bool Update(float deltaTime);
    // Applies the step (limited to the list): a change of 0 or more fades over that, a negative
    // one over the step's own change time. Refused, with a message, without setters, for the
    // applied step again unless forced, and for a step that is missing.
    bool Apply(int step, float change, bool force);

  private:
    // The setters that may change, in the list's order, taken from it at that wake count (none:
    // to be taken again, as after a search).
    std::vector<engine::Handle<EnvSetter>> awake;
    std::optional<std::uint64_t> awakeAt;
};

}  // namespace Zelt::Models
