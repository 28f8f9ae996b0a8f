/*
 * Ties the tween library to the frame loop through one component per World: Ensure makes it on
 * demand, Update forwards both frame deltas, and its destruction empties the tween list.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

struct RunnerPart {
    Handle<TweenRunner> runner;
};
Handle<TweenRunner>& Runner() { return World::Current().Get<RunnerPart>().runner; }

}  // namespace

void TweenRunner::Ensure() {
    if (Runner()) return;
    GameObject* object = GameObject::Create("[Tweens]");
    GameObject::DontDestroyOnLoad(object);
    // Kept so that later Ensure calls return early.
    Runner() = object->AddComponent<TweenRunner>();
}

void TweenRunner::Update() { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenRunner::OnDestroy() { Tweens::Clear(); }

}  // namespace engine
