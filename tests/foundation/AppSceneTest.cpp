/*
 * Checks how AppScene moves between scenes: which requests are accepted, when the current type
 * changes, and when the engine really shows the new scene. The accepted type is current and
 * reported to the listener at once, while the scene on screen and the registered scene object
 * follow some frames later, so the tests look at both sides separately. Loads come in a forced
 * form that switches directly and a background form that runs over several frames and blocks
 * others meanwhile. Sound, the loading image, breaks and the keyed actions of AppMove are tested
 * where they meet this flow.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "foundation/AppMove.h"
#include "foundation/GameSetting.h"
#include "foundation/g_AppManager.h"
#include "tests/support/SoundFixture.h"
#include "ui/AppBreak.h"
#include "ui/AppMaster.h"
#include "ui/AppScene.h"
#include "ui/AppSound.h"
#include "ui/LoadingImageUI.h"

namespace {

// The scene object of every test scene: it registers itself when it starts.
class TestScene : public engine::Component, public IScene {
  public:
    // Leaves the back key unhandled, which the test of the cancel sound relies on.
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }

  protected:
    void Start() override { AppScene::Push(this); }
};

// One call of the change listener. The defaulted equality lets whole lists of calls be compared,
// so an extra or repeated report fails a test too.
struct Change {
    SceneType type;
    int subType;
    bool operator==(const Change&) const = default;
};

class AppSceneTest : public testsupport::SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        // AppScene is a single shared object, so it is torn down and built again to drop the state
        // of an earlier test.
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        AppScene::SetScene(nullptr);
        AppScene::Inst().SetSubSceneType(0);
        for (const auto& entry : EnumNames<SceneType>::entries) {
            std::string name(entry.second);
            // The factory runs later, when the scene is loaded, so it keeps its own copy of the
            // name instead of a reference to the loop's variable.
            engine::SceneManager::RegisterScene(
                name, [name] { engine::GameObject::Create(name)->AddComponent<TestScene>(); });
        }
        AppScene::OnChangeScene([this](SceneType type, int sub) { changes.push_back({type, sub}); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be removed before the fixture goes away.
        AppScene::OnChangeScene(nullptr);
        AppScene::SetScene(nullptr);
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        AppSound::Destroy();
        SoundTest::TearDown();
    }
    // Enters the scene at once and lets its object register.
    void Enter(SceneType type, int subType = 0) {
        AppScene::Load(type, subType, true);
        Frames(2);
        // Drops the report of the entry itself, so a test sees just the changes it causes.
        changes.clear();
    }
    static std::string Shown() { return engine::SceneManager::activeSceneName(); }
    static AppScene::SceneInfo* Info(SceneType type) {
        // The cast gives null for a type that has no entry, which is how the first test recognises
        // None.
        return dynamic_cast<AppScene::SceneInfo*>(AppScene::Inst().sceneMgr->Find(type));
    }

    std::vector<Change> changes;
};

TEST_F(AppSceneTest, TheTwelveScenesAreRegisteredWithoutRootOrBackFlags) {
    int registered = 0;
    for (const auto& entry : EnumNames<SceneType>::entries) {
        AppScene::SceneInfo* info = Info(entry.first);
        if (entry.first == SceneType::None) {
            EXPECT_EQ(info, nullptr);
            continue;
        }
        ASSERT_NE(info, nullptr) << entry.second;
        ++registered;
        EXPECT_FALSE(info->isRootScene());
        EXPECT_FALSE(info->isBackScene());
        // Three scenes do not wait for their UI; the other nine do.
        const bool waits = entry.first != SceneType::LoginScene && entry.first != SceneType::GamePlayScene &&
                           entry.first != SceneType::BreakScene;
        EXPECT_EQ(info->isWaitingUI, waits) << entry.second;
    }
    EXPECT_EQ(registered, 12);
}

TEST_F(AppSceneTest, AForcedLoadSwitchesAtOnceAndTheNewSceneRegisters) {
    engine::LogCapture log;
    AppScene::Load(SceneType::RosterScene, 1, true);
    // No frame has run yet: the report, the current type and the log line come from the call
    // itself, not from the scene being shown.
    EXPECT_EQ(changes, (std::vector<Change>{{SceneType::RosterScene, 1}}));
    EXPECT_EQ(AppScene::sceneType(), SceneType::RosterScene);
    EXPECT_EQ(AppScene::Inst().loadScene, SceneType::RosterScene);
    EXPECT_TRUE(log.Contains("[SCENE] RosterScene enter!"));
    Frames(2);
    EXPECT_EQ(Shown(), "RosterScene");
    ASSERT_NE(AppScene::scene(), nullptr);
    EXPECT_EQ(dynamic_cast<TestScene*>(AppScene::scene())->name(), "RosterScene");
}

TEST_F(AppSceneTest, TheSceneShownLoadsAgainOnlyWhenForced) {
    Enter(SceneType::RosterScene);
    // The second argument is a bool here, so this is the form that takes the force flag and no sub
    // scene. The forced call below reports sub scene 0.
    AppScene::Load(SceneType::RosterScene, false);
    Frames(3);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(engine::SceneManager::loadPending());
    engine::LogCapture log;
    AppScene::Load(SceneType::RosterScene, true);
    EXPECT_TRUE(log.Contains("[SCENE] RosterScene exit!"));
    EXPECT_TRUE(engine::SceneManager::loadPending());
    EXPECT_EQ(changes, (std::vector<Change>{{SceneType::RosterScene, 0}}));
}

TEST_F(AppSceneTest, ABackgroundLoadKeepsTheSubSceneLeftAndReportsTheNewOne) {
    Enter(SceneType::RosterScene);
    AppScene::Change(1);
    changes.clear();
    AppScene::Load(SceneType::LineUpScene, 2, false);
    // The sub scene belongs to the scene being left and is stored with it, while AppScene already
    // holds the 2 of the new one.
    EXPECT_EQ(Info(SceneType::RosterScene)->subSceneType, 1);
    EXPECT_EQ(AppScene::Inst().subSceneType(), 2);
    EXPECT_EQ(changes, (std::vector<Change>{{SceneType::LineUpScene, 2}}));
    ASSERT_TRUE(AppScene::Inst().asyncLoad);
    EXPECT_FALSE(AppScene::Inst().asyncLoad->isDone());
    Frames(1);
    // The current type is already LineUpScene, yet the old scene is still shown after one frame;
    // the switch is visible by the third.
    EXPECT_EQ(Shown(), "RosterScene");
    Frames(2);
    EXPECT_EQ(Shown(), "LineUpScene");
    EXPECT_TRUE(AppScene::Inst().asyncLoad->isDone());
    EXPECT_EQ(dynamic_cast<TestScene*>(AppScene::scene())->name(), "LineUpScene");
}

TEST_F(AppSceneTest, ALoadAskedWhileABackgroundLoadRunsIsDropped) {
    Enter(SceneType::RosterScene);
    AppScene::Load(SceneType::LineUpScene, false);
    changes.clear();
    // Force does not help against a running background load. The request is not queued either:
    // three frames later LineUpScene is shown, and ShopScene has to be asked for again.
    AppScene::Load(SceneType::ShopScene, true);
    AppScene::Load(SceneType::LeagueScene, false);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(AppScene::sceneType(), SceneType::LineUpScene);
    Frames(3);
    EXPECT_EQ(Shown(), "LineUpScene");
    AppScene::Load(SceneType::ShopScene, true);
    EXPECT_EQ(AppScene::sceneType(), SceneType::ShopScene);
}

TEST_F(AppSceneTest, BackNeverChangesTheScene) {
    Enter(SceneType::RosterScene);
    AppScene::Load(SceneType::LineUpScene, false);
    Frames(3);
    changes.clear();
    AppScene::Back(false);
    AppScene::Back(true);
    // Loads leave nothing on the stack, so neither form of Back has a scene to return to.
    EXPECT_EQ(AppScene::Inst().stackCount(), 0);
    EXPECT_EQ(AppScene::sceneType(), SceneType::LineUpScene);
    EXPECT_TRUE(changes.empty());
}

TEST_F(AppSceneTest, AnUnregisteredTypeIsRefusedAndLeavesTheSceneCurrent) {
    Enter(SceneType::RosterScene);
    engine::LogCapture log;
    // None has no scene entry. The refusal must come before the current scene is left, hence the
    // check that no exit line was logged.
    AppScene::Load(SceneType::None, true);
    EXPECT_EQ(AppScene::sceneType(), SceneType::RosterScene);
    EXPECT_FALSE(log.Contains("exit!"));
    EXPECT_TRUE(changes.empty());
}

TEST_F(AppSceneTest, ABackgroundLoadBeforeAnySceneRegisteredRunsOnTheAppRoot) {
    // A background load needs something to run on. With no scene object registered it has to use
    // the app root, so this precondition is what the test is about.
    ASSERT_EQ(AppScene::scene(), nullptr);
    AppScene::Load(SceneType::LoginScene, false);
    EXPECT_TRUE(AppScene::Inst().asyncLoad);
    Frames(3);
    EXPECT_EQ(Shown(), "LoginScene");
    EXPECT_NE(AppScene::scene(), nullptr);
}

TEST_F(AppSceneTest, ADestroyedSceneObjectReadsAsNone) {
    Enter(SceneType::RosterScene);
    auto* object = dynamic_cast<TestScene*>(AppScene::scene())->gameObject();
    engine::GameObject::Destroy(object);
    Frames(1);
    // AppScene must notice that the object has gone; handing out the old pointer would leave
    // callers with a dead scene.
    EXPECT_EQ(AppScene::scene(), nullptr);
}

TEST_F(AppSceneTest, PushRestoresTheTimeScale) {
    engine::Time::SetTimeScale(0.0f);
    TestScene* none = nullptr;
    // Even a push of null sets the scale back to 1, so a game paused at 0 does not stay frozen
    // after a scene change.
    AppScene::Push(none);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(AppSceneTest, ASubSceneChangeIsLoggedAndReported) {
    Enter(SceneType::ShopScene, 3);
    engine::LogCapture log;
    AppScene::Change(4);
    EXPECT_TRUE(log.Contains("[SCENE] ShopScene change sub scene (3>4)"));
    EXPECT_EQ(changes, (std::vector<Change>{{SceneType::ShopScene, 4}}));
    AppScene::OnChangeScene(nullptr);
    // Without a listener the sub scene still changes to 5, but the list keeps its single entry.
    AppScene::Change(5);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(AppScene::Inst().subSceneType(), 5);
}

TEST_F(AppSceneTest, TheMatchScenePreparesEvenWhenTheSwitchIsDropped) {
    AppSound::Initialize(AppMaster::appMgr()->gameObject());
    Enter(SceneType::RosterScene);
    AppScene::Load(SceneType::LineUpScene, false);
    // The track is started while the LineUpScene load is running, so its silence afterwards can be
    // put down to the GamePlayScene request.
    AppSound::PlayBGMSound(BGMSoundType::Main_1, false, 0.0f, 0.0f);
    AppScene::Load(SceneType::GamePlayScene, true);
    // The switch is refused because of the running load, but opening the loading image and
    // stopping the music happen regardless of that.
    EXPECT_EQ(AppScene::sceneType(), SceneType::LineUpScene);
    EXPECT_TRUE(LoadingImageUI::isOpen());
    EXPECT_FALSE(AppSound::Inst().uiBGMMgr.IsPlaying(BGMSoundType::Main_1));
}

TEST_F(AppSceneTest, ABreakLoadsTheBreakSceneAtOnce) {
    Enter(SceneType::RosterScene);
    AppBreak::UpdateBreakType(BreakType::Break_Maintaince);
    EXPECT_EQ(AppBreak::bt(), BreakType::Break_Maintaince);
    EXPECT_EQ(AppScene::sceneType(), SceneType::BreakScene);
    Frames(1);
    EXPECT_EQ(Shown(), "BreakScene");
    // The break type is static and would still be set in the next test.
    AppBreak::SetBt(BreakType::Break_None);
}

TEST_F(AppSceneTest, TheBackKeyWithNoPanelGoesBackAndPlaysTheCancelSound) {
    AppSound::Initialize(AppMaster::appMgr()->gameObject());
    Enter(SceneType::RosterScene);
    EXPECT_TRUE(AppMaster::OnBack());
    // Nothing is on the stack, so the scene stays; the cancel sound is the visible effect of the
    // key.
    EXPECT_EQ(AppScene::sceneType(), SceneType::RosterScene);
    EXPECT_TRUE(AppSound::Inst().uiSoundMgr.IsPlaying(UIEffectSound::Cancel));
}

class CountingAction : public IAction {
  public:
    int runs = 0;
    void Action() override { ++runs; }
};

TEST(AppMoveTest, ActionsRunByTheirKeyAndUnknownKeysAreLogged) {
    auto action = std::make_shared<CountingAction>();
    EXPECT_TRUE(AppMove::Add(1, action));
    // A key that is taken refuses the second action and keeps the first, as the single run counted
    // below confirms.
    EXPECT_FALSE(AppMove::Add(1, std::make_shared<CountingAction>()));
    // A null action may be stored, and running its key does nothing.
    EXPECT_TRUE(AppMove::Add(2, nullptr));
    AppMove::Action(1);
    AppMove::Action(2);
    EXPECT_EQ(action->runs, 1);
    engine::LogCapture log;
    AppMove::Action(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[MOVE] action(3) isn't exites!"));
    // The actions are static, so this also empties them for later tests.
    AppMove::Clear();
    AppMove::Action(1);
    EXPECT_EQ(action->runs, 1);
}

}  // namespace
