/*
 * Runs small worlds of test components and checks which hooks the engine calls, in what order and
 * how often, along with object lifetime, handles and lookup by name. The components append to the
 * shared list g_calls or count their own calls, and a test compares the result after advancing
 * time. Frames and Seconds move the world by frames or by time, while Engine::Step takes an exact
 * length, so that 0.02 gives one fixed step and 0.06 three. Many tests first run one step to let
 * new components join their walks, then clear g_calls and start measuring.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tests/support/World.h"

namespace {

// Shared by the recording components, so its order is the order of calls across objects. It
// outlives a test and is emptied in SetUp.
std::vector<std::string> g_calls;

class Counter : public engine::Component {
  public:
    explicit Counter(std::string tag) : tag(std::move(tag)) {}
    using engine::Component::SetUpdating;
    std::string tag;
    // Called from inside the walk, after the tag is recorded, so a test can change the world in
    // the middle of a pass.
    std::function<void()> onUpdate;

  private:
    void Update() override {
        g_calls.push_back(tag);
        if (onUpdate) onUpdate();
    }
};

class FixedCounter : public engine::Component {
  public:
    using engine::Component::SetFixedUpdating;
    int steps = 0;

  private:
    void FixedUpdate() override { ++steps; }
};

// Records its fixed steps in g_calls, with the passes its last sleep left unslept.
class Sleeper : public engine::Component {
  public:
    explicit Sleeper(std::string tag) : tag(std::move(tag)) {}
    using engine::Component::SetFixedUpdating;
    using engine::Component::SleepFixedSteps;
    std::string tag;
    std::function<void()> onStep;

  private:
    void FixedUpdate() override {
        // The number is what was left of the last sleep when it ended: a sleep of 5 broken off
        // after one pass is recorded as 4, and one slept to its end as 0.
        g_calls.push_back(tag + ":" + std::to_string(fixedStepsUnslept()));
        if (onStep) onStep();
    }
};

// AskWake is a plain function without state of its own, so its answer and its call count are
// globals. SetUp does not reset them; the tests that use them do.
bool g_wake = false;
int g_wakeAsks = 0;
bool AskWake() {
    ++g_wakeAsks;
    return g_wake;
}

// Takes up to `take` of the fixed steps it is offered at once, the first time only. Records its
// calls in g_calls with the fixed clock in steps: "run<offered>@<step>" and "step@<step>".
class Runner : public engine::Component {
  public:
    int take = 0;

  private:
    static std::string At() {
        // The quotient of two floating-point times can fall just below a whole number, so it is
        // rounded instead of cut off.
        return std::to_string(std::lround(engine::Time::fixedTime() / engine::Time::fixedDeltaTime()));
    }
    void FixedUpdate() override { g_calls.push_back("step@" + At()); }
    // The return value is how many steps were used up, and the rest are still to be run. Offered 5
    // with take at 3 it uses 3; take is then 0, so the next offer is declined and the steps come
    // through FixedUpdate.
    int FixedUpdates(int steps) override {
        g_calls.push_back("run" + std::to_string(steps) + "@" + At());
        const int taken = std::min(steps, take);
        take = 0;
        return taken;
    }
};

// Ten seconds is far longer than the test that starts it runs, so the routine stays listed
// throughout.
engine::Routine WaitLong() { co_await engine::WaitForSeconds{10.0f}; }

class LateOnly : public engine::Component {
  public:
    int lates = 0;

  private:
    void LateUpdate() override { ++lates; }
};

class HostWorld : public testsupport::WorldTest {
  protected:
    void SetUp() override { g_calls.clear(); }
};

// Sets one piece of state in each area the reset must renew, then looks for leftovers of it.
TEST_F(HostWorld, AResetRenewsObjectsResourcesInputAndTime) {
    engine::GameObject* old = engine::GameObject::Create("Old");
    engine::Handle<engine::GameObject> handle(old);
    engine::Resources::AddText("Notes/Test", "text");
    engine::Resources::SetContentRoot("/nowhere");
    engine::Input::SetKey(engine::KeyCode::Return, true);
    Frames(3);
    engine::Engine::Reset();
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine::GameObject::Find("Old"), nullptr);
    EXPECT_EQ(engine::Resources::contentRoot(), BASEBALL_CONTENT_DIR);
    EXPECT_FALSE(engine::Resources::Exists("Notes/Test"));
    EXPECT_EQ(engine::Time::frameCount(), 0);
    // The key is asked for after a frame of the new world, so a press carried over the reset would
    // have had a chance to show.
    Frames(1);
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Return));
}

TEST_F(HostWorld, AnIdFromAnOldWorldNeverFindsANewObject) {
    engine::Handle<engine::GameObject> old(engine::GameObject::Create("Old"));
    engine::Engine::Reset();
    // Several objects are made so that the slot of the old one is likely to be taken again. The
    // old handle must not then point to its new owner.
    for (int i = 0; i < 8; ++i) engine::GameObject::Create("New");
    EXPECT_FALSE(old);
}

TEST_F(HostWorld, UpdatesRunInTheOrderComponentsWereEnabled) {
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    a->AddComponent<Counter>("a1");
    b->AddComponent<Counter>("b1");
    a->AddComponent<Counter>("a2");
    Frames(1);
    // a2 comes after b1 although it sits on the same object as a1: the walk follows the order of
    // enabling and does not group by object.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST_F(HostWorld, ComponentsEnabledDuringAWalkWaitAndDisabledOnesAreSkipped) {
    engine::GameObject* object = engine::GameObject::Create("Object");
    auto* first = object->AddComponent<Counter>("first");
    auto* second = object->AddComponent<Counter>("second");
    Frames(1);
    g_calls.clear();
    // Runs while "second" is still ahead in the same walk. It must be skipped in this very pass,
    // and "added" must wait for the next frame.
    first->onUpdate = [object, second] {
        second->SetEnabled(false);
        object->AddComponent<Counter>("added");
    };
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first"}));
    first->onUpdate = nullptr;
    // Enabling again puts it at the end of the walk, not back in its old place, so it now follows
    // "added".
    second->SetEnabled(true);
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "added", "second"}));
}

TEST_F(HostWorld, AComponentOffTheUpdateWalkStaysOffUntilItPutsItselfBack) {
    engine::GameObject* object = engine::GameObject::Create("Object");
    auto* first = object->AddComponent<Counter>("first");
    auto* idle = object->AddComponent<Counter>("idle");
    idle->SetUpdating(false);
    Frames(1);
    // Deactivating and activating the object enables its components again, which must not undo
    // SetUpdating(false).
    object->SetActive(false);
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "first"}));
    g_calls.clear();
    // Puts the idle one back from within a walk, so it is called from the following frame on, not
    // in this one.
    first->onUpdate = [idle] { idle->SetUpdating(true); };
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first"}));
    first->onUpdate = nullptr;
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "idle"}));
}

namespace {

class Starter : public engine::Component {
  public:
    int starts = 0;

  protected:
    void Start() override { ++starts; }
};

}  // namespace

TEST_F(HostWorld, AComponentWokenAgainRejoinsThePhasesItDefinesAndStartsIfItHadNot) {
    engine::GameObject* object = engine::GameObject::Create("Object");
    object->AddComponent<Counter>("update");
    auto* fixed = object->AddComponent<FixedCounter>();
    auto* late = object->AddComponent<LateOnly>();
    Frames(2);
    // Put to sleep before its first frame: it has not started yet.
    auto* starter = object->AddComponent<Starter>();
    object->SetActive(false);
    Frames(1);
    EXPECT_EQ(starter->starts, 0);
    g_calls.clear();
    // Counts taken while asleep, to measure only what happens after waking. The late hook must
    // gain exactly one per frame, but the fixed steps only have to grow, since a frame need not
    // hold exactly one of them.
    const int steps = fixed->steps, lates = late->lates;
    object->SetActive(true);
    Frames(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"update", "update", "update"}));
    EXPECT_GT(fixed->steps, steps);
    EXPECT_EQ(late->lates, lates + 3);
    EXPECT_EQ(starter->starts, 1);
}

TEST_F(HostWorld, AComponentOffTheFixedStepsIsNotStepped) {
    auto* fixed = engine::GameObject::Create("Object")->AddComponent<FixedCounter>();
    fixed->SetFixedUpdating(false);
    Seconds(0.1f);
    EXPECT_EQ(fixed->steps, 0);
    fixed->SetFixedUpdating(true);
    Seconds(0.1f);
    EXPECT_GT(fixed->steps, 0);
}

TEST_F(HostWorld, AFixedSleeperIsPassedOverItsStepsInItsPlace) {
    engine::GameObject* object = engine::GameObject::Create("Object");
    auto* a = object->AddComponent<Sleeper>("a");
    auto* b = object->AddComponent<Sleeper>("b");
    object->AddComponent<Sleeper>("c");
    engine::Engine::Step(0.02);
    g_calls.clear();
    // b misses two passes and returns in the third, between a and c where it was before. It
    // records 0 because it slept the whole time asked for.
    b->SleepFixedSteps(2);
    for (int i = 0; i < 3; ++i) engine::Engine::Step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:0", "c:0", "a:0", "c:0", "a:0", "b:0", "c:0"}));
    g_calls.clear();
    a->SleepFixedSteps(5);
    // A sleep of 0 cancels the 5 asked for just before, and leaves 0 unslept passes instead of 5.
    a->SleepFixedSteps(0);
    engine::Engine::Step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:0", "b:0", "c:0"})) << "0 steps wakes it";
}

TEST_F(HostWorld, AFixedSleeperWokenEarlyIsCalledAtOnceWithThePassesItDidNotSleep) {
    // s1, an awake one that answers "wake" from its second step on, then s2 and s3 that share the
    // check: it is asked once for a run of sleepers, and again after any FixedUpdate.
    g_wake = false;
    g_wakeAsks = 0;
    engine::GameObject* object = engine::GameObject::Create("Object");
    auto* s1 = object->AddComponent<Sleeper>("s1");
    auto* awake = object->AddComponent<Sleeper>("awake");
    auto* s2 = object->AddComponent<Sleeper>("s2");
    auto* s3 = object->AddComponent<Sleeper>("s3");
    engine::Engine::Step(0.02);
    g_calls.clear();
    for (Sleeper* s : {s1, s2, s3}) s->SleepFixedSteps(5, &AskWake);
    int awakeSteps = 0;
    // The answer turns to true in the middle of the second step, after s1 has been passed over and
    // before s2 and s3 are reached.
    awake->onStep = [&awakeSteps] { g_wake = ++awakeSteps >= 2; };
    engine::Engine::Step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake:0"}));
    // Asked once for s1, then once for s2 and s3 together, because awake ran in between and could
    // have changed the answer.
    EXPECT_EQ(g_wakeAsks, 2);
    engine::Engine::Step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake:0", "awake:0", "s2:4", "s3:4"}));
    // Three more: for s1, still told no, then for s2, and again for s3 because the woken s2 has
    // just run. Both had slept one of 5 passes, hence 4.
    EXPECT_EQ(g_wakeAsks, 5);
    engine::Engine::Step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake:0", "awake:0", "s2:4", "s3:4", "s1:3", "awake:0",
                                                 "s2:4", "s3:4"}))
        << "woken, they sleep no more";
    // Only s1 was still asleep and asks once more. It had slept two of its 5 passes, hence 3.
    EXPECT_EQ(g_wakeAsks, 6);
}

TEST_F(HostWorld, AFrameOfSeveralFixedStepsTakesEachJoinAndLeaveFromTheNextStepInOrder) {
    // In one frame of three steps: b leaves in the first, a puts it back in the second (behind
    // "late", added in the first, which only starts with the next frame).
    engine::GameObject* object = engine::GameObject::Create("Object");
    auto* a = object->AddComponent<Sleeper>("a");
    auto* b = object->AddComponent<Sleeper>("b");
    engine::Engine::Step(0.02);
    g_calls.clear();
    int steps = 0;
    a->onStep = [&steps, object, b] {
        if (++steps == 1) object->AddComponent<Sleeper>("late");
        if (steps == 2) b->SetFixedUpdating(true);
    };
    b->onStep = [&steps, b] {
        if (steps == 1) b->SetFixedUpdating(false);
    };
    // Step one runs a and b, after which b is off. Step two runs a alone, which puts b back. Step
    // three runs a and b again, while "late" is still waiting for the next frame.
    engine::Engine::Step(0.06);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:0", "b:0", "a:0", "a:0", "b:0"}));
    g_calls.clear();
    engine::Engine::Step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:0", "late:0", "b:0"}));
}

TEST_F(HostWorld, AComponentAloneOnTheFixedWalkIsOfferedTheFramesStepsAtOnce) {
    engine::GameObject* object = engine::GameObject::Create("Object");
    auto* runner = object->AddComponent<Runner>();
    engine::Engine::Step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"step@1"})) << "a frame of one step offers no run";
    g_calls.clear();
    runner->take = 3;
    engine::Engine::Step(0.1);
    engine::Engine::Step(0.02);
    // The run of 5 starts at step 2 and takes 3, so the clock stands at 5 when the last 2 are
    // offered. That offer is declined: step 5 is called singly, step 6 is a lone remainder and
    // gets no offer, and step 7 belongs to the second frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"run5@2", "run2@5", "step@5", "step@6", "step@7"}))
        << "the steps it leaves are offered again while two are left, then called one by one";
}

TEST_F(HostWorld, AFixedRunIsOfferedOnlyWhereNothingElseWouldRunBetweenItsSteps) {
    struct Case {
        const char* what;
        std::function<void(engine::GameObject*, Runner*)> arrange;
    };
    // Each arrangement adds something that has to get its turn between two steps of the runner, so
    // taking both steps at once would change the order of events.
    const Case cases[] = {
        {"another awake on the walk",
         [](engine::GameObject* o, Runner*) { o->AddComponent<FixedCounter>(); }},
        {"a routine listed", [](engine::GameObject*, Runner* r) { r->StartCoroutine(WaitLong()); }},
        {"a sleeper that wakes",
         [](engine::GameObject* o, Runner*) {
             o->AddComponent<Sleeper>("s")->SleepFixedSteps(5, &AskWake);
             g_wake = true;
         }},
    };
    for (const Case& c : cases) {
        // Objects of the previous case would still be on the walk and could prevent the run by
        // themselves.
        testsupport::FreshWorld();
        g_wake = false;
        engine::GameObject* object = engine::GameObject::Create("Object");
        auto* runner = object->AddComponent<Runner>();
        engine::Engine::Step(0.02);
        c.arrange(object, runner);
        runner->take = 3;
        g_calls.clear();
        engine::Engine::Step(0.04);
        // The frame of two steps begins at step 2, which must come through FixedUpdate, with no
        // offer made before it.
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "step@2"), 1) << c.what;
        EXPECT_EQ(std::count_if(g_calls.begin(), g_calls.end(),
                                [](const std::string& call) { return call.starts_with("run"); }),
                  0)
            << c.what;
    }
    // The last case leaves the answer at true, and it would stay so for later tests.
    g_wake = false;
}

TEST_F(HostWorld, AFixedRunEndsWhereASleeperWouldWakeAndTheSleeperSleepsThroughIt) {
    g_wake = false;
    g_wakeAsks = 0;
    engine::GameObject* object = engine::GameObject::Create("Object");
    auto* runner = object->AddComponent<Runner>();
    auto* sleeper = object->AddComponent<Sleeper>("s");
    engine::Engine::Step(0.02);
    g_calls.clear();
    // Due again in the third of the five steps. The runner would take all 5 but is offered only 2,
    // and the sleeper counts those two as slept, so it records 0 when called at step 4.
    sleeper->SleepFixedSteps(2, &AskWake);
    runner->take = 5;
    engine::Engine::Step(0.1);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"run2@2", "step@4", "s:0", "step@5", "s:0", "step@6", "s:0"}));
    EXPECT_EQ(g_wakeAsks, 1) << "its check is asked once, before the run";
}

TEST_F(HostWorld, AComponentDestroyedNowDuringAWalkIsNotCalled) {
    engine::GameObject* object = engine::GameObject::Create("Object");
    auto* first = object->AddComponent<Counter>("first");
    engine::GameObject* victim = engine::GameObject::Create("Victim");
    victim->AddComponent<Counter>("victim");
    Frames(1);
    g_calls.clear();
    // Holds a handle and not the bare pointer, because the callback runs again in the second
    // frame, when the victim is already gone.
    first->onUpdate = [victim = engine::Handle<engine::GameObject>(victim)] {
        if (victim) engine::GameObject::DestroyImmediate(victim.get());
    };
    Frames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "first"}));
}

TEST_F(HostWorld, AHookDefinedAloneStillRunsAndInactiveObjectsRunNothing) {
    engine::GameObject* object = engine::GameObject::Create("Object");
    auto* late = object->AddComponent<LateOnly>();
    Frames(2);
    EXPECT_EQ(late->lates, 2);
    object->SetActive(false);
    Frames(2);
    object->SetActive(true);
    Frames(1);
    // Two frames before the pause and one after it; the two inactive frames add nothing.
    EXPECT_EQ(late->lates, 3);
}

TEST_F(HostWorld, GetComponentFollowsComponentsComingAndGoing) {
    engine::GameObject* object = engine::GameObject::Create("Object");
    EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
    auto* counter = object->AddComponent<Counter>("c");
    EXPECT_EQ(object->GetComponent<Counter>(), counter);
    // Asking for the base class gives the transform, which comes before any component added later.
    EXPECT_EQ(object->GetComponent<engine::Component>(), object->transform());
    // Destroy hides the component from GetComponent at once, before the frame that follows has
    // run.
    engine::GameObject::Destroy(counter);
    EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
    Frames(1);
    auto* again = object->AddComponent<Counter>("again");
    EXPECT_EQ(object->GetComponent<Counter>(), again);
}

TEST_F(HostWorld, AHandleTestsAbsentOnceItsSlotIsFreeAndWhenTheSlotIsTakenAgain) {
    engine::Handle<engine::GameObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(engine::Handle<engine::GameObject>(nullptr).get(), nullptr);
    engine::GameObject* first = engine::GameObject::Create("First");
    const engine::ObjectId firstId = first->id();
    engine::Handle<engine::GameObject> handle(first);
    EXPECT_EQ(handle.get(), first);
    engine::GameObject::DestroyImmediate(first);
    EXPECT_FALSE(handle) << "the slot is free";
    EXPECT_EQ(engine::Object::Find(firstId), nullptr);
    // Objects made now take the freed slots again, with new generations.
    std::vector<engine::Handle<engine::GameObject>> again;
    for (int i = 0; i < 4; ++i) again.emplace_back(engine::GameObject::Create("Again"));
    EXPECT_FALSE(handle) << "the slot is taken by another object";
    EXPECT_EQ(engine::Object::Find(firstId), nullptr);
    // A default id stands for no object, even when slots are in use.
    EXPECT_EQ(engine::Object::Find(engine::ObjectId{}), nullptr);
    for (const auto& h : again) EXPECT_TRUE(h);
    EXPECT_FALSE(empty);
}

TEST_F(HostWorld, DestroyingManyObjectsKeepsTheRestFindable) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 200; ++i) objects.push_back(engine::GameObject::Create("O" + std::to_string(i)));
    for (int i = 0; i < 200; i += 2) engine::GameObject::Destroy(objects[static_cast<size_t>(i)]);
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("O0"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("O199"), objects[199]);
    // The even-numbered half is gone and the 100 odd ones remain, with no other root objects in
    // the world.
    EXPECT_EQ(engine::World::RootObjects().size(), 100u);
}

TEST_F(HostWorld, FindFollowsRenamesAndGivesTheFirstMadeOfThoseThatFit) {
    engine::GameObject* first = engine::GameObject::Create("Panel");
    engine::GameObject* second = engine::GameObject::Create("Panel");
    engine::GameObject* hidden = engine::GameObject::Create("Box", second->transform());
    engine::GameObject* shown = engine::GameObject::Create("Box", first->transform());
    EXPECT_EQ(engine::GameObject::Find("Panel"), first);
    // Both boxes fit and the older one wins, although its parent is the younger panel.
    EXPECT_EQ(engine::GameObject::Find("Box"), hidden);
    // Find passes over inactive objects, so the younger box is now the first that fits.
    hidden->SetActive(false);
    EXPECT_EQ(engine::GameObject::Find("Box"), shown);
    // A path goes on from the first root of its name under which it is found.
    shown->SetName("Lid");
    hidden->SetActive(true);
    // The first panel holds only "Lid" by now, so the search has to go on to the second one.
    EXPECT_EQ(engine::GameObject::Find("Panel/Box"), hidden);
    EXPECT_EQ(engine::GameObject::Find("Panel/Lid"), shown);
    EXPECT_EQ(engine::GameObject::Find("Lid"), shown);
    first->SetName("Other");
    EXPECT_EQ(engine::GameObject::Find("Panel"), second);
    EXPECT_EQ(engine::GameObject::Find("Other/Lid"), shown);
    // Takes its child "hidden" with it. The other box was renamed to "Lid", so no "Box" is left
    // either.
    engine::GameObject::Destroy(second);
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Panel"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Box"), nullptr);
    // A name used again after its objects went is found again.
    engine::GameObject* again = engine::GameObject::Create("Panel");
    EXPECT_EQ(engine::GameObject::Find("Panel"), again);
}

}  // namespace

namespace {

// An update or late hook that only shapes the picture: off its walk while no frames are drawn.
class Picture : public engine::Component {
  public:
    // Chooses the hook under test; the other one returns at once and neither counts nor waits.
    bool late = true;
    int lates = 0;  // calls of the hook under test

  private:
    void Update() override {
        if (late) return;
        ++lates;
        // The call is counted first and the hook then leaves its walk, so one call is made even
        // when no frames are drawn.
        if (!engine::Screen::framesDrawn()) engine::Screen::UpdateOnceDrawn(*this);
    }
    void LateUpdate() override {
        if (!late) return;
        ++lates;
        if (!engine::Screen::framesDrawn()) engine::Screen::LateUpdateOnceDrawn(*this);
    }
};

}  // namespace

// Steps: 'f' a frame, 'd' frames are drawn from now, 'u' they are not, 'r' the screen is reset,
// 'x' the object is deactivated, 'a' activated again, 'k' the component is destroyed.
TEST_F(HostWorld, AHookWaitingForDrawnFramesIsCalledFromTheNextFrameThatIs) {
    struct Case {
        const char* steps;
        int lates;
    };
    // In "fdfuff" the first frame counts 1 and starts the wait, drawing brings the hook back for
    // 2, and the frame after 'u' still calls it for 3, in which it sees that nothing is drawn and
    // waits again. In "fdufdf" the short 'd' is enough to wake it, although drawing is off again
    // by the time the frame runs.
    const Case cases[] = {
        {"fff", 1},     // once, then off the walk
        {"ffdf", 2},    // back from the first drawn frame
        {"fdff", 3},    // and on it while frames are drawn
        {"fdfuff", 3},  // off again once they are not
        {"ffrf", 2},    // a reset puts it back
        {"fxaf", 1},    // a new activation does not
        {"fxdaf", 2},   // drawing turned on while it was inactive
        {"fdufdf", 3},  // a second wait
        {"fkdf", 1},    // a destroyed one is not woken
    };
    for (const bool late : {true, false})
        for (const Case& c : cases) {
            // Screen state is static and outlasts a case. The reset returns it to frames not being
            // drawn, where each sequence begins.
            engine::Screen::Reset();
            engine::GameObject* object = engine::GameObject::Create("Picture");
            auto* picture = object->AddComponent<Picture>();
            picture->late = late;
            int lates = 0;
            for (const char* s = c.steps; *s; ++s) {
                switch (*s) {
                    case 'f':
                        Frames(1);
                        break;
                    case 'd':
                        engine::Screen::SetFramesDrawn(true);
                        break;
                    case 'u':
                        engine::Screen::SetFramesDrawn(false);
                        break;
                    case 'r':
                        engine::Screen::Reset();
                        break;
                    case 'x':
                        object->SetActive(false);
                        break;
                    case 'a':
                        object->SetActive(true);
                        break;
                    case 'k':
                        // The count is saved while the component still exists. The null pointer
                        // then marks it as gone, so the code after the loop uses the saved count
                        // and does not destroy the object twice.
                        lates = picture->lates;
                        picture = nullptr;
                        engine::GameObject::Destroy(object);
                        Frames(1);
                        break;
                }
            }
            EXPECT_EQ(picture ? picture->lates : lates, c.lates) << c.steps << (late ? " late" : " update");
            if (picture) engine::GameObject::Destroy(object);
            Frames(1);
        }
    // Later tests share the same static screen state and should not inherit drawn frames.
    engine::Screen::Reset();
}
