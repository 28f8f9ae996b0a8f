/*
 * Checks how AnimatorEvent keeps handlers per event type and calls them when OnEvent raises that
 * type. Each test has its own AnimatorEvent, registers lambdas that write to captured locals,
 * raises events and reads the locals back. Expected errors are looked up in a LogCapture made
 * before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "match/sim/actors/AnimatorEvent.h"

using Zelt::Mechanism::AnimatorEvent;
using Type = AnimatorEvent::Type;

namespace {

bool Logged(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& line : log.lines())
        if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) return true;
    return false;
}

TEST(AnimatorEvent, EachTypeReachesItsHandlersInOrder) {
    AnimatorEvent events;
    std::vector<int> calls;
    for (int t = 0; t < static_cast<int>(Type::Max); ++t) {
        events.Register(static_cast<Type>(t), [&calls, t] { calls.push_back(t); });
        // The offset of 100 tells the two handlers apart: type 3 must give 3, then 103.
        events.Register(static_cast<Type>(t), [&calls, t] { calls.push_back(100 + t); });
    }
    for (int t = 0; t < static_cast<int>(Type::Max); ++t) {
        calls.clear();
        events.OnEvent(static_cast<Type>(t));
        EXPECT_EQ(calls, (std::vector<int>{t, 100 + t}));
    }
}

TEST(AnimatorEvent, OutOfRangeAndUnhandledTypesAreLogged) {
    AnimatorEvent events;
    engine::LogCapture log;
    int calls = 0;
    events.Register(Type::Max, [&calls] { ++calls; });
    EXPECT_TRUE(Logged(log, "[Ani.Event] (Max) event register failed!"));
    events.OnEvent(Type::StealBase);
    EXPECT_TRUE(Logged(log, "[Ani.Event] (StealBase) event action failed!"));
    events.OnEvent(Type::Max);
    // The refused registration left nothing behind, so raising Max ran no handler.
    EXPECT_EQ(calls, 0);
}

TEST(AnimatorEvent, RemovingEmptiesOneTypeOrAll) {
    AnimatorEvent events;
    int hits = 0;
    events.Register(Type::Hit, [&hits] { ++hits; });
    events.Register(Type::Throw, [&hits] { ++hits; });
    events.Remove(Type::Hit);
    engine::LogCapture log;
    events.OnEvent(Type::Hit);
    events.OnEvent(Type::Throw);
    EXPECT_EQ(hits, 1);
    events.Remove();
    events.OnEvent(Type::Throw);
    EXPECT_EQ(hits, 1);
}

TEST(AnimatorEvent, AHandlerMayRegisterAnotherDuringTheCall) {
    AnimatorEvent events;
    int later = 0;
    // The outer handler adds to the very list being called. The addition must wait for the next
    // event: the second event runs the first addition and makes another, which waits in turn, so
    // later is 1 and not 2.
    events.Register(Type::AttachBall2Hand,
                    [&] { events.Register(Type::AttachBall2Hand, [&later] { ++later; }); });
    events.OnEvent(Type::AttachBall2Hand);
    EXPECT_EQ(later, 0);
    events.OnEvent(Type::AttachBall2Hand);
    EXPECT_EQ(later, 1);
}

}  // namespace
