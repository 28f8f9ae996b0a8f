/*
 * Drives a statically reached queue of keyed, delayed callbacks against a clock that a
 * DefenseManager holds. The base fixture makes its own manager the clock owner, Schedule queues a
 * callback that appends its key to fired, and PassAt sets the clock and runs one Update, so fired
 * shows what ran and in which order. The table suites build on that fixture: one checks firing
 * order, one compares asking by Key with asking by name, and one checks that a call brought due
 * sooner is not missed. Queue state is static and outlives a test, so it has to be emptied and
 * given its owner before each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/fielding/coordinator/DefenseManager.h"
#include "match/sim/core/DInvokeManager.h"

using namespace Zelt::Mechanism;

namespace {

// Scheduled callbacks capture the fixture, so none may stay queued after it is gone. SetUp starts
// from an empty queue whatever ran before, and TearDown empties it again.
class DInvokeManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DInvokeManager::Reset();
        DInvokeManager::SetManager(&manager);
    }
    void TearDown() override {
        // The waiting callbacks point at this fixture and the queue at its manager. Both links are
        // cut here, before the members are destroyed.
        DInvokeManager::Reset();
        DInvokeManager::SetManager(nullptr);
    }

  public:
    // Schedules a call that records its name when it fires.
    void Schedule(const std::string& key, float delay) {
        // The key is captured by value because the callback runs in a later pass, when the
        // caller's string may be gone.
        DInvokeManager::Invoke(
            key, [this, key] { fired.push_back(key); }, delay);
    }
    // The time is absolute, not a step: PassAt(1) followed by PassAt(2) moves the clock by one
    // second. The clock must be set first, since Update decides from it which calls are due.
    void PassAt(float time) {
        manager.SetCurTime(time);
        DInvokeManager::Update();
    }

  public:
    // Public because the lambdas in the case tables are not members and reach the fixture through
    // a reference, for example with &f.manager.
    DefenseManager manager;
    std::vector<std::string> fired;
};

// The delay counts from the clock's value when Schedule runs, so it is not itself a due time.
struct Scheduled {
    std::string key;
    float delay;
};

// One row schedules its calls in the listed order and then makes a single pass. The name becomes
// part of the test's name, so it has to be unique in the table and made of letters, digits or
// underscores.
struct OrderCase {
    const char* name;
    std::vector<Scheduled> calls;
    float passTime;
    std::vector<std::string> expected;
};

class DInvokeOrderTest : public DInvokeManagerTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DInvokeOrderTest, FiresDueCallsInSchedulingOrder) {
    for (const Scheduled& call : GetParam().calls) Schedule(call.key, call.delay);
    PassAt(GetParam().passTime);
    EXPECT_EQ(fired, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DInvokeOrderTest,
    ::testing::Values(
        OrderCase{"LaterDueFirstStillFiresFirst", {{"late", 0.5f}, {"early", 0.1f}}, 1.0f, {"late", "early"}},
        OrderCase{"NotYetDueWaits", {{"a", 0.5f}, {"b", 2.0f}, {"c", 0.2f}}, 1.0f, {"a", "c"}},
        OrderCase{"DueExactlyAtTargetFires", {{"a", 1.0f}}, 1.0f, {"a"}},
        OrderCase{"NegativeDelayIsDue", {{"a", -3.0f}}, 0.0f, {"a"}},
        OrderCase{"SameKeyBothFire", {{"k", 0.3f}, {"k", 0.1f}}, 1.0f, {"k", "k"}},
        OrderCase{"NothingDue", {{"a", 5.0f}}, 1.0f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DInvokeManagerTest, EachCallFiresOnce) {
    Schedule("a", 0.1f);
    PassAt(1.0f);
    // The call's due time has long passed here as well, so only its having left the queue keeps it
    // from firing again.
    PassAt(2.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
}

TEST_F(DInvokeManagerTest, RemoveInvokeCancelsEveryWaitingCallOfTheKey) {
    Schedule("k", 0.5f);
    Schedule("k", 1.5f);
    Schedule("other", 0.5f);
    EXPECT_TRUE(DInvokeManager::IsInvoking("k"));
    DInvokeManager::RemoveInvoke("k");
    EXPECT_FALSE(DInvokeManager::IsInvoking("k"));
    // A pass at 5 lies beyond all three due times, so a cancelled call that was still queued would
    // show up in fired.
    PassAt(5.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"other"});
}

TEST_F(DInvokeManagerTest, IsInvokingEndsWhenEveryCallOfTheKeyFired) {
    Schedule("k", 0.5f);
    Schedule("k", 1.5f);
    PassAt(1.0f);
    // The call due at 0.5 has fired but the one due at 1.5 has not, and a single waiting call is
    // enough for the key to count.
    EXPECT_TRUE(DInvokeManager::IsInvoking("k"));
    PassAt(2.0f);
    EXPECT_FALSE(DInvokeManager::IsInvoking("k"));
    EXPECT_FALSE(DInvokeManager::IsInvoking("never"));
}

TEST_F(DInvokeManagerTest, PendingKeysListTheWaitingCallsInScheduleOrder) {
    Schedule("b", 1.5f);
    Schedule("a", 0.5f);
    Schedule("c", 0.7f);
    DInvokeManager::RemoveInvoke("c");
    // "b" comes first although it is due a second later than "a": the list follows scheduling, not
    // due time. Taking "c" out leaves the order of the others as it was.
    EXPECT_EQ(DInvokeManager::PendingKeys(), (std::vector<std::string>{"b", "a"}));
    PassAt(1.0f);
    EXPECT_EQ(DInvokeManager::PendingKeys(), std::vector<std::string>{"b"});
    PassAt(2.0f);
    EXPECT_TRUE(DInvokeManager::PendingKeys().empty());
}

// What a headless wait ends its long frame before: the first waiting call by due time, whatever
// the order they were scheduled in; cancelled and fired calls and a queue without a clock count not.
TEST_F(DInvokeManagerTest, TheNextDueCallIsTheEarliestOfThoseWaiting) {
    // An empty queue gives no value rather than zero, because zero would read as a call due right
    // now.
    EXPECT_EQ(DInvokeManager::SecondsToNextDue(), std::nullopt);
    manager.SetCurTime(1.0f);
    Schedule("late", 2.0f);
    Schedule("early", 0.5f);
    Schedule("cancelled", 0.25f);
    DInvokeManager::RemoveInvoke("cancelled");
    // The clock stands at 1.0 and "early" is due at 1.5, which leaves 0.5. The cancelled call
    // would have given 0.25. The fallback of -1 makes a missing value fail the comparison instead
    // of throwing.
    EXPECT_FLOAT_EQ(DInvokeManager::SecondsToNextDue().value_or(-1.0f), 0.5f);
    PassAt(1.5f);
    // "early" fired at 1.5, so "late", due at 1.0 + 2.0 = 3.0, is now next with 1.5 left.
    EXPECT_FLOAT_EQ(DInvokeManager::SecondsToNextDue().value_or(-1.0f), 1.5f);
    // "late" is still queued here, but without a clock no remaining time can be worked out. Giving
    // the manager back lets it fire at 3.0.
    DInvokeManager::SetManager(nullptr);
    EXPECT_EQ(DInvokeManager::SecondsToNextDue(), std::nullopt);
    DInvokeManager::SetManager(&manager);
    PassAt(3.0f);
    EXPECT_EQ(DInvokeManager::SecondsToNextDue(), std::nullopt);
    Schedule("cancelled", 1.0f);
    Schedule("cancelled", 2.0f);
    DInvokeManager::RemoveInvoke("cancelled");
    EXPECT_EQ(DInvokeManager::SecondsToNextDue(), std::nullopt);
    Schedule("emptied", 1.0f);
    DInvokeManager::Reset();
    EXPECT_EQ(DInvokeManager::SecondsToNextDue(), std::nullopt);
    Schedule("after", 0.5f);
    EXPECT_FLOAT_EQ(DInvokeManager::SecondsToNextDue().value_or(-1.0f), 0.5f);
}

TEST_F(DInvokeManagerTest, ZeroDelayOutsideAPassFiresOnTheNextPass) {
    // Even with no delay the callback goes through the queue. It does not run inside the
    // scheduling call, so callers can rely on nothing happening until the next Update.
    Schedule("a", 0.0f);
    EXPECT_TRUE(fired.empty());
    PassAt(0.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
}

TEST_F(DInvokeManagerTest, CallScheduledByACallbackFiresInTheSamePass) {
    DInvokeManager::Invoke(
        "outer",
        [this] {
            fired.push_back("outer");
            Schedule("inner", 0.0f);
            Schedule("later", 1.0f);
        },
        0.0f);
    PassAt(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner"}));
    PassAt(1.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner", "later"}));
}

TEST_F(DInvokeManagerTest, ClockResetByACallbackAppliesToTheRestOfThePass) {
    // The callback restarts the play clock, as the catch set-up does at contact.
    DInvokeManager::Invoke(
        "restart",
        [this] {
            fired.push_back("restart");
            manager.SetCurTime(0.0f);
        },
        1.0f);
    Schedule("due-before-restart", 2.0f);
    Schedule("due-at-zero", -1.0f);
    // "restart" sets the clock back to 0 in the middle of the pass, and the entries after it are
    // measured against that new time. The call due at 2.0 therefore waits, though it was due at
    // the 3.0 the pass began with, while the one due at -1.0 fires.
    PassAt(3.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"restart", "due-at-zero"}));
    EXPECT_TRUE(DInvokeManager::IsInvoking("due-before-restart"));
    PassAt(2.0f);
    EXPECT_EQ(fired.back(), "due-before-restart");
}

TEST_F(DInvokeManagerTest, EmptyingTheQueueEndsThePass) {
    DInvokeManager::Invoke(
        "reset",
        [this] {
            fired.push_back("reset");
            // Emptying the queue stops the running pass, so "after-reset" waits for the next
            // Update although it is due at once. Without the Reset, a zero-delay call added by a
            // callback would fire in the same pass.
            DInvokeManager::Reset();
            Schedule("after-reset", 0.0f);
        },
        0.0f);
    Schedule("dropped", 0.0f);
    PassAt(1.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"reset"});
    EXPECT_FALSE(DInvokeManager::IsInvoking("dropped"));
    PassAt(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"reset", "after-reset"}));
}

TEST_F(DInvokeManagerTest, ManyCallsScheduledFromCallbacksAllFire) {
    // Appends during the pass grow the list under the walk; every entry must still fire once.
    int count = 0;
    // The lambda holds count and itself by reference, so both have to live until the pass is over.
    std::function<void()> chain = [&] {
        // Runs 1 to 99 each queue one more call and run 100 queues none, which gives exactly 100.
        // The zero delay keeps the whole chain inside one pass.
        if (++count < 100) DInvokeManager::Invoke("chain", chain, 0.0f);
    };
    DInvokeManager::Invoke("chain", chain, 0.0f);
    PassAt(0.0f);
    EXPECT_EQ(count, 100);
}

TEST_F(DInvokeManagerTest, TargetTimeCountsFromTheClockWhenScheduled) {
    manager.SetCurTime(2.0f);
    Schedule("a", 1.0f);
    // The due time is 2.0 + 1.0 = 3.0, so 2.9 is just too early. Counted from zero, the call would
    // already have fired here.
    PassAt(2.9f);
    EXPECT_TRUE(fired.empty());
    PassAt(3.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
}

TEST_F(DInvokeManagerTest, NothingWithoutAClockOwner) {
    DInvokeManager::SetManager(nullptr);
    // With no owner there is no clock to count the delay from, and the call is dropped rather than
    // kept for later.
    Schedule("dropped", 0.0f);
    EXPECT_FALSE(DInvokeManager::IsInvoking("dropped"));
    DInvokeManager::SetManager(&manager);
    Schedule("kept", 0.0f);
    DInvokeManager::SetManager(nullptr);
    // A call queued while there was an owner survives the owner's absence. Update does nothing in
    // the meantime, and the call fires once the clock is back.
    DInvokeManager::Update();
    EXPECT_TRUE(fired.empty());
    DInvokeManager::SetManager(&manager);
    PassAt(0.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"kept"});
}

// A coordinator that goes leaves no call of its fielders behind for the next one's clock.
TEST_F(DInvokeManagerTest, ReleasingTheCoordinatorDropsItsCalls) {
    DefenseManager other;
    DInvokeManager::SetManager(&manager);
    Schedule("a", 10);
    // This manager was never the clock owner, so releasing it must leave the queue as it is.
    DInvokeManager::ReleaseManager(&other);
    EXPECT_EQ(DInvokeManager::PendingKeys(), std::vector<std::string>{"a"});
    DInvokeManager::ReleaseManager(&manager);
    EXPECT_TRUE(DInvokeManager::PendingKeys().empty());
    // Making the same manager owner again and passing well beyond 10 shows that the call was
    // dropped. After SetManager(nullptr) alone it would still have been waiting.
    DInvokeManager::SetManager(&manager);
    PassAt(20);
    EXPECT_TRUE(fired.empty());
}

// The queue keeps its entries' room across plays: what a play queues after an emptying is its own,
// and an emptied call lets go of what its callback held.
TEST_F(DInvokeManagerTest, CallsQueuedAfterAnEmptyingAreOnlyThatPlaysOwn) {
    auto held = std::make_shared<int>(0);
    DInvokeManager::Invoke(
        "a-key-longer-than-a-short-string", [held] {}, 5);
    Schedule("old-second", 5);
    Schedule("old-third", 5);
    DInvokeManager::Reset();
    // The callback held a second reference. A count of 1 means that its capture was destroyed by
    // the Reset itself, not later when the entry's room is used again.
    EXPECT_EQ(held.use_count(), 1);
    Schedule("new", 1);
    EXPECT_EQ(DInvokeManager::PendingKeys(), std::vector<std::string>{"new"});
    EXPECT_FALSE(DInvokeManager::IsInvoking("old-second"));
    EXPECT_EQ(DInvokeManager::SecondsToNextDue(), std::optional<float>(1.0f));
    // The pass lies beyond the old due times of 5, so any entry left from before the Reset would
    // fire beside "new".
    PassAt(10);
    EXPECT_EQ(fired, std::vector<std::string>{"new"});
}

// Asking by a Key must answer as asking by name does, whatever fired, was cancelled or emptied, from
// inside a callback too, and on whichever queue is in use.
struct KeyCase {
    const char* name;
    // The Key passed in has already been asked once, before anything was scheduled, so an answer
    // kept from that time would show up as wrong.
    std::function<void(DInvokeManagerTest&, DInvokeManager::Key&)> run;
    // The answer expected once run has returned, from the Key and from the name alike.
    bool waitsAfter;
};

class DInvokeKeyTest : public DInvokeManagerTest, public ::testing::WithParamInterface<KeyCase> {};

// The name is fixed, so the Key given here must have been made for "k". A mismatch is reported but
// does not stop the test, and the Key's answer is returned for the caller to check.
bool AskBoth(DInvokeManager::Key& key) {
    const bool byKey = DInvokeManager::IsInvoking(key);
    EXPECT_EQ(byKey, DInvokeManager::IsInvoking("k"));
    return byKey;
}

TEST_P(DInvokeKeyTest, AnswersAsAskingByName) {
    DInvokeManager::Key key("k");
    EXPECT_FALSE(AskBoth(key));
    GetParam().run(*this, key);
    EXPECT_EQ(AskBoth(key), GetParam().waitsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DInvokeKeyTest,
    ::testing::Values(KeyCase{"Scheduled",
                              [](DInvokeManagerTest& f, DInvokeManager::Key&) { f.Schedule("k", 1); }, true},
                      KeyCase{"OneOfTwoFired",
                              [](DInvokeManagerTest& f, DInvokeManager::Key& key) {
                                  f.Schedule("k", 0.5f);
                                  f.Schedule("k", 1.5f);
                                  f.PassAt(1);
                                  // The call due at 0.5 has fired and the one due at 1.5 still
                                  // waits. The pass at 2 takes the last one.
                                  EXPECT_TRUE(AskBoth(key));
                                  f.PassAt(2);
                              },
                              false},
                      KeyCase{"CancelledBesideAnotherKey",
                              [](DInvokeManagerTest& f, DInvokeManager::Key&) {
                                  f.Schedule("k", 1);
                                  f.Schedule("other", 1);
                                  f.Schedule("k", 2);
                                  DInvokeManager::RemoveInvoke("k");
                              },
                              false},
                      KeyCase{"ScheduledAgainAfterACancel",
                              [](DInvokeManagerTest& f, DInvokeManager::Key&) {
                                  f.Schedule("k", 1);
                                  DInvokeManager::RemoveInvoke("k");
                                  // The second cancel finds nothing waiting. It must not upset the
                                  // answer for the call scheduled after it.
                                  DInvokeManager::RemoveInvoke("k");
                                  f.Schedule("k", 1);
                              },
                              true},
                      KeyCase{"AskedByItsOwnCallbackWhileItFires",
                              [](DInvokeManagerTest& f, DInvokeManager::Key& key) {
                                  // A call has stopped waiting by the time its own callback runs,
                                  // so both ways of asking say no from inside it.
                                  DInvokeManager::Invoke(
                                      "k", [&key] { EXPECT_FALSE(AskBoth(key)); }, 0);
                                  f.PassAt(1);
                              },
                              false},
                      KeyCase{"AskedByItsCallbackWithASecondCallWaiting",
                              [](DInvokeManagerTest& f, DInvokeManager::Key& key) {
                                  // The firing call no longer counts, but the second one, due at
                                  // 5, does.
                                  DInvokeManager::Invoke(
                                      "k", [&key] { EXPECT_TRUE(AskBoth(key)); }, 0);
                                  f.Schedule("k", 5);
                                  f.PassAt(1);
                              },
                              true},
                      KeyCase{"ItsCallbackSchedulesTheKeyAgain",
                              [](DInvokeManagerTest& f, DInvokeManager::Key&) {
                                  DInvokeManager::Invoke(
                                      "k", [&f] { f.Schedule("k", 5); }, 0);
                                  // The callback runs at 1 and queues the key again for 1 + 5 = 6,
                                  // beyond this pass, so the key is waiting afterwards.
                                  f.PassAt(1);
                              },
                              true},
                      KeyCase{"ItsCallbackCancelsTheKeysOtherCall",
                              [](DInvokeManagerTest& f, DInvokeManager::Key&) {
                                  // The cancel comes from inside the key's own firing call and has
                                  // to take out the second call without disturbing the pass that
                                  // is running.
                                  DInvokeManager::Invoke(
                                      "k", [] { DInvokeManager::RemoveInvoke("k"); }, 0);
                                  f.Schedule("k", 5);
                                  f.PassAt(1);
                              },
                              false},
                      KeyCase{"ACallbackEmptiesTheQueueThenSchedulesTheKey",
                              [](DInvokeManagerTest& f, DInvokeManager::Key& key) {
                                  f.Schedule("k", 5);
                                  DInvokeManager::Invoke(
                                      "other",
                                      [&f, &key] {
                                          // The Reset ends the pass, so the zero-delay "k" queued
                                          // after it is still waiting when run returns.
                                          DInvokeManager::Reset();
                                          EXPECT_FALSE(AskBoth(key));
                                          f.Schedule("k", 0);
                                      },
                                      0);
                                  f.PassAt(1);
                              },
                              true},
                      KeyCase{"TheCoordinatorReleased",
                              [](DInvokeManagerTest& f, DInvokeManager::Key&) {
                                  f.Schedule("k", 5);
                                  DInvokeManager::ReleaseManager(&f.manager);
                                  DInvokeManager::SetManager(&f.manager);
                              },
                              false},
                      KeyCase{"AnotherQueueInUse",
                              [](DInvokeManagerTest& f, DInvokeManager::Key& key) {
                                  f.Schedule("k", 5);
                                  EXPECT_TRUE(AskBoth(key));
                                  DInvokeManager match;
                                  // From here the static calls work on the local queue, where "k"
                                  // was never scheduled, so the same Key has to change its answer.
                                  DInvokeManager::UseQueue(&match);
                                  EXPECT_FALSE(AskBoth(key));
                                  // The new queue needs an owner of its own before anything is
                                  // scheduled, since a call without a clock is dropped.
                                  DInvokeManager::SetManager(&f.manager);
                                  f.Schedule("other", 5);
                                  EXPECT_FALSE(AskBoth(key));
                                  // This returns to the default queue, where "k" waited untouched.
                                  // It has to happen before the local queue is destroyed at the
                                  // end of the lambda.
                                  DInvokeManager::UseQueue(nullptr);
                                  EXPECT_TRUE(AskBoth(key));
                                  DInvokeManager::RemoveInvoke("k");
                              },
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct FirstDueCase {
    const char* name;
    std::function<void(DInvokeManagerTest&)> between;  // after a pass at 1 with "late" due at 5
    float passTime;
    std::vector<std::string> expected;
};

class DInvokeFirstDueTest : public DInvokeManagerTest, public ::testing::WithParamInterface<FirstDueCase> {};

// A pass before the earliest due time does nothing; whatever brings a call due sooner must still
// fire it on time.
TEST_P(DInvokeFirstDueTest, ACallBroughtDueSoonerStillFires) {
    // The early pass at 1 gives the queue the chance to settle on 5 as its next due time before
    // the case changes something.
    Schedule("late", 5.0f);
    PassAt(1.0f);
    // Stops the test here, because the final comparison would mean nothing if "late" had already
    // fired.
    ASSERT_TRUE(fired.empty());
    GetParam().between(*this);
    PassAt(GetParam().passTime);
    EXPECT_EQ(fired, GetParam().expected);
}

// Delays count from the clock at 1. "soon" is due at 1.5 and the pass comes at 1.6; "after" is due
// at 1.2 and the pass comes at 1.3. A NaN delay gives a due time that compares false with
// everything, and such a call must fire on the next pass rather than wait for ever.
INSTANTIATE_TEST_SUITE_P(
    Table, DInvokeFirstDueTest,
    ::testing::Values(
        FirstDueCase{
            "SoonerCallScheduled", [](DInvokeManagerTest& f) { f.Schedule("soon", 0.5f); }, 1.6f, {"soon"}},
        FirstDueCase{"CallScheduledAfterAReset",
                     [](DInvokeManagerTest& f) {
                         DInvokeManager::Reset();
                         f.Schedule("after", 0.2f);
                     },
                     1.3f,
                     {"after"}},
        FirstDueCase{
            "CallWithoutADueTime",
            [](DInvokeManagerTest& f) { f.Schedule("nan", std::numeric_limits<float>::quiet_NaN()); },
            1.0f,
            {"nan"}},
        FirstDueCase{"ClockMovedPastTheDueTime", [](DInvokeManagerTest&) {}, 6.0f, {"late"}},
        FirstDueCase{"EarlierCallCancelled",
                     [](DInvokeManagerTest& f) {
                         // This would have been due at 1.5. Once it is cancelled, "late" must
                         // still fire at exactly 5.
                         f.Schedule("soon", 0.5f);
                         DInvokeManager::RemoveInvoke("soon");
                     },
                     5.0f,
                     {"late"}},
        FirstDueCase{"SoonerCallScheduledByAFiringCall",
                     [](DInvokeManagerTest& f) {
                         // "first" fires in the pass at 1 and queues "second" for 1.5, so the next
                         // due time moves closer while a pass is running. "first" does not record
                         // itself, which is why only "second" is expected.
                         DInvokeManager::Invoke(
                             "first", [&f] { f.Schedule("second", 0.5f); }, 0.0f);
                         f.PassAt(1.0f);
                     },
                     1.6f,
                     {"second"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
