/*
 * Drives a frame by moving the world's clock first and then running the phases in a fixed order
 * against the new time. Step and Run both end in StepTicks, which counts in whole ticks. Several
 * phases are skipped on a cheap check of the world when nothing waits for them.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/DelayedCalls.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/TimeState.h"
#include "engine/World.h"

namespace engine {

// A negative or NaN dt becomes 0; the frame still runs and is counted.
void Engine::Step(double dt) { StepTicks(Time::SecondsToTicks(dt > 0.0 ? dt : 0.0)); }

namespace {

// Inline, as the loop asks at every fixed step and phase: most have no routine waiting.
void TickRoutines(World& w, Routine::WaitKind phase) {
    if (w.listedRoutines() != 0) RoutineScheduler::Tick(phase);
}

}  // namespace

void Engine::StepTicks(int64_t ticks) {
    // The world and its clock are looked up once: a step's callbacks never replace the world.
    World& w = World::Current();
    TimeState& t = w.clock();
    ++t.frame;
    t.unscaledDelta = ticks;
    t.unscaled += ticks;
    // Adding 0.5 before the cast rounds to the nearest tick: 166,667 ticks at scale 0.5 give
    // 83,334.
    t.scaledDelta = static_cast<int64_t>(static_cast<double>(ticks) * static_cast<double>(t.timeScale) + 0.5);
    t.scaled += t.scaledDelta;
    const float frameDelta = static_cast<float>(Time::TicksToSeconds(t.scaledDelta));
    t.deltaTime = frameDelta;
    if (w.inputBusy()) Input::BeginFrame();

    w.RunStarts();
    t.accumulator += t.scaledDelta;
    w.RunFixedSteps(frameDelta);
    w.RunUpdate();
    // The due tick may be too early but never too late, so this test passes over no due call.
    if (t.scaled >= w.delayedCallsDue()) DelayedCalls::Tick();
    TickRoutines(w, Routine::WaitKind::Frame);
    if (animationStep) animationStep(Time::TicksToSeconds(t.scaledDelta));
    w.RunLateUpdate();
    TickRoutines(w, Routine::WaitKind::EndOfFrame);
    if (w.destroysPending()) World::FlushDestroys();
    if (w.loadsAsked()) SceneManager::ApplyPendingLoad();
    SettingsStore::Save();
}

void Engine::Run(double seconds, double dt) {
    // Frames are whole, so the last may pass the end: 0.1 s in steps of 0.04 s runs three, 0.12 s.
    const int64_t end = Time::unscaledTicks() + Time::SecondsToTicks(seconds);
    // A step of 0 would never reach the end, so the loop then runs no frame.
    const int64_t step = Time::SecondsToTicks(dt);
    while (Time::unscaledTicks() < end && step > 0) StepTicks(step);
}

void Engine::Pause(bool paused) {
    // The callbacks run before the save, so settings they change are written too.
    World::RunPause(paused);
    if (paused) SettingsStore::Save();
}

void Engine::Quit() {
    World::RunQuit();
    SettingsStore::Save();
    World::DestroyScene(true);
    Application::Quit();
}

void Engine::QuitKeepingObjects() {
    World::RunQuit();
    SettingsStore::Save();
    Application::Quit();
}

void Engine::Reset() {
    World::Replace();
    Application::ResetQuit();
}

}  // namespace engine
