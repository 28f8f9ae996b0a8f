#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

// Awaitables of a routine. A routine resumes after the frame's updates once its wait is over.
struct WaitForSeconds {  // scaled time
    float seconds;
};
struct WaitForSecondsRealtime {  // unscaled time
    float seconds;
};
struct NextFrame {};           // resumes in the next frame
struct WaitForFixedUpdate {};  // resumes after the next fixed step
struct WaitForEndOfFrame {};   // resumes at the end of this frame, after the late updates
// GCC 12 destroys a capturing lambda written inside the co_await expression twice when the
// routine is stopped; build the WaitUntil as a named local and co_await std::move(it).
struct WaitUntil {
    std::function<bool()> predicate;
};

// A routine that runs across frames: a C++20 coroutine returning Routine. It does nothing until it
// is started by a host component (Component::StartCoroutine), which runs it at once up to its first
// wait. `co_await OtherRoutine()` runs the other one nested and resumes when it ends;
// `co_await coroutine` waits for an already started one.
class Routine {
  public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    enum class WaitKind : uint8_t {
        None,
        Frame,
        Seconds,
        RealSeconds,
        FixedUpdate,
        EndOfFrame,
        Until,
        Child,
        Other
    };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        int64_t untilTicks = 0;
        int frame = 0;
        int fixedStep = 0;
        std::function<bool()> predicate;
        handle_type child;
        std::shared_ptr<RoutineState> other;

        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        struct ChildAwaiter {
            handle_type child;
            bool await_ready() const noexcept;
            void await_suspend(handle_type parent) noexcept;
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& child);
        struct OtherAwaiter {
            std::shared_ptr<RoutineState> other;
            bool await_ready() const noexcept;
            void await_suspend(handle_type parent) noexcept;
            void await_resume() const noexcept {}
        };
        OtherAwaiter await_transform(const class Coroutine& other);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();
    explicit operator bool() const { return static_cast<bool>(handle_); }

    handle_type Release() {
        handle_type h = handle_;
        handle_ = {};
        return h;
    }

  private:
    explicit Routine(handle_type h) : handle_(h) {}
    handle_type handle_;
};

// A started routine. Tests as finished once the routine ended or was stopped.
class Coroutine {
  public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool finished() const;
    bool running() const { return state_ && !finished(); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const Coroutine& o) const { return state_ == o.state_; }

  private:
    std::shared_ptr<RoutineState> state_;
};

// The host's scheduler of routines. Only Component and Engine use it directly.
class RoutineScheduler {
  public:
    static Coroutine Start(Component* host, Routine routine);
    static void Stop(const Coroutine& coroutine);
    static void StopAll(const Component* host);
    // Resumes every routine whose wait of this kind is over. Routines started during the walk wait
    // for the next one.
    static void Tick(Routine::WaitKind phase);
    static int RunningCount();
};

}  // namespace engine
