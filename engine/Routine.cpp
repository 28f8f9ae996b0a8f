/*
 * Runs coroutines across frames. Start resumes a routine up to its first wait and lists it in the
 * current world if it has not ended; each co_await records in the promise what is waited for, and
 * Tick calls Advance to test that record and resume what is ready. Nested routines hang from their
 * parent's promise as a chain, of which only the outermost is listed. Stopping marks a routine
 * finished at once, but its frames are destroyed only when it is not executing, and its list entry
 * goes at the end of a later Tick.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

// Shared by the scheduler's list, the Coroutine values and routines waiting on this one. It owns
// the outermost frame and, through the promises, the nested ones.
struct RoutineState {
    Routine::handle_type handle;
    Handle<Component> host;
    bool finished = false;
    bool running = false;  // inside a resume: the frame must not be destroyed now

    ~RoutineState() { DestroyFrames(); }
    void DestroyFrames() {
        if (!handle) return;
        DestroyChain(handle);
        handle = {};
    }
    static void DestroyChain(Routine::handle_type h) {
        // Innermost first: the child's handle is stored in the parent's promise and would be lost
        // with the parent's frame.
        if (h.promise().child) DestroyChain(h.promise().child);
        h.destroy();
    }
};

namespace {

struct RunningRoutines {
    std::vector<std::shared_ptr<RoutineState>> list;
    // Frames left with the world are destroyed without resuming them.
    ~RunningRoutines() {
        // Coroutine values that outlive the world then read as finished; each frame goes with the
        // last reference to its state.
        for (auto& state : list) state->finished = true;
    }
};

std::vector<std::shared_ptr<RoutineState>>& Running() { return World::Current().Get<RunningRoutines>().list; }

// Resumes `h` (and its nested children first) if its wait is over. Returns true when `h` is done.
bool Advance(Routine::handle_type h, Routine::WaitKind phase, bool force) {
    auto& p = h.promise();
    // The parent cannot move until its child ends. When it does, the parent resumes within the
    // same call, so nesting costs no extra frame.
    if (p.wait == Routine::WaitKind::Child) {
        if (!Advance(p.child, phase, force)) return false;
        p.child.destroy();
        // Cleared so that DestroyChain cannot destroy the same frame again.
        p.child = {};
        p.wait = Routine::WaitKind::None;
        h.resume();
        return h.done();
    }
    bool ready = force;
    switch (p.wait) {
        case Routine::WaitKind::None:
            ready = true;
            break;
        case Routine::WaitKind::Frame:
            // A routine that awaited NextFrame in frame 10 is passed over by further ticks of
            // frame 10 and resumes once the count is 11.
            ready = phase == Routine::WaitKind::Frame && Time::frameCount() > p.frame;
            break;
        case Routine::WaitKind::Seconds:
            ready = phase == Routine::WaitKind::Frame && Time::scaledTicks() >= p.untilTicks;
            break;
        case Routine::WaitKind::RealSeconds:
            ready = phase == Routine::WaitKind::Frame && Time::unscaledTicks() >= p.untilTicks;
            break;
        case Routine::WaitKind::FixedUpdate:
            ready = phase == Routine::WaitKind::FixedUpdate;
            break;
        case Routine::WaitKind::EndOfFrame:
            ready = phase == Routine::WaitKind::EndOfFrame;
            break;
        case Routine::WaitKind::Until:
            // The predicate is called only in the Frame phase; an empty one counts as met, since
            // calling it would throw.
            ready = phase == Routine::WaitKind::Frame && (!p.predicate || p.predicate());
            break;
        case Routine::WaitKind::Other:
            // The order of the list matters: if the awaited routine stands later and ends in this
            // tick, the waiter resumes only at the next Frame tick.
            ready = phase == Routine::WaitKind::Frame && (!p.other || p.other->finished);
            break;
        case Routine::WaitKind::Child:
            break;
    }
    if (!ready) return false;
    // The old wait is cleared before resuming, because the resumed body records its next wait in
    // these same fields.
    p.wait = Routine::WaitKind::None;
    p.predicate = nullptr;
    p.other.reset();
    h.resume();
    return h.done();
}

void Finish(RoutineState& s) {
    s.finished = true;
    s.DestroyFrames();
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Rethrown to reach its message. As nothing leaves this function, the coroutine goes on to its
    // final suspend and counts as done, and a parent waiting on it continues.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("[Routine] stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("[Routine] stopped by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Seconds;
    // The deadline is fixed at the moment of the wait: at tick 500, a wait worth 200 ticks is over
    // from tick 700.
    untilTicks = Time::scaledTicks() + Time::SecondsToTicks(w.seconds);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealSeconds;
    untilTicks = Time::unscaledTicks() + Time::SecondsToTicks(w.seconds);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    frame = Time::frameCount();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate) {
    wait = WaitKind::FixedUpdate;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = WaitKind::EndOfFrame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    predicate = std::move(w.predicate);
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& childRoutine) {
    // Release takes the frame from the temporary Routine, whose destructor would otherwise destroy
    // it while the parent still waits.
    handle_type h = childRoutine.Release();
    if (h) h.resume();  // a nested routine runs at once up to its first wait
    return ChildAwaiter{h};
}
bool Routine::promise_type::ChildAwaiter::await_ready() const noexcept {
    if (!child) return true;
    if (child.done()) {
        // The child ended without waiting, so the parent goes on without suspending and nobody
        // else would free this frame.
        child.destroy();
        return true;
    }
    return false;
}
void Routine::promise_type::ChildAwaiter::await_suspend(handle_type parent) noexcept {
    parent.promise().wait = WaitKind::Child;
    // From here the parent's promise owns the child, and Advance or DestroyChain destroys it.
    parent.promise().child = child;
}

Routine::promise_type::OtherAwaiter Routine::promise_type::await_transform(const Coroutine& o) {
    return OtherAwaiter{o.state()};
}
bool Routine::promise_type::OtherAwaiter::await_ready() const noexcept { return !other || other->finished; }
void Routine::promise_type::OtherAwaiter::await_suspend(handle_type parent) noexcept {
    parent.promise().wait = WaitKind::Other;
    parent.promise().other = other;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    // Only a routine never released still has a handle here; a started one belongs to its
    // RoutineState.
    if (handle_) handle_.destroy();
}

bool Coroutine::finished() const { return !state_ || state_->finished; }

Coroutine RoutineScheduler::Start(Component* host, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->host = host;
    if (!state->handle) {
        // An empty Routine still gets a state, so the caller receives a Coroutine that reads as
        // finished.
        state->finished = true;
        return Coroutine(state);
    }
    state->running = true;
    bool done = Advance(state->handle, Routine::WaitKind::None, true);
    state->running = false;
    // The body may also have been stopped during its own run; Stop left the frames alone then, so
    // they are destroyed here.
    if (done || state->finished) {
        Finish(*state);
    } else {
        auto& list = Running();
        list.push_back(state);
        // This count mirrors the list's size and lets the other methods return early, so it must
        // be updated wherever the list changes. It includes stopped routines not yet swept.
        World::Current().listedRoutines() = list.size();
    }
    return Coroutine(state);
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
    const auto& state = coroutine.state();
    if (!state || state->finished) return;
    state->finished = true;
    // A routine that stops itself is still executing in its frame; Start or Tick destroys it after
    // the resume returns.
    if (!state->running) state->DestroyFrames();
}

void RoutineScheduler::StopAll(const Component* host) {
    // Components go to sleep by the subtree, mostly while no routine runs.
    if (World::Current().listedRoutines() == 0) return;
    for (auto& state : Running()) {
        if (!state->finished && state->host.get() == host) Stop(Coroutine(state));
    }
}

void RoutineScheduler::Tick(Routine::WaitKind phase) {
    // Most phases of most frames have nothing waiting: no copy, no sweep.
    if (World::Current().listedRoutines() == 0 || Running().empty()) return;
    // A resumed routine may start others, and push_back on the list would invalidate a walk over
    // it.
    std::vector<std::shared_ptr<RoutineState>> snapshot = Running();
    for (auto& state : snapshot) {
        if (state->finished) continue;
        Component* host = state->host.get();
        // A routine ends for good when its host is gone or the host's object is inactive;
        // reactivating the object does not bring it back.
        if (!host || !host->gameObject()->activeInHierarchy()) {
            Stop(Coroutine(state));
            continue;
        }
        state->running = true;
        bool done = Advance(state->handle, phase, false);
        state->running = false;
        if (done || state->finished) Finish(*state);
    }
    auto& list = Running();
    // Swept after the walk, which also removes routines stopped since the last sweep, whoever
    // stopped them.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& s) { return s->finished; }),
               list.end());
    World::Current().listedRoutines() = list.size();
}

int RoutineScheduler::RunningCount() {
    if (World::Current().listedRoutines() == 0) return 0;
    // Counted one by one, since stopped routines stay listed until a sweep.
    return static_cast<int>(
        std::count_if(Running().begin(), Running().end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
