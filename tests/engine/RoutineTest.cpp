/*
 * Steps a simulated world frame by frame and checks when coroutines resume, when named delayed
 * calls fire, and what stops either of them. Routines append marks to a shared log, and the tests
 * compare that log with the frames passed so far. Thirty frames make 0.5 s, so tests probe both
 * sides of a deadline: 29 frames must leave the work undone and the next one must do it. The later
 * tests read the earliest due tick of the waiting calls after each change to them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/DelayedCalls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tests/support/World.h"

namespace {

// An empty component is enough here, as starting routines and registering or invoking methods by
// name all come from the base class.
class Host : public engine::Component {};

class Routines : public testsupport::WorldTest {
  protected:
    Host* host = nullptr;
    // Started routines hold a reference to this vector across their waits, so tests empty it with
    // clear() and it has to outlive any routine still waiting.
    std::vector<std::string> log;
    void SetUp() override {
        WorldTest::SetUp();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
};

// Leaves one mark before the first wait, one after it and one a frame later, so the log's last
// entry tells how far the routine got.
engine::Routine Waits(std::vector<std::string>& log, float seconds) {
    log.push_back("begin");
    co_await engine::WaitForSeconds{seconds};
    log.push_back("after wait");
    co_await engine::NextFrame{};
    log.push_back("next frame");
}

TEST_F(Routines, RunAtOnceToTheFirstWaitThenResumeByScaledTime) {
    host->StartCoroutine(Waits(log, 0.5f));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Frames(29);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);  // exactly 0.5 s
    EXPECT_EQ(log.back(), "after wait");
    Frames(1);
    EXPECT_EQ(log.back(), "next frame");
}

TEST_F(Routines, RealtimeWaitsIgnoreTimeScaleAndScaledOnesStop) {
    engine::Time::SetTimeScale(0.0f);
    // The lambda captures nothing and takes the log as a parameter. Parameters are kept in the
    // coroutine's own frame, while captures would die with the temporary lambda at the end of this
    // statement, before the first resume.
    auto scaled = host->StartCoroutine([](std::vector<std::string>& l) -> engine::Routine {
        co_await engine::WaitForSeconds{0.1f};
        l.push_back("scaled");
    }(log));
    host->StartCoroutine([](std::vector<std::string>& l) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime{0.1f};
        l.push_back("real");
    }(log));
    // Ten frames are about 0.17 s, past both 0.1 s waits, so the time scale of zero is all that
    // holds the scaled one back.
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    EXPECT_TRUE(scaled.running());
}

engine::Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await engine::NextFrame{};
    log.push_back("inner end");
}

engine::Routine Outer(std::vector<std::string>& log) {
    co_await Inner(log);
    log.push_back("outer after inner");
}

TEST_F(Routines, NestedAndAwaitedRoutinesResumeTheirWaiter) {
    host->StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"inner start"}));
    // One frame both ends the inner routine and resumes the outer one, with no extra frame spent
    // between the two.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer after inner"}));

    log.clear();
    auto first = host->StartCoroutine(Waits(log, 0.1f));
    // The handle is passed by value, so the waiting routine keeps its own copy for as long as it
    // is suspended.
    host->StartCoroutine([](engine::Coroutine other, std::vector<std::string>& l) -> engine::Routine {
        co_await other;
        l.push_back("waiter");
    }(first, log));
    Seconds(0.5);
    EXPECT_EQ(log.back(), "waiter");
}

// The loop passes the scheduler by while it lists nothing: a routine started at any point after the
// list emptied, or by another routine as it ends, still runs.
TEST_F(Routines, RoutinesStartedAfterTheListEmptiedOrFromARoutineStillRun) {
    host->StartCoroutine(Waits(log, 0.1f));
    Seconds(0.5);
    ASSERT_EQ(log.back(), "next frame");
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0);

    log.clear();
    host->StartCoroutine(Waits(log, 0.1f));
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 1);
    Seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after wait", "next frame"}));

    log.clear();
    host->StartCoroutine([](Host* h, std::vector<std::string>& l) -> engine::Routine {
        co_await engine::NextFrame{};
        l.push_back("first");
        // The new routine is started while this one is still being resumed, and its "begin" is
        // logged inside this call. The running count has to return to zero only after both have
        // ended.
        h->StartCoroutine(Waits(l, 0.1f));
    }(host, log));
    Seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "begin", "after wait", "next frame"}));
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0);
}

TEST_F(Routines, StoppedWithTheirHostOrByHandle) {
    auto c = host->StartCoroutine(Waits(log, 1.0f));
    host->StopCoroutine(c);
    EXPECT_TRUE(c.finished());
    auto d = host->StartCoroutine(Waits(log, 1.0f));
    host->gameObject()->SetActive(false);
    EXPECT_TRUE(d.finished());
    host->gameObject()->SetActive(true);
    auto e = host->StartCoroutine(Waits(log, 1.0f));
    engine::GameObject::Destroy(host->gameObject());
    // Stopping by handle and deactivating are checked at once, but a destroyed host is given a
    // frame before its routine must be finished.
    Frames(1);
    EXPECT_TRUE(e.finished());
    // Two seconds outlast each 1.0 s wait, so a routine that had merely been paused, such as the
    // one whose host was reactivated, would show up in the log.
    Seconds(2.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "after wait"), 0);
}

// The routine belongs to the child's transform and only the parent is deactivated, so the stop has
// to travel down the hierarchy. Waking the parent must not revive it.
TEST_F(Routines, ARoutineOnATransformStopsWhenAnAncestorSleeps) {
    auto* child = engine::GameObject::Create("Child", host->transform());
    auto c = child->transform()->StartCoroutine(Waits(log, 1.0f));
    host->gameObject()->SetActive(false);
    EXPECT_TRUE(c.finished());
    host->gameObject()->SetActive(true);
    Seconds(2.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "after wait"), 0);
}

TEST_F(Routines, DelayedCallsByNameCancelAndRepeat) {
    int hides = 0, ticks = 0;
    host->RegisterMethod("OnHide", [&] { ++hides; });
    host->RegisterMethod("OnTick", [&] { ++ticks; });
    host->Invoke("OnHide", 0.5f);
    EXPECT_TRUE(host->IsInvoking("OnHide"));
    EXPECT_FALSE(host->IsInvoking("OnTick"));
    Frames(29);
    EXPECT_EQ(hides, 0);
    Frames(1);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(host->IsInvoking("OnHide"));

    host->InvokeRepeating("OnTick", 0.1f, 0.1f);
    // Firings fall at 0.1, 0.2 and 0.3 s. Ending at 0.35 s keeps the count of three half an
    // interval away from the next one.
    Seconds(0.35);
    EXPECT_EQ(ticks, 3);
    host->CancelInvoke("OnTick");
    Seconds(1.0);
    EXPECT_EQ(ticks, 3);

    host->Invoke("OnHide", 0.2f);
    // This destroys just the component, not its object, and that must be enough to drop its
    // pending call.
    engine::GameObject::Destroy(host);
    Seconds(1.0);
    EXPECT_EQ(hides, 1);
}

TEST_F(Routines, TheEarliestPendingCallTellsWhenItFallsDue) {
    host->RegisterMethod("OnHide", [] {});
    EXPECT_FALSE(engine::DelayedCalls::NextDueTicks());
    host->Invoke("OnHide", 0.5f);
    // The sooner call is added second, so the answer must be the minimum and not the first one
    // queued. Cancelling by name then removes both calls at once.
    host->Invoke("OnHide", 0.2f);
    EXPECT_EQ(engine::DelayedCalls::NextDueTicks(),
              engine::Time::scaledTicks() + engine::Time::SecondsToTicks(0.2f));
    host->CancelInvoke("OnHide");
    EXPECT_FALSE(engine::DelayedCalls::NextDueTicks());
}

// The earliest due tick is kept between changes of the waiting calls: each change below must
// move it, and the calls must still fire at their ticks in order.
TEST_F(Routines, TheKeptEarliestDueTickFollowsEveryChangeOfTheWaitingCalls) {
    using engine::Time;
    std::vector<std::string> fired;
    for (const char* name : {"A", "B", "C"})
        host->RegisterMethod(name, [&fired, name] { fired.push_back(name); });
    Host* other = engine::GameObject::Create("Other")->AddComponent<Host>();
    other->RegisterMethod("D", [&fired] { fired.push_back("D"); });
    engine::GameObject* doomed = engine::GameObject::Create("Doomed");
    // Where the call made now falls due.
    auto in = [](float seconds) { return Time::scaledTicks() + Time::SecondsToTicks(seconds); };
    // Stops at the first step whose time is at or past the tick, as a due tick need not fall on a
    // step boundary.
    auto stepTo = [](int64_t tick) {
        while (Time::scaledTicks() < tick) engine::Engine::StepTicks(Time::FixedStepTicks);
    };
    // Rows refer to these variables instead of copying them, because the due ticks are known only
    // once each action has run. They must therefore outlive the table.
    int64_t a = 0, b = 0, c = 0, d = 0, x = 0;
    constexpr int64_t kNone = -1;
    struct Row {
        const char* change;
        std::function<void()> act;
        const int64_t& due;  // kNone: nothing waits
    };
    // The rows build on each other and must run in order. The steps taken add up to roughly 0.24
    // s, so the call at 0.5 s stays pending throughout and is what the earliest tick falls back to
    // whenever a sooner one goes.
    const std::vector<Row> rows = {
        {"a call", [&] { a = in(0.5f), host->Invoke("A", 0.5f); }, a},
        {"an earlier call", [&] { b = in(0.2f), host->Invoke("B", 0.2f); }, b},
        {"the earliest cancelled", [&] { host->CancelInvoke("B"); }, a},
        {"a repeating call", [&] { c = in(0.1f), host->InvokeRepeating("C", 0.1f, 0.1f); }, c},
        {"the repeating call fired", [&] { stepTo(c), c += Time::SecondsToTicks(0.1f); }, c},
        {"the repeating call cancelled", [&] { host->CancelInvoke("C"); }, a},
        {"an earlier call after a cancel", [&] { b = in(0.04f), host->Invoke("B", 0.04f); }, b},
        {"it fired", [&] { stepTo(b); }, a},
        {"another owner's earlier call", [&] { d = in(0.1f), other->Invoke("D", 0.1f); }, d},
        {"its owner destroyed",
         [&] {
             engine::GameObject::Destroy(other->gameObject());
             engine::Engine::StepTicks(Time::FixedStepTicks);
         },
         a},
        {"a delayed destroy", [&] { x = in(0.1f), engine::DelayedCalls::Schedule(doomed, 0.1f); }, x},
        {"the destroy done", [&] { stepTo(x); }, a},
        {"every call of the owner cancelled", [&] { host->CancelInvoke(); }, kNone},
    };
    for (const Row& row : rows) {
        row.act();
        const std::optional<int64_t> due = engine::DelayedCalls::NextDueTicks();
        if (row.due == kNone)
            EXPECT_FALSE(due) << row.change;
        else
            EXPECT_EQ(due, row.due) << row.change;
    }
    // "A" was cancelled and "D" lost its owner, so neither may appear, although both had once been
    // the earliest call.
    EXPECT_EQ(fired, (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(engine::GameObject::Find("Doomed"), nullptr);
    // 0.02 s is a little over one frame, so the call comes due within the second. It shows that
    // calls still fire after the list has been emptied.
    host->Invoke("A", 0.02f);
    Frames(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(Routines, AResetWorldKeepsNoDueTickOfTheOldOnesCalls) {
    int fired = 0;
    // Adding 100 instead of 1 makes a stray firing of the old call impossible to mistake for the
    // new one.
    host->RegisterMethod("Old", [&fired] { fired += 100; });
    host->Invoke("Old", 0.1f);
    engine::Engine::Reset();
    EXPECT_FALSE(engine::DelayedCalls::NextDueTicks());
    // The reset ends the old world, so the test goes on with a new component and leaves the
    // fixture's host pointer alone.
    auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<Host>();
    fresh->RegisterMethod("New", [&fired] { ++fired; });
    fresh->Invoke("New", 0.5f);
    Frames(29);
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1) << "the new world's call falls due at its own time, the old one never";
}

TEST_F(Routines, InvokingAnUnknownMethodIsLogged) {
    engine::LogCapture capture;
    host->Invoke("Nope", 0.1f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Nope"));
    // Without a name the question covers any pending call, so the failed request must have queued
    // nothing.
    EXPECT_FALSE(host->IsInvoking());
}

}  // namespace
