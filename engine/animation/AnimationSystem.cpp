#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <chrono>

#include "engine/Animation.h"
#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {
namespace {

template <typename T>
void Drop(std::vector<T*>& list, T* player, bool walking, bool& holes) {
    auto it = std::find(list.begin(), list.end(), player);
    if (it == list.end()) return;
    if (walking) {
        *it = nullptr;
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
        if (Animator* a = s.animators[i]; a && a->isActiveAndEnabled()) a->Step(deltaSeconds);
    }
    const size_t animations = s.animations.size();
    for (size_t i = 0; i < animations; ++i) {
        if (Animation* a = s.animations[i]; a && a->isActiveAndEnabled()) a->Step(deltaSeconds);
    }
    s.walking = false;
    if (s.holes) {
        std::erase(s.animators, nullptr);
        std::erase(s.animations, nullptr);
        s.holes = false;
    }
    if (s.timed)
        s.stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void AnimationSystem::SetTimed(bool timed) {
    state().timed = timed;
    if (timed) state().stepSeconds = 0.0;
}

double AnimationSystem::stepSeconds() { return state().stepSeconds; }

int AnimationSystem::animatorCount() {
    const auto& animators = state().animators;
    return static_cast<int>(animators.size() - std::count(animators.begin(), animators.end(), nullptr));
}

void AnimationSystem::Add(Animator* animator) { state().animators.push_back(animator); }
void AnimationSystem::Remove(Animator* animator) {
    Drop(state().animators, animator, state().walking, state().holes);
}
void AnimationSystem::Add(Animation* animation) { state().animations.push_back(animation); }
void AnimationSystem::Remove(Animation* animation) {
    Drop(state().animations, animation, state().walking, state().holes);
}

}  // namespace engine
