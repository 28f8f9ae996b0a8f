#pragma once
#include <cstdint>

namespace engine {

// The loop. Step(dt) runs one frame of dt seconds of unscaled time:
//   starts of new components, the fixed steps that the scaled time owes (0.02 s each, from an
//   accumulator; fixed updates, then routines waiting for a fixed step), the updates, due delayed
//   calls, routines, the animators, late updates, end-of-frame routines, deferred destroys, then a pending
//   scene load.
// Nothing else reads the wall clock: a headless run steps it as fast as it can and the same steps
// give the same result.
class Engine {
  public:
    static void Step(double dt);
    static void StepTicks(int64_t ticks);
    // Runs frames of dt until `seconds` of unscaled time have passed.
    static void Run(double seconds, double dt = 1.0 / 60.0);

    static void Pause(bool paused);
    // OnApplicationQuit reaches every component, then everything is destroyed.
    static void Quit();
    // A quit for a process about to end: OnApplicationQuit and the settings' save, as Quit, but
    // nothing destroyed, since the end of the process frees it all at once.
    static void QuitKeepingObjects();
    // A fresh world in place of the current one: every object destroyed (OnDisable and OnDestroy
    // run), routines and delayed calls dropped, colliders, the scene and its pending loads, the
    // resources (content root, in-memory assets, clips), input, clock and time scale all new.
    // Loaded controllers and clips and registered state behaviour types are forgotten; registered
    // scene builders stay. For tests and restarts.
    static void Reset();

    // The animators' step of each frame. The loop lies below the animation system, which sets it
    // when it is linked in.
    static inline void (*animationStep)(double deltaSeconds) = nullptr;
};

}  // namespace engine
