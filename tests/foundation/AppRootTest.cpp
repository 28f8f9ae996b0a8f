/*
 * Drives the app root frame by frame with simulated keys and the engine's clock, and checks what a
 * player or developer would notice: back presses reaching the current scene, F2 rebuilding the
 * tables, and a second start finding the managers fresh. A counting scene is made current, so back
 * presses can be read off as a number. Input, platform, build flag and managers are shared by the
 * whole process, so the fixture sets them up before a test and puts them back afterwards. A key
 * change is noticed when the next frame runs.
 */
#include <gtest/gtest.h>

#include "app/AppData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "foundation/AppResc.h"
#include "foundation/AssetLoader.h"
#include "foundation/ConditionTimer.h"
#include "foundation/EnumNames.h"
#include "foundation/g_AppManager.h"
#include "model/CardManager.h"
#include "model/InvenManager.h"
#include "model/RosterManager.h"
#include "model/UserInfo.h"
#include "tables/ITable.h"
#include "tables/TableManager.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/AppScene.h"
#include "ui/FuncEventManager.h"

namespace {

// Answers a back request with handles, so a test can play a scene that refuses as well as one that
// accepts.
class CountingScene : public IScene {
  public:
    int backs = 0;
    bool handles = true;
    bool OnBack() override {
        ++backs;
        return handles;
    }
    bool OnMove(int, int) override { return false; }
};

class AppRoot : public testsupport::WorldTest {
  protected:
    CountingScene scene;
    void SetUp() override {
        WorldTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
        engine::Screen::SetFramesDrawn(true);  // the root reads a window's keys
        // A single row, which is why the rebuild messages in the tests read CountryTBL(1).
        engine::Resources::AddText("TBL/KQ/Country", "1,82,flag_kr\n");
        AssetLoader::UnLoadResc();
        AppScene::Push(&scene);
        // Asking for the root creates it when there is none. The scene is pushed first, so it is
        // already current on the root's first frame.
        AppMaster::appMgr();
    }
    void TearDown() override {
        // The scene is a member of the fixture and dies with it, so AppScene must let go of the
        // pointer first.
        AppScene::Push(nullptr);
        AppData::Destroy();
        // One test ends with F2 held down and the development flag off; both would otherwise carry
        // over into the next test.
        engine::Input::Reset();
        engine::Application::SetDevelopmentBuild(true);
        AssetLoader::UnLoadResc();
        WorldTest::TearDown();
    }
    // Taps the back key, waits `gap` seconds of unscaled time and taps it again.
    void TwoPresses(double gap) {
        engine::Input::TapKey(engine::KeyCode::Escape);
        Frames(1);
        // The frame that read the first tap has already used a sixtieth of a second of the gap, so
        // a gap of 0.3 waits about 0.283 seconds here.
        Seconds(gap - 1.0 / 60.0);
        engine::Input::TapKey(engine::KeyCode::Escape);
        Frames(1);
    }
};

TEST_F(AppRoot, BackKeyIsDebouncedByHalfASecondOfUnscaledTime) {
    struct Case {
        double gap;
        float timeScale;
        int backs;
    };
    // A gap of 0.3 falls inside the half second and gives one back, 0.6 falls outside and gives
    // two. The rows with scale 0 expect the same counts, which rules out a debounce measured in
    // scaled time.
    const Case cases[] = {{0.3, 1.0f, 1}, {0.6, 1.0f, 2}, {0.3, 0.0f, 1}, {0.6, 0.0f, 2}};
    for (const Case& c : cases) {
        Seconds(1.0);  // past the previous case's debounce
        scene.backs = 0;
        // The scale stays set during the next case's opening wait. Before the fourth case that
        // second passes at scale 0, and still ends the debounce.
        engine::Time::SetTimeScale(c.timeScale);
        TwoPresses(c.gap);
        EXPECT_EQ(scene.backs, c.backs) << "gap " << c.gap << " scale " << c.timeScale;
    }
}

TEST_F(AppRoot, BackKeyActsOnlyOnThePhoneAndInTheEditor) {
    Seconds(1.0);  // the debounce counts from the start too
    engine::Application::SetPlatform(engine::RuntimePlatform::Headless);
    engine::Input::TapKey(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(scene.backs, 0);
    Frames(1);  // released
    // Two frames after the ignored tap is far less than half a second, so the count of 1 also
    // shows that a tap on Headless does not start the debounce.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::Input::TapKey(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(scene.backs, 1);
}

TEST_F(AppRoot, WhereNoFramesAreDrawnTheRootWaitsAndReadsTheKeysFromTheFirstDrawnFrame) {
    AppData::Initialize();
    engine::Screen::SetFramesDrawn(false);
    Frames(1);  // it leaves the walk here
    // Long enough to end the debounce, so the zero count below can come only from the frames not
    // being drawn.
    Seconds(1.0);
    engine::Input::TapKey(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(scene.backs, 0);
    // Capturing starts after AppData::Initialize, so table messages from that call are not
    // counted.
    engine::LogCapture log;
    engine::Input::SetKey(engine::KeyCode::F2, true);
    Frames(2);
    EXPECT_EQ(log.Count("Table initialize"), 0);
    engine::Screen::SetFramesDrawn(true);
    Frames(1);
    // F2 is still held from the undrawn frames, so the first drawn one rebuilds the tables once.
    EXPECT_EQ(log.Count("[TBL] Table initialize success! : CountryTBL(1)"), 1);
    engine::Input::SetKey(engine::KeyCode::F2, false);
    engine::Input::TapKey(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(scene.backs, 1);
}

TEST_F(AppRoot, OnBackAsksTheSceneAndAlwaysReportsHandled) {
    // The result is true both when the scene refuses and when there is no scene, so callers cannot
    // learn from it whether the scene took the key.
    scene.handles = false;
    EXPECT_TRUE(AppMaster::OnBack());
    EXPECT_EQ(scene.backs, 1);
    AppScene::Push(nullptr);
    EXPECT_TRUE(AppMaster::OnBack());
}

TEST_F(AppRoot, HoldingF2RebuildsTheTablesEveryFrameInDevelopmentBuildsOnly) {
    AppData::Initialize();
    {
        engine::LogCapture log;
        engine::Input::SetKey(engine::KeyCode::F2, true);
        Frames(3);
        EXPECT_EQ(log.Count("[TBL] Table initialize success! : CountryTBL(1)"), 3);
    }
    // F2 stays down from the block above, so the build flag is the one thing that differs. The
    // block has also ended the first capture before the second begins.
    engine::Application::SetDevelopmentBuild(false);
    engine::LogCapture log;
    Frames(3);
    EXPECT_EQ(log.Count("Table initialize"), 0);
}

TEST_F(AppRoot, DestroyClearsIsValidBeforeTearingAnythingDown) {
    struct Probe : ITable {
        // Starts as true, so the final check fails both when Destroy is not called and when it is
        // called while AppData is still valid.
        bool validDuringDestroy = true;
        std::string ToString() const override { return "Probe(0)"; }
        bool Initialize() override { return true; }
        void Destroy() override { validDuringDestroy = AppData::isValid(); }
    } probe;
    EXPECT_TRUE(AppData::Initialize());
    EXPECT_TRUE(AppData::isValid());
    TableManager::Inst().Register(&probe);
    AppData::Destroy();
    EXPECT_FALSE(AppData::isValid());
    EXPECT_FALSE(probe.validDuringDestroy);
}

TEST_F(AppRoot, ASecondStartLeavesEveryManagerFresh) {
    // An event that does not end by itself: IsPlay stays true and Finish never calls the stored
    // callback. It is still unfinished when the managers are torn down.
    struct Shown : IEventAction {
        void SetOnFinish(EventActionFinish finish) override { onFinish_ = std::move(finish); }
        const EventActionFinish& onFinish() const override { return onFinish_; }
        int orderNo() const override { return 0; }
        EventActionType type() const override { return EventActionType::PackageBox; }
        float nextSeconds() const override { return 0.0f; }
        void Action() override {}
        void Finish() override {}
        bool IsPlay() override { return true; }
        EventActionFinish onFinish_;
    };
    AppData::Initialize();
    // Values that differ from the fresh state are put into the managers first; otherwise the
    // checks after the restart would pass without anything having been cleared.
    UserInfo::Inst().SetMoney(MoneyType::Gold, 5000);
    UserInfo::Inst().SetMoney(MoneyType::Cash, 30);
    UserInfo::Inst().accountID(77);
    UserInfo::Inst().accountName("last player");
    ConditionTimer::Inst().AddAction({ConditionTimer::Type::MyClub_Player, [] {}});
    ConditionTimer::Inst().OnStart(1);
    FuncEventManager::Inst().PushEvent(std::make_shared<Shown>());
    // With no cards built, the later count of 0 would prove nothing, so the test stops here.
    ASSERT_GT(CardManager::Inst().BuildAll(), 0);
    RosterManager::Inst().BuildRoster(1);
    InvenManager::Inst().Add(10, 3);

    AppData::Destroy();
    AppData::Initialize();

    const UserInfo& account = UserInfo::Inst();
    for (MoneyType money : {MoneyType::Gold, MoneyType::Cash})
        EXPECT_EQ(account.GetMoney(money), 0) << EnumToString(money);
    EXPECT_EQ(account.accountID(), 0);
    EXPECT_EQ(account.accountName(), "");
    EXPECT_TRUE(ConditionTimer::Inst().actions.empty());
    EXPECT_FALSE(ConditionTimer::Inst().timer.has_value());
    EXPECT_FALSE(FuncEventManager::Inst().isPlaying());
    EXPECT_EQ(CardManager::Inst().cardCount(), 0);
    EXPECT_EQ(RosterManager::Inst().FindRoster(1), nullptr);
    EXPECT_EQ(InvenManager::Inst().FindItem(10), nullptr);
}

TEST_F(AppRoot, TheRootIsKeptAcrossLoadsAndRemadeWhenDestroyed) {
    g_AppManager* first = AppMaster::appMgr();
    EXPECT_EQ(first->gameObject()->name(), "[App]");
    EXPECT_EQ(AppMaster::appMgr(), first);
    engine::SceneManager::LoadScene("LoginScene");
    Frames(1);
    EXPECT_EQ(AppMaster::appMgr(), first);
    engine::GameObject::Destroy(first->gameObject());
    // Destruction takes effect as the frame runs, so the root is asked for again only after it.
    Frames(1);
    g_AppManager* second = AppMaster::appMgr();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->gameObject()->keptAcrossLoads());
}

TEST_F(AppRoot, RoutinesStartedThroughTheRootAndTheEventManagerRunThere) {
    int steps = 0;
    // The counter comes in by reference and is used again after the wait, so it must outlive the
    // routine. The lambda captures nothing, so the routine does not depend on the lambda object.
    auto count = [](int& n) -> engine::Routine {
        ++n;
        co_await engine::WaitForSeconds{0.1f};
        ++n;
    };
    AppMaster::OnStartCoroutine(count(steps));
    Frames(1);  // the root's Start hands its runner to the event manager
    FuncEventManager::Inst().OnStartCoroutine(count(steps));
    // No frame has run since the second start, so a routine runs up to its first wait inside the
    // call that starts it.
    EXPECT_EQ(steps, 2);
    Seconds(0.2);
    EXPECT_EQ(steps, 4);
}

TEST_F(AppRoot, SharedCardWidgetsLoadOnceFromTheBuiltInContent) {
    engine::GameObject* small = AppResc::smallCard();
    engine::GameObject* large = AppResc::largeCard();
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(small->name(), "PlayerSmallCard");
    EXPECT_EQ(large->name(), "PlayerLargeCard");
    EXPECT_FALSE(small->activeInHierarchy());  // a template object never wakes; screens clone it
    EXPECT_EQ(AppResc::smallCard(), small);
}

}  // namespace
