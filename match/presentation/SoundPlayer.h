#pragma once
#include "engine/Object.h"
#include "foundation/TSoundManager.h"
#include "match/presentation/EffectSoundType.h"

namespace engine {
class GameObject;
}

// The match's effect player: every effect and jingle of the sound list's Effect group whose clip
// loads, on its own object "Effect" under the match's sound root.
class SoundPlayer : public TSoundManager<EffectSoundType> {
  public:
    // Creates "Effect" under parent and registers the effects 1 to 42 and 1010 to 1014.
    bool Initialize(engine::GameObject* parent);
    // Destroys the player and its object.
    void Destroy();

    engine::Handle<engine::GameObject> goEffectRoot;
};
