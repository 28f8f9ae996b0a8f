/*
 * Drives the event queue with presentations that record their name when shown and end when the
 * test says so. PushEvent queues an entry, the manager shows one through Action, and Finish calls
 * back into the manager, which goes on to the next. Queue and current entry live in a singleton,
 * so the fixture empties it before and after a test. Delayed starts run as coroutines on a host
 * component that the fixture supplies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "foundation/EnumNames.h"
#include "tests/support/World.h"
#include "ui/AppScene.h"
#include "ui/FuncEventManager.h"

namespace {

// A presentation that records when it is shown; the test ends it with Finish.
class Presentation : public IEventAction {
  public:
    Presentation(std::string name, EventActionType type, std::vector<std::string>& shown)
        : name_(std::move(name)), type_(type), shown_(shown) {}

    void SetOnFinish(EventActionFinish finish) override { finish_ = std::move(finish); }
    const EventActionFinish& onFinish() const override { return finish_; }
    int orderNo() const override { return 0; }
    EventActionType type() const override { return type_; }
    float nextSeconds() const override { return delay; }
    void Action() override {
        shown_.push_back(name_);
        // Finishing here runs the callback before Action has returned, so the manager must cope
        // with an entry that leaves the queue while it is being started.
        if (endsAtOnce) Finish();
    }
    void Finish() override {
        // shared_from_this needs an owning shared_ptr, so presentations are built through Make and
        // not on the stack.
        if (finish_) finish_(shared_from_this());
    }
    bool IsPlay() override { return playable; }

    bool playable = true;
    bool endsAtOnce = false;
    float delay = 0.0f;

  private:
    std::string name_;
    EventActionType type_;
    // Refers to the fixture's list, so a presentation must not be shown after its fixture is gone.
    std::vector<std::string>& shown_;
    EventActionFinish finish_;
};

struct RoutineHost : engine::Component {};

class FuncEventManagerTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        events().Initialize();
        engine::GameObject* root = engine::GameObject::Create("[App]");
        // The host has to outlive the scene load in EnterLoginScene, or the delayed start would
        // have nothing to run on.
        engine::GameObject::DontDestroyOnLoad(root);
        RoutineHost* host = root->AddComponent<RoutineHost>();
        engine::Handle<RoutineHost> handle(host);
        events().onStartCoroutine = [handle](engine::Routine etr) {
            // A routine is dropped when the handle no longer yields a host.
            if (handle) handle->StartCoroutine(std::move(etr));
        };
    }
    void TearDown() override {
        events().Initialize();
        // The callback holds a handle into this test's world and the manager outlives that world,
        // so it is cleared before the base class tears down.
        events().onStartCoroutine = nullptr;
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        WorldTest::TearDown();
    }
    std::shared_ptr<Presentation> Make(std::string name, EventActionType type) {
        return std::make_shared<Presentation>(std::move(name), type, shown);
    }
    static void EnterLoginScene() {
        engine::SceneManager::RegisterScene("LoginScene", [] {});
        AppScene::Load(SceneType::LoginScene, true);
        // A failed ASSERT returns from this helper alone; the calling test would carry on.
        ASSERT_EQ(AppScene::sceneType(), SceneType::LoginScene);
    }

    // Looked up on every use: a restart may replace the manager.
    static FuncEventManager& events() { return FuncEventManager::Inst(); }
    std::vector<std::string> shown;
};

TEST_F(FuncEventManagerTest, EntriesPlayOneAfterAnotherByKindAndNoneIsDroppedWhenTwoArriveInOneFrame) {
    auto emblem = Make("emblem", EventActionType::OpenEmblem);
    auto levelUp = Make("level up", EventActionType::PlayerLevelUp);
    auto box = Make("box", EventActionType::PackageBox);
    events().PushEvent(emblem);
    events().PushEvent(levelUp);  // the same frame: only queued
    events().PushEvent(box);
    EXPECT_EQ(shown, (std::vector<std::string>{"emblem"}));
    EXPECT_TRUE(events().isPlaying());
    emblem->Finish();
    // The box overtakes the level up that was pushed before it: waiting entries are taken by kind,
    // not by arrival.
    EXPECT_EQ(shown, (std::vector<std::string>{"emblem", "box"}));
    box->Finish();
    levelUp->Finish();
    EXPECT_EQ(shown, (std::vector<std::string>{"emblem", "box", "level up"}));
    EXPECT_FALSE(events().isPlaying());
}

TEST_F(FuncEventManagerTest, TheFirstShowableEntryPlaysElseTheFirstOneAnyway) {
    auto waiting = Make("waiting", EventActionType::PackageBox);
    waiting->playable = false;
    auto ready = Make("ready", EventActionType::OpenCard);
    events().PushEvent(waiting);
    events().PushEvent(ready);  // the queue is not empty: only queued
    // The first push found an empty queue, but its entry answers false to IsPlay, so it stays
    // queued and unshown.
    EXPECT_TRUE(shown.empty());
    events().PlayEvent();
    EXPECT_EQ(shown, (std::vector<std::string>{"ready"}));
    ready->Finish();
    // The entry still answers false to IsPlay. With nothing showable left it is played all the
    // same, so the queue cannot stall on it.
    EXPECT_EQ(shown, (std::vector<std::string>{"ready", "waiting"}));
    waiting->Finish();
    EXPECT_FALSE(events().isPlaying());
}

TEST_F(FuncEventManagerTest, InTheLoginSceneAnEntryStartsAfterItsDelay) {
    EnterLoginScene();
    auto box = Make("box", EventActionType::PackageBox);
    box->delay = 0.5f;
    events().PushEvent(box);
    // 0.45 s falls short of the 0.5 s delay; the next 0.1 s brings the total to 0.55 s and passes
    // it.
    Seconds(0.45);
    EXPECT_TRUE(shown.empty());
    Seconds(0.1);
    EXPECT_EQ(shown, (std::vector<std::string>{"box"}));
    box->Finish();
    EXPECT_FALSE(events().isPlaying());
}

TEST_F(FuncEventManagerTest, AnEntryThatEndsAsItIsShownLeavesTheQueue) {
    auto quick = Make("quick", EventActionType::PackageBox);
    quick->endsAtOnce = true;
    events().PushEvent(quick);
    EXPECT_EQ(shown, (std::vector<std::string>{"quick"}));
    EXPECT_FALSE(events().isPlaying());
}

TEST_F(FuncEventManagerTest, NothingHappensWithoutAnEntryAndInitializeEmptiesTheQueue) {
    events().PushEvent(nullptr);
    events().PlayEvent();
    events().NextEvent(nullptr);
    EXPECT_FALSE(events().isPlaying());
    events().PushEvent(Make("left over", EventActionType::TierUp));
    // The entry was never finished, so Initialize has to drop a running entry as well as waiting
    // ones.
    events().Initialize();
    EXPECT_FALSE(events().isPlaying());
}

TEST_F(FuncEventManagerTest, KindsCompareByTheirNumbers) {
    struct Case {
        EventActionType left, right;
        int result;
    };
    // The result is 1 when the left kind has the larger number, -1 when it has the smaller and 0
    // when they match. A smaller number plays earlier, as the box does before the level up above.
    const Case cases[] = {{EventActionType::ExpUp, EventActionType::PlayerLevelUp, 1},
                          {EventActionType::PackageBox, EventActionType::OpenEmblem, -1},
                          {EventActionType::TierUp, EventActionType::TierUp, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(FuncEventManager::GetEventTypeCompare(*Make("l", c.left), *Make("r", c.right)), c.result)
            << EnumToString(c.left) << " " << EnumToString(c.right);
    }
}

}  // namespace
