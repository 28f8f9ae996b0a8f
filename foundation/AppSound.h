#pragma once
#include "engine/GameObject.h"
#include "foundation/Singleton.h"
#include "foundation/UIEffectSound.h"

// The interface music and effect managers of the whole run, with the stored volumes applied.
class AppSound : public Singleton<AppSound> {
public:
    static bool Initialize(engine::GameObject* root);
    static void Destroy();
    static void PlayUISound(UIEffectSound type, bool forcePlay, float fadeTime, float delayTime);

private:
    friend class Singleton<AppSound>;
    AppSound() = default;
};
