/*
 * Checks a one-shot timer and a daily one against a clock that the tests move by hand. Neither
 * fires by itself: time is advanced first, and the next call to Action or OnUpdate notices the
 * expiry. The daily timer is a single shared instance, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/DeviceClock.h"
#include "engine/TimeSpan.h"
#include "foundation/ActionTimer.h"
#include "foundation/ConditionTimer.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// The device clock stands still unless a test moves it.
class ClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::DeviceClock::SetSource([this] { return now; });
        ConditionTimer::Inst().Initialize();
    }
    void TearDown() override {
        ConditionTimer::Inst().Initialize();
        // The source captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        engine::DeviceClock::SetSource(nullptr);
    }
    void Advance(int64_t seconds) { now = now + TimeSpan::FromSeconds(seconds); }

    DateTime now{DateTime::UnixEpochTicks + TimeSpan::FromSeconds(1'700'000'000).ticks};
};

using ActionTimerTest = ClockTest;
using ConditionTimerTest = ClockTest;

// The expiry is inclusive: nothing happens at 4 seconds, and at exactly 5 the call fires. Firing
// also empties the timer, so a call 100 seconds later does nothing.
TEST_F(ActionTimerTest, FiresInTheFirstCallAtItsExpiryAndThenClearsItself) {
    int fired = 0;
    ActionTimer timer(5, [&] { ++fired; });
    EXPECT_TRUE(timer.isStart);
    EXPECT_FALSE(timer.isExpire());
    Advance(4);
    timer.Action();
    EXPECT_EQ(fired, 0);
    Advance(1);
    EXPECT_TRUE(timer.isExpire());
    timer.Action();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.isStart);
    EXPECT_EQ(timer.timeSec, 0);
    EXPECT_FALSE(timer.action);
    EXPECT_FALSE(timer.isExpire());
    Advance(100);
    timer.Action();
    EXPECT_EQ(fired, 1);
}

TEST_F(ActionTimerTest, ZeroSecondsNeverFiresAndExpireDisarmsWithoutFiring) {
    int fired = 0;
    ActionTimer idle(0, [&] { ++fired; });
    Advance(10);
    EXPECT_FALSE(idle.isExpire());
    idle.Action();
    ActionTimer armed(5, [&] { ++fired; });
    armed.Expire();
    Advance(10);
    armed.Action();
    EXPECT_EQ(fired, 0);
}

TEST_F(ActionTimerTest, TheActionMayArmTheTimerAgain) {
    int fired = 0;
    ActionTimer timer(5, nullptr);
    // The callback arms the same timer while Action is still running, so Action must not clear the
    // timer after the callback returns, or the second run would be lost.
    timer.Refresh(5, [&] {
        ++fired;
        timer.Refresh(5, [&] { ++fired; });
    });
    Advance(5);
    timer.Action();
    EXPECT_TRUE(timer.isStart);
    Advance(5);
    timer.Action();
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(timer.isStart);
}

TEST_F(ConditionTimerTest, ActionsRunOnceAfterTheStartAndThenDaily) {
    ConditionTimer& timers = ConditionTimer::Inst();
    std::vector<int> runs;
    timers.AddAction({ConditionTimer::Type::MyClub_Player, [&] { runs.push_back(1); }});
    timers.AddAction({ConditionTimer::Type::MyClub_Player, nullptr});  // skipped
    timers.AddAction({ConditionTimer::Type::Max, [&] { runs.push_back(2); }});
    // This first start decides the delay; the start with 5 is ignored, so nothing has run at 59
    // seconds and both actions run at 60.
    timers.OnStart(60);
    timers.OnStart(5);  // a timer exists already
    Advance(59);
    timers.OnUpdate();
    EXPECT_TRUE(runs.empty());
    Advance(1);
    timers.OnUpdate();
    timers.OnUpdate();
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
    // The next run is due 86,400 seconds after the first: one second short gives nothing.
    Advance(86'399);
    timers.OnUpdate();
    EXPECT_EQ(runs.size(), 2u);
    Advance(1);
    timers.OnUpdate();
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 1, 2}));
    // Removing a type leaves the daily timer running for the other actions, so the next day adds
    // just a 2.
    timers.RemoveAction(ConditionTimer::Type::MyClub_Player);
    Advance(86'400);
    timers.OnUpdate();
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 1, 2, 2}));
}

TEST_F(ConditionTimerTest, DestroyStopsTheTimerAndANewStartArmsAgain) {
    ConditionTimer& timers = ConditionTimer::Inst();
    int runs = 0;
    timers.AddAction({ConditionTimer::Type::MyClub_Player, [&] { ++runs; }});
    timers.OnStart(5);
    timers.Destroy();
    Advance(10);
    timers.OnUpdate();
    EXPECT_EQ(runs, 0);
    timers.Initialize();
    timers.AddAction({ConditionTimer::Type::MyClub_Player, [&] { ++runs; }});
    timers.OnStart(5);
    Advance(5);
    timers.OnUpdate();
    // A count of 1, not 2, shows that the action added before Destroy is gone as well as its
    // timer.
    EXPECT_EQ(runs, 1);
}

}  // namespace
