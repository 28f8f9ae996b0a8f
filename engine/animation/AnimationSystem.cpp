#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {
namespace {

[[maybe_unused]] const bool kStepsEachFrame = (Engine::animationStep = &AnimationSystem::Step, true);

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

// Most frames nothing it looks at has moved.
inline bool Animator::Sleeps(uint64_t frame, const Watched& now) {
    if (idleAt_.events != now.events || startTreeVersion_ != now.tree) return SleepsAfresh(frame);
    // Its object moving while it sleeps is the common change: only the pose is read again.
    if (posed_->poseStamp() != poseStamp_) TakePose();
    lastOwed_ = frame;
    return true;
}

AnimationSystem::State::~State() {
    if (reached_.state == this) reached_ = {};
}

// Asked once a frame and more: the world's parts are found by a guarded index.
AnimationSystem::State& AnimationSystem::state() {
    World& world = World::Current();
    if (reached_.world == &world) [[likely]]
        return *reached_.state;
    return Reach(world);
}

AnimationSystem::State& AnimationSystem::Reach(World& world) {
    reached_ = {&world, &world.Get<State>()};
    return *reached_.state;
}

void AnimationSystem::Step(double deltaSeconds) {
    State& s = state();
    const auto start = s.timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
    const std::vector<size_t>& awake = Awake(s);
    // The sleepers play what they owe now and then, so the frames' log stays short.
    constexpr size_t kLoggedFrames = 1024;
    if (s.sleepers && s.deltas.size() >= kLoggedFrames)
        for (const Entry& e : s.animators)
            if (e.animator) e.animator->Sync();
    s.walking = true;
    s.woken = false;
    if (!s.sleepers) {
        s.deltas.clear();
        s.deltas.reserve(kLoggedFrames);
        s.firstLogged = s.frame;
    }
    s.deltas.push_back(deltaSeconds);
    if (!(deltaSeconds > 0.0)) s.positiveFrom = s.frame + 1;
    const uint64_t frame = s.frame;
    const size_t animators = s.animators.size();
    // What a sleeper looks for besides its pose; only an update's callbacks change it in the walk.
    auto nowWatched = [] {
        return Animator::Watched{AnimationClip::eventsVersion(), World::hierarchyVersion()};
    };
    Animator::Watched watched = nowWatched();
    // Whether it stepped: only a step's callbacks wake another.
    auto step = [&](size_t i) {
        const Entry& e = s.animators[i];
        Animator* a = e.animator;
        if (!e.awake || !a || (a->asleep_ && a->Sleeps(frame, watched)) || !a->isActiveAndEnabled())
            return false;
        a->Step(deltaSeconds);
        watched = nowWatched();
        if (a->idleAgain_ && a->idleness_ == Animator::Idleness::Plain && a->graph_) {
            a->FallAsleep(frame);
            ++s.sleepers;
        }
        return true;
    };
    for (size_t i : awake) {
        if (!step(i) || !s.woken) continue;
        // One woke up: the walk goes on through all of them, taking those behind it, as it would have
        // had it looked at every animator.
        for (size_t j = i + 1; j < animators; ++j) step(j);
        break;
    }
    // Unless one plays a clip it holds, no step would do anything: most animations play nothing, or
    // a name they hold no clip for.
    const size_t animations = s.timeKeepers ? s.animations.size() : 0;
    for (size_t i = 0; i < animations; ++i) {
        if (Animation* a = s.animations[i]; a && a->isActiveAndEnabled()) a->Step(deltaSeconds);
    }
    s.walking = false;
    ++s.frame;
    if (s.holes) {
        std::erase_if(s.animators, [](const Entry& e) { return !e.animator; });
        std::erase(s.animations, nullptr);
        s.holes = false;
    }
    if (s.timed)
        s.stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double AnimationSystem::SecondsToNextChange(double enough) {
    State& s = state();
    double best = INFINITY;
    // True once the answer is soon enough.
    auto consider = [&](const Entry& e) {
        // Most animators' answer is a remembered "never", which leaves the minimum as it is whether
        // the animator is stepped or not; the host asks before each long frame. A sleeper's is
        // "never" too.
        if (e.awake && e.animator && e.animator->graph_ && !e.animator->asleep_ &&
            !e.animator->KnownNever() && e.animator->isActiveAndEnabled())
            best = std::min(best, e.animator->SecondsToNextChangeOfLayers(enough));
        return best <= enough;
    };
    // Any answer at or below `enough` serves, so the animator that gave the last one is asked first:
    // a change that soon is mostly the same animator's for a run of frames. Its entry is checked as
    // the walk would check it, whatever animator holds that place now.
    const size_t hinted = s.soonest;
    if (hinted < s.animators.size() && consider(s.animators[hinted])) return best;
    auto soonest = [&](size_t i) {
        s.soonest = i;
        return best;
    };
    if (s.walking) {  // asked from a callback: the awake list may be behind
        for (size_t i = 0; i < s.animators.size(); ++i)
            if (i != hinted && consider(s.animators[i])) return soonest(i);
    } else {
        for (size_t i : Awake(s))
            if (i != hinted && consider(s.animators[i])) return soonest(i);
    }
    if (!s.timeKeepers) return best;  // the others' answer is never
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

void AnimationSystem::ListAwake(State& s) {
    s.awake.clear();
    for (size_t i = 0; i < s.animators.size(); ++i)
        if (s.animators[i].awake && s.animators[i].animator) s.awake.push_back(i);
    s.awakeStale = false;
}

void AnimationSystem::Add(Animator* animator) {
    state().animators.push_back({animator, false});
    state().awakeStale = true;
}
void AnimationSystem::Remove(Animator* animator) {
    if (animator->asleep_) --state().sleepers;
    Drop(
        state().animators, [animator](const Entry& e) { return e.animator == animator; }, state().walking,
        state().holes);
    state().awakeStale = true;
}
void AnimationSystem::SetAwake(Animator* animator, bool awake) {
    State& s = state();
    for (Entry& e : s.animators) {
        if (e.animator != animator) continue;
        if (awake && !e.awake && s.walking) s.woken = true;
        e.awake = awake;
    }
    s.awakeStale = true;
}
void AnimationSystem::Add(Animation* animation) { state().animations.push_back(animation); }
void AnimationSystem::Remove(Animation* animation) {
    if (animation->keepsTime_) --state().timeKeepers;
    Drop(
        state().animations, [animation](const Animation* a) { return a == animation; }, state().walking,
        state().holes);
}

}  // namespace engine
