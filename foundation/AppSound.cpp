/*
 * Reports success from Initialize without using the object passed in.
 */
#include "foundation/AppSound.h"

bool AppSound::Initialize(engine::GameObject*) { return true; }

void AppSound::Destroy() {}

void AppSound::PlayUISound(UIEffectSound, bool, float, float) {}
