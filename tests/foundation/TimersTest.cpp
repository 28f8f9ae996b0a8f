/*
 * Checks ExpireTimer, which measures an end date against the device clock, and InactiveTimer, a
 * component that hides its object after a delay. The first fixture installs a clock source that
 * returns its own field, so time moves only when a test changes it. The second runs in the test
 * world, where countdowns advance with the frames that a test steps.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "engine/DeviceClock.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/TimeSpan.h"
#include "foundation/ExpireTimer.h"
#include "foundation/InactiveTimer.h"
#include "tests/support/World.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// The device clock stands still at a chosen moment unless a test moves it.
class ExpireTimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::DeviceClock::SetSource([this] { return now; });
    }
    // The installed source captures this fixture, so it has to be taken out before the fixture is
    // destroyed.
    void TearDown() override { engine::DeviceClock::SetSource(nullptr); }
    void Advance(int64_t seconds) { now = now + TimeSpan::FromSeconds(seconds); }

    DateTime now{DateTime::UnixEpochTicks + TimeSpan::FromSeconds(1'700'000'000).ticks};
};

TEST_F(ExpireTimerTest, UnsetTimerIsExpired) {
    ExpireTimer timer;
    EXPECT_TRUE(timer.isExpire());
    EXPECT_EQ(timer.endDate(), DateTime::MinValue());
}

TEST_F(ExpireTimerTest, RemainingTimeComponentsFollowTheClock) {
    ExpireTimer timer;
    timer.Active(3600);
    // One tick less than an hour gives 0:59:59 and a fraction, so the components are cut off, not
    // rounded.
    now.ticks += 1;  // a moment later
    EXPECT_EQ(timer.hours(), 0);
    EXPECT_EQ(timer.minutes(), 59);
    EXPECT_EQ(timer.seconds(), 59);
    EXPECT_LT(timer.totalSeconds(), 3600.0);
    EXPECT_GT(timer.totalSeconds(), 3599.0);
    EXPECT_FALSE(timer.isExpire());

    struct Case {
        int hours, minutes, seconds;
        int days, h, m, s;
    };
    // The parts are added up first and then split again: 90 minutes less 30 seconds are 5370
    // seconds, or 1:29:30. A negative rest carries its sign into each nonzero part, so -61 seconds
    // read as -1 minute and -1 second.
    const Case cases[] = {
        {27, 20, 0, 1, 3, 20, 0},
        {0, 0, 59, 0, 0, 0, 59},
        {0, 90, -30, 0, 1, 29, 30},
        {0, 0, -61, 0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        timer.Active(c.hours, c.minutes, c.seconds);
        EXPECT_EQ(timer.days(), c.days);
        EXPECT_EQ(timer.hours(), c.h);
        EXPECT_EQ(timer.minutes(), c.m);
        EXPECT_EQ(timer.seconds(), c.s);
    }
}

TEST_F(ExpireTimerTest, AfterExpiryNoComponentIsPositive) {
    ExpireTimer timer;
    timer.Active(90061);  // 1 day 1 hour 1 minute 1 second
    // Twice the duration leaves minus 90061 seconds, which has a nonzero day, hour, minute and
    // second part, so a wrong sign in one of them would show.
    Advance(2 * 90061);
    EXPECT_TRUE(timer.isExpire());
    EXPECT_LE(timer.days(), 0);
    EXPECT_LE(timer.hours(), 0);
    EXPECT_LE(timer.minutes(), 0);
    EXPECT_LE(timer.seconds(), 0);
    EXPECT_LT(timer.remainTime().ticks, 0);
}

TEST_F(ExpireTimerTest, ExpiresExactlyAtItsEnd) {
    ExpireTimer timer;
    timer.Active(10);
    Advance(9);
    EXPECT_FALSE(timer.isExpire());
    // The end itself counts as expired: no time left is enough, and it need not be passed.
    Advance(1);
    EXPECT_TRUE(timer.isExpire());
}

TEST_F(ExpireTimerTest, FloatSentinelsAndSinglePrecisionTicks) {
    ExpireTimer timer;
    // FLT_MAX and its negative select the last and the first date of the calendar instead of being
    // converted to ticks.
    timer.Active(FLT_MAX);
    EXPECT_EQ(timer.endDate(), DateTime::MaxValue());
    Advance(100LL * 365 * 86400);
    EXPECT_FALSE(timer.isExpire());
    timer.Active(-FLT_MAX);
    EXPECT_EQ(timer.endDate(), DateTime::MinValue());
    // At ten million ticks per second, 1.5 seconds are 15,000,000 ticks.
    timer.Active(1.5f);
    EXPECT_EQ(timer.remainTime().ticks, 15'000'000);
    timer.Active(1e30f);  // too long for the calendar: never expires
    EXPECT_EQ(timer.endDate(), DateTime::MaxValue());
    // Adding the smallest span to the clock would land before the first date, and the timer must
    // still come out as expired.
    timer.Active(TimeSpan::MinValue());
    EXPECT_TRUE(timer.isExpire());
}

TEST_F(ExpireTimerTest, ActiveAtAMoment) {
    ExpireTimer timer;
    DateTime end = now + TimeSpan::FromSeconds(120);
    timer.Active(end);
    EXPECT_EQ(timer.endDate(), end);
    EXPECT_EQ(timer.minutes(), 2);
}

TEST_F(ExpireTimerTest, TheClockSetForwardEndsATimerSoonerOnBothReadings) {
    ExpireTimer timer;
    timer.Active(2.0f);
    const DateTime start = now;
    // This shifts the device clock on top of the installed source; the field now does not change.
    // One and a half of the two seconds are used up here, and the next half second reaches the
    // end.
    engine::DeviceClock::Advance(TimeSpan{TimeSpan::TicksPerSecond * 3 / 2});
    EXPECT_FALSE(timer.isExpire());
    engine::DeviceClock::Advance(TimeSpan{TimeSpan::TicksPerSecond / 2});
    // The readings are kept in locals because the shift is taken back before they are checked.
    // With the clock at its start again the timer counts as running, so expiry is worked out on
    // each call and not remembered.
    const bool expired = timer.isExpire();
    const TimeSpan local = engine::DeviceClock::Now() - start, utc = engine::DeviceClock::UtcNow() - start;
    engine::DeviceClock::Advance(TimeSpan::FromSeconds(-2));
    EXPECT_TRUE(expired);
    EXPECT_EQ(local, TimeSpan::FromSeconds(2));
    EXPECT_EQ(utc, TimeSpan::FromSeconds(2));
    EXPECT_EQ(engine::DeviceClock::Now(), start);
    EXPECT_FALSE(timer.isExpire());
}

class InactiveTimerTest : public testsupport::WorldTest {};

TEST_F(InactiveTimerTest, HidesAfterTheMinimumDelayAndCallsBackOnce) {
    engine::GameObject* go = engine::GameObject::Create("popup");
    int calls = 0;
    ASSERT_TRUE(InactiveTimer::Active(
        go, 0.0f, [&] { ++calls; }, false));
    // A requested delay of 0 is stored as 0.001 seconds, so two frames are enough to run it out.
    EXPECT_FLOAT_EQ(go->GetComponent<InactiveTimer>()->seconds, 0.001f);
    Frames(2);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(calls, 1);
    go->SetActive(true);  // a new countdown, with no callback
    Frames(2);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(calls, 1);
}

TEST_F(InactiveTimerTest, BreakHidesAtOnceAndTheLaterCallDoesNotCallBackAgain) {
    engine::GameObject* go = engine::GameObject::Create("effect");
    // Without a timer on the object there is nothing to break, and the answer is false.
    EXPECT_FALSE(InactiveTimer::Break(go));
    int calls = 0;
    InactiveTimer::Active(
        go, 0.5f, [&] { ++calls; }, true);
    EXPECT_TRUE(InactiveTimer::Break(go));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(calls, 1);
    // The 0.5 seconds given to Active are over by now, so a countdown that survived Break would
    // raise the count to 2.
    Seconds(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(InactiveTimerTest, SetTimeSchedulesNothingUntilEnabled) {
    engine::GameObject* go = engine::GameObject::Create("later");
    InactiveTimer::SetTime(go, 0.25f);
    Seconds(0.5);
    EXPECT_TRUE(go->activeSelf());
    // Switching the object off and on enables the component again, and that starts the countdown
    // with the stored 0.25 seconds.
    go->SetActive(false);
    go->SetActive(true);
    Seconds(0.5);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(InactiveTimerTest, NoObjectIsReported) {
    engine::LogCapture log;
    // A null object gives false and a log line.
    EXPECT_FALSE(InactiveTimer::Active(nullptr, 1.0f, nullptr, false));
    EXPECT_TRUE(log.Contains("[InactiveTimer] component add failed!!"));
}

}  // namespace
