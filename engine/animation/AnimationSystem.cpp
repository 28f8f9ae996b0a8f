#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Animation.h"
#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {
namespace {

template <typename T, typename Is>
void Drop(std::vector<T>& list, Is is, bool walking, bool& holes) {
    auto it = std::find_if(list.begin(), list.end(), is);
    if (it == list.end()) return;
    if (walking) {
        *it = T{};
        holes = true;
    } else {
        list.erase(it);
    }
}

}  // namespace

AnimationSystem::State& AnimationSystem::state() { return World::Current().Get<State>(); }

void AnimationSystem::Step(double deltaSeconds) {
    State& s = state();
    const auto start = s.timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
    s.walking = true;
    const size_t animators = s.animators.size();
    for (size_t i = 0; i < animators; ++i) {
        if (!s.animators[i].awake) continue;
        if (Animator* a = s.animators[i].animator; a && a->isActiveAndEnabled()) a->Step(deltaSeconds);
    }
    const size_t animations = s.animations.size();
    for (size_t i = 0; i < animations; ++i) {
        if (Animation* a = s.animations[i]; a && a->isActiveAndEnabled()) a->Step(deltaSeconds);
    }
    s.walking = false;
    if (s.holes) {
        std::erase_if(s.animators, [](const Entry& e) { return !e.animator; });
        std::erase(s.animations, nullptr);
        s.holes = false;
    }
    if (s.timed)
        s.stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double AnimationSystem::SecondsToNextChange() {
    const State& s = state();
    double best = INFINITY;
    for (const Entry& e : s.animators)
        if (e.awake && e.animator && e.animator->isActiveAndEnabled())
            best = std::min(best, e.animator->SecondsToNextChange());
    for (const Animation* a : s.animations)
        if (a && a->isActiveAndEnabled()) best = std::min(best, a->SecondsToNextChange());
    return best;
}

void AnimationSystem::SetTimed(bool timed) {
    state().timed = timed;
    if (timed) state().stepSeconds = 0.0;
}

double AnimationSystem::stepSeconds() { return state().stepSeconds; }

int AnimationSystem::animatorCount() {
    const auto& animators = state().animators;
    return static_cast<int>(
        std::count_if(animators.begin(), animators.end(), [](const Entry& e) { return e.animator; }));
}

void AnimationSystem::Add(Animator* animator) { state().animators.push_back({animator, false}); }
void AnimationSystem::Remove(Animator* animator) {
    Drop(
        state().animators, [animator](const Entry& e) { return e.animator == animator; }, state().walking,
        state().holes);
}
void AnimationSystem::SetAwake(Animator* animator, bool awake) {
    for (Entry& e : state().animators) {
        if (e.animator == animator) e.awake = awake;
    }
}
void AnimationSystem::Add(Animation* animation) { state().animations.push_back(animation); }
void AnimationSystem::Remove(Animation* animation) {
    Drop(
        state().animations, [animation](const Animation* a) { return a == animation; }, state().walking,
        state().holes);
}

}  // namespace engine
