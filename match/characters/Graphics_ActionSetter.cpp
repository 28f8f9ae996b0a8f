/*
 * Runs a key's action at once, or stores it in setData and lets Changing count the time down. A
 * new timed call replaces the one still waiting.
 */
#include "match/characters/Graphics_ActionSetter.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Zelt::Models {

void Graphics_ActionSetter::Setting(int key) {
    if (!table.Apply(key, nullptr))
        engine::Log::Warning(fmt::format("{0} Action setting failed! name({1}), key({2})", Graphics::tag,
                                         gameObject()->name(), Graphics::EnvKey(key).keyString()));
}

void Graphics_ActionSetter::Setting(int key, float lerp, float changeTime) {
    if (changeImmediately) changeTime = 0.0f;
    if (lerp <= 0.0f && changeTime <= 0.0f) return Setting(key);
    if (!table.Bring(key, lerp, setData)) return;
    if (changeTime > 0.0f) {
        sec = ing = changeTime;
        return;
    }
    ing = 0.0f;
    setData.onAction.Invoke();
}

void Graphics_ActionSetter::Changing(float deltaTime) {
    if (ing <= 0.0f) return;
    ing -= deltaTime;
    // With a change time of 2 seconds it fires once less than 1 remains. Zeroing both timers first
    // makes it fire only once.
    if (ing / sec >= 0.5f) return;
    sec = ing = 0.0f;
    setData.onAction.Invoke();
}

}  // namespace Zelt::Models
