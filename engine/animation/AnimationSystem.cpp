#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

AnimationSystem::State& AnimationSystem::state() {
    static auto* state = new State();
    return *state;
}

void AnimationSystem::Step(double deltaSeconds) {
    State& s = state();
    s.walking = true;
    const size_t count = s.animators.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = s.animators[i];
        if (animator && animator->isActiveAndEnabled()) animator->Step(deltaSeconds);
    }
    s.walking = false;
    if (s.holes) {
        std::erase(s.animators, nullptr);
        s.holes = false;
    }
}

void AnimationSystem::Reset() {
    State& s = state();
    s.controllers.clear();
    s.clips.clear();
    s.behaviourTypes.clear();
}

int AnimationSystem::animatorCount() {
    const auto& animators = state().animators;
    return static_cast<int>(animators.size() - std::count(animators.begin(), animators.end(), nullptr));
}

void AnimationSystem::Add(Animator* animator) { state().animators.push_back(animator); }

void AnimationSystem::Remove(Animator* animator) {
    State& s = state();
    auto it = std::find(s.animators.begin(), s.animators.end(), animator);
    if (it == s.animators.end()) return;
    if (s.walking) {
        *it = nullptr;
        s.holes = true;
    } else {
        s.animators.erase(it);
    }
}

}  // namespace engine
