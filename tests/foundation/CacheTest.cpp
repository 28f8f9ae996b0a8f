/*
 * Checks the generic keyed cache and the queue that plays events one at a time. EventCache starts
 * the next waiting event in Update, holds it as current, and frees the slot when the event calls
 * back or is broken off, so finishing and calling Update have to alternate for the queue to
 * advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "foundation/Cache.h"
#include "foundation/EventCache.h"

namespace {

TEST(Cache, MissGivesEmptyValueAndAddsNothing) {
    Cache<int, std::shared_ptr<std::string>> refs(4);
    EXPECT_EQ(refs.Find(1), nullptr);
    Cache<std::string, int> numbers;
    EXPECT_EQ(numbers.Find("x"), 0);
    // A lookup must not insert the missing key, as a map's index operator would.
    EXPECT_EQ(numbers.Count(), 0);
}

TEST(Cache, AddReplacesRemoveReportsClearEmpties) {
    Cache<int, int> cache;
    cache.Add(1, 10);
    cache.Add(1, 20);
    EXPECT_EQ(cache.Find(1), 20);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_TRUE(cache.Remove(1));
    EXPECT_FALSE(cache.Remove(1));
    cache.Add(2, 1);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
}

// An event that finishes when told to, or at once when instant.
class TestEvent : public IEvent {
  public:
    explicit TestEvent(bool instant = false) : instant_(instant) {}
    bool Active(dgEventFinish onFinish) override {
        ++actives;
        finish = std::move(onFinish);
        // The callback is stored before it is called, and here it runs while the queue is still
        // inside Active.
        if (instant_) finish(this);
        return true;
    }
    void Break() override { ++breaks; }
    // Uses the callback stored by Active, so the event must have been started first.
    void Finish() { finish(this); }
    int actives = 0, breaks = 0;
    dgEventFinish finish;

  private:
    bool instant_;
};

TEST(EventCache, PlaysEventsOneAfterAnother) {
    EventCache events(4);
    auto first = std::make_shared<TestEvent>();
    auto second = std::make_shared<TestEvent>();
    events.Add(first);
    events.Add(nullptr);
    events.Add(second);
    // The null is not queued.
    EXPECT_EQ(events.count(), 2);
    events.Update();
    // A second Update must not start another event while one is playing.
    events.Update();
    EXPECT_EQ(events.current(), first.get());
    EXPECT_EQ(second->actives, 0);
    first->Finish();
    events.Update();
    EXPECT_EQ(events.current(), second.get());
    // The count covers waiting events, not the one now playing.
    EXPECT_EQ(events.count(), 0);
}

TEST(EventCache, InstantEventFreesSlotAtOnce) {
    EventCache events;
    events.Add(std::make_shared<TestEvent>(true));
    events.Update();
    // The event finished during its own start, so Update must not leave it as current afterwards.
    EXPECT_EQ(events.current(), nullptr);
}

TEST(EventCache, StaleFinishIsLoggedAndStillClears) {
    EventCache events;
    auto playing = std::make_shared<TestEvent>();
    TestEvent stale;
    events.Add(playing);
    events.Update();
    engine::LogCapture log;
    events.OnFinish(&stale);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[EVENT.CACHE] event finish error!"));
    // A finish from the wrong event is logged as an error, yet it still frees the slot of the one
    // playing.
    EXPECT_EQ(events.current(), nullptr);
}

TEST(EventCache, BreakStopsPlayingAndOptionallyEmptiesQueue) {
    EventCache events;
    auto playing = std::make_shared<TestEvent>();
    events.Add(playing);
    events.Add(std::make_shared<TestEvent>());
    events.Update();
    // False stops the current event and keeps the one waiting; true, used below, drops the waiting
    // ones too.
    events.Break(false);
    EXPECT_EQ(playing->breaks, 1);
    EXPECT_EQ(events.current(), nullptr);
    EXPECT_EQ(events.count(), 1);
    events.Update();
    events.Break(true);
    EXPECT_EQ(events.count(), 0);
    events.Add(std::make_shared<TestEvent>());
    events.Clear();
    EXPECT_EQ(events.count(), 0);
}

}  // namespace
