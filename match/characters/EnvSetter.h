#pragma once
#include "engine/Component.h"
#include "match/characters/Graphics.h"

namespace Zelt::Models {

// A scene component that writes one preset table's record for an applied key to its target, at
// once or as a fade over a change time advanced by Changing.
class Graphics::EnvSetter : public engine::Component {
  public:
    virtual void Setting(int key) = 0;
    virtual void Setting(int key, float lerp, float changeTime) = 0;
    virtual void Changing(float deltaTime) = 0;
};

}  // namespace Zelt::Models
