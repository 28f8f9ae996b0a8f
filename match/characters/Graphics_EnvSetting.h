#pragma once
#include "engine/Component.h"
#include "match/characters/EnvSetting.h"

namespace Zelt::Models {

// The stadium's look preset as a scene component: registered with the facade while it lives,
// its fades advanced every frame.
class Graphics_EnvSetting : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // Applies the step (back to 0 past the last) over the stored change time, after a search.
    void Apply(int step, bool force);
    // Only stores the times for a later Apply.
    void Apply(int step, float nxtTime, float chgTime, bool force);
    void Break() { nextTime = playTime = 0.0f; }
    void Testing(float deltaTime);

    Graphics::EnvKey emissionKey;
    Graphics::EnvSetting setting;
    int stepIndex = 0;
    float changeTime = -1.0f;  // below 0: each step's own
    float nextTime = 0.0f;
    float playTime = 0.0f;
};

}  // namespace Zelt::Models
