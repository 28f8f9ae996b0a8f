#pragma once
#include "engine/Object.h"
#include "foundation/TSoundManager.h"
#include "foundation/UIEffectSound.h"

namespace engine {
class GameObject;
}  // namespace engine

// The interface's effect sounds: every UIEffectSound of the sound list's Effect group.
class UISoundManager : public TSoundManager<UIEffectSound> {
  public:
    // Creates "UISound" under parent (once), starts the player on it and registers every defined
    // effect from GameStart to Failure whose row exists and whose clip loads.
    bool Initialize(engine::GameObject* parent);
    // Destroys the player and the "UISound" object.
    void Destroy();

    engine::Handle<engine::GameObject> goUISoundRoot;
};
