#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/DelayedCalls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "foundation/EnumNames.h"
#include "foundation/GameSetting.h"
#include "match/characters/Team.h"
#include "match/characters/TeamFactory.h"
#include "match/core/DataManager.h"
#include "match/core/GameData.h"
#include "match/core/GameInfo.h"
#include "match/core/GameManager.h"
#include "match/core/GameModule.h"
#include "match/core/HeadlessMatch.h"
#include "match/core/Instance.h"
#include "match/core/MatchDriver.h"
#include "match/core/MatchReport.h"
#include "match/core/Player.h"
#include "match/core/RescLoader.h"
#include "match/core/SinglePlayModule.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/GameSound.h"
#include "match/presentation/SmoothMove.h"
#include "screens/match/GamePlayScene.h"
#include "screens/match/MatchScenes.h"
#include "tables/StadiumTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/AppScene.h"

namespace {

using S = GameStateType;

// Matches entered through the match scene, on the shipped content.
class MatchSceneTest : public ShippedTablesSuite<> {
  protected:
    void SetUp() override {
        // The suite loads the tables itself: the app's whole start-up is not needed.
        ensureData = std::exchange(AppMaster::ensureData, nullptr);
        engine::LogCapture quiet;
        GameSetting::Initialize();
        MatchScenes::Register();
        clubs = Match::HeadlessMatch::Clubs();
        ASSERT_GE(clubs.size(), 2u);
    }
    void TearDown() override {
        engine::LogCapture quiet;
        match.Stop();
        if (engine::GameObject* scene = engine::GameObject::Find(Match::HeadlessMatch::kSceneName))
            engine::GameObject::Destroy(scene);
        engine::Engine::Step(0.0);
        GameData::SetMatchDataMgr(nullptr);
        GameModule::Unregister(PlayModuleType::SinglePlay);
        engine::AudioMixer::SetRecording(false);
        engine::AudioMixer::Clear();
        AppMaster::ensureData = ensureData;
    }

    // The lobby's set-up for a single-play match of that mode between the first two clubs.
    std::shared_ptr<DataManager> Setup(GameMode mode) {
        GameModule::Register(PlayModuleType::SinglePlay,
                             [] { return std::make_unique<Match::SinglePlayModule>(); });
        auto data = std::make_shared<DataManager>(mode, GameSubMode::None);
        data->Initialize();
        data->SetModuleType(PlayModuleType::SinglePlay);
        data->setInfo.stadiumTID = StadiumTBL::GetFirstUsedData()->TID;
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Away, "away", false));
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[1], 0, 2, FieldType::Home, "home", false));
        return data;
    }
    // Enters the match scene on the set-up, stepping until the loading is over; the loading
    // picture's values on every frame.
    std::vector<float> Enter(std::shared_ptr<DataManager> data) {
        engine::Random::InitState(1);
        GameData::SetMatchDataMgr(std::move(data));
        // Through the app's scene machine, as the lobby enters it: the exit route leaves from there.
        AppScene::Load(SceneType::GamePlayScene, true);
        engine::Engine::Step(0.0);
        std::vector<float> shown;
        for (int frame = 0; frame < 3000 && !Driver(); ++frame) {
            if (const RescLoader* loader = Match::Instance::rescLoader())
                shown.push_back(loader->loadRatio());
            engine::Engine::Step(0.02);
        }
        return shown;
    }
    static Match::MatchDriver* Driver() {
        engine::GameObject* scene = engine::GameObject::Find(Match::HeadlessMatch::kSceneName);
        return scene ? scene->GetComponent<Match::MatchDriver>() : nullptr;
    }
    static GamePlayScene* Scene() {
        engine::GameObject* scene = engine::GameObject::Find(Match::HeadlessMatch::kSceneName);
        return scene ? scene->GetComponent<GamePlayScene>() : nullptr;
    }
    static GameManager* Game() { return Match::Instance::gameMgr(); }
    // Steps until the state comes; false when it never did.
    static bool StepTo(S state, int maxFrames = 50 * 600) {
        for (int i = 0; i < maxFrames && Game(); ++i) {
            if (Game()->GetGameState() == state) return true;
            engine::Engine::Step(0.02);
        }
        return Game() && Game()->GetGameState() == state;
    }

    testsupport::TempDataDir dir;
    std::vector<int> clubs;
    Match::HeadlessMatch match;
    void (*ensureData)() = nullptr;
};

TEST_F(MatchSceneTest, LoadsWithARisingProgressPlaysToTheEndAndLeavesByItsRouteWithNothingLeft) {
    engine::LogCapture log;
    const std::vector<float> shown = Enter(Setup(GameMode::Practice));
    ASSERT_NE(Driver(), nullptr) << "the loading never ended";
    ASSERT_FALSE(shown.empty());
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
    EXPECT_FLOAT_EQ(Match::Instance::rescLoader()->loadRatio(), 1.0f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), StadiumTBL::GetFirstUsedData()->resource);
    EXPECT_NE(Game()->gameSound, nullptr);
    ASSERT_NE(Scene(), nullptr);
    EXPECT_NE(Scene()->sceneUI(), nullptr) << "the scene's UI root is open";

    ASSERT_TRUE(StepTo(S::GameExit, 50 * 60 * 60 * 3)) << "the match never ended";
    // Practice goes back to the roster scene, which replaces the match scene and its match.
    for (int i = 0; i < 10 && Scene(); ++i) engine::Engine::Step(0.02);
    EXPECT_EQ(AppScene::sceneType(), SceneType::RosterScene);
    EXPECT_EQ(Scene(), nullptr);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("[SOUND]"), nullptr);
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0);
    EXPECT_FALSE(engine::DelayedCalls::NextDueTicks().has_value());
}

TEST_F(MatchSceneTest, NothingRunsInTheMatchUntilTheLoadingIsOver) {
    engine::LogCapture log;
    engine::Random::InitState(1);
    GameData::SetMatchDataMgr(Setup(GameMode::Practice));
    engine::SceneManager::LoadScene(Match::HeadlessMatch::kSceneName);
    engine::Engine::Step(0.0);
    ASSERT_NE(Game(), nullptr);
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_TRUE(Match::Instance::isLoading());
        EXPECT_EQ(Game()->GetGameState(), S::None);
        engine::Engine::Step(0.02);
    }
}

TEST_F(MatchSceneTest, TheBackKeyPausesTheMatchClockAndResumesIt) {
    engine::LogCapture log;
    ASSERT_TRUE(match.Start({3, clubs[0], clubs[1]})) << match.startFault();
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    Match::GameInfo& info = *Game()->gameInfo;
    ASSERT_TRUE(AppScene::scene());
    AppScene::scene()->OnBack();
    EXPECT_TRUE(info.pause);
    const int pitches = Game()->defenseTeam()->pitcher()->pitchCount();
    // The shot of the pitch is on its way in: its movers stand still while paused.
    GameCamera* camera = Game()->gameCamera.get();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->camMove()->isRunning());
    const engine::Vector3 shot = camera->cameraObject()->transform()->position();
    for (int i = 0; i < 500; ++i) engine::Engine::Step(0.02);
    EXPECT_EQ(Game()->GetGameState(), S::Ready2Hit);
    EXPECT_EQ(Game()->defenseTeam()->pitcher()->pitchCount(), pitches);
    EXPECT_EQ(camera->cameraObject()->transform()->position(), shot);
    for (const auto& [key, sound] : *Game()->gameSound->sndEffect.sounds) {
        const engine::AudioSource* audio = sound.audio.get();
        EXPECT_FALSE(audio && audio->isPlaying()) << EnumToString(key);
    }

    AppScene::scene()->OnBack();
    EXPECT_FALSE(info.pause);
    for (int i = 0; i < 500 && Game()->defenseTeam()->pitcher()->pitchCount() == pitches; ++i)
        engine::Engine::Step(0.02);
    EXPECT_GT(Game()->defenseTeam()->pitcher()->pitchCount(), pitches);
}

TEST_F(MatchSceneTest, SendingTheAppAwayInterruptsOnlyAVersusOrEventMatch) {
    engine::LogCapture log;
    struct Case {
        GameMode mode;
        bool interrupts;
    };
    for (const Case& c : {Case{GameMode::Practice, false}, Case{GameMode::Versus, true},
                          Case{GameMode::Event, true}, Case{GameMode::Tutorial, false}}) {
        Enter(Setup(c.mode));
        ASSERT_NE(Driver(), nullptr);
        ASSERT_TRUE(StepTo(S::Ready2Hit));
        engine::Engine::Pause(true);
        engine::Engine::Pause(false);
        EXPECT_EQ(Game()->GetGameState() == S::Interrupt, c.interrupts) << static_cast<int>(c.mode);
        engine::GameObject::Destroy(engine::GameObject::Find(Match::HeadlessMatch::kSceneName));
        engine::Engine::Step(0.0);
        EXPECT_EQ(Game(), nullptr);
    }
}

TEST_F(MatchSceneTest, WithoutSetUpDataOnlyADevelopmentBuildPlaysATestMatch) {
    engine::LogCapture log;
    GameModule::Register(PlayModuleType::SinglePlay,
                         [] { return std::make_unique<Match::SinglePlayModule>(); });
    engine::Application::SetDevelopmentBuild(false);
    engine::SceneManager::LoadScene(Match::HeadlessMatch::kSceneName);
    engine::Engine::Step(0.0);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(log.Contains("no match set-up data"));
    EXPECT_EQ(AppScene::sceneType(), SceneType::LobbyScene);
    for (int i = 0; i < 5; ++i) engine::Engine::Step(0.02);

    engine::Application::SetDevelopmentBuild(true);
    engine::SceneManager::LoadScene(Match::HeadlessMatch::kSceneName);
    engine::Engine::Step(0.0);
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(log.Contains("### test setting @@@"));
    EXPECT_EQ(Match::Instance::dataMgr()->gameMode(), GameMode::Editor);
    engine::Application::SetDevelopmentBuild(false);
}

// What the silent mixer heard during one seeded match, as "source" names in order.
std::vector<std::string> HeardMatch(Match::HeadlessMatch& match, uint32_t seed, int away, int home,
                                    Match::MatchReport* report) {
    engine::AudioMixer::Clear();
    engine::AudioMixer::SetRecording(true);
    EXPECT_TRUE(match.Start({seed, away, home}));
    EXPECT_TRUE(match.Run());
    if (report) *report = Match::MatchReport::Gather(*match.gameMgr(), seed);
    match.Stop();
    engine::AudioMixer::SetRecording(false);
    std::vector<std::string> heard;
    for (const engine::AudioMixer::Start& start : engine::AudioMixer::starts()) heard.push_back(start.source);
    return heard;
}

int Count(const std::vector<std::string>& heard, const std::string& name) {
    return static_cast<int>(std::count(heard.begin(), heard.end(), name));
}

TEST_F(MatchSceneTest, ASeededMatchSoundsTheSameTwiceWithACallForEveryPitchAndPlay) {
    engine::LogCapture log;
    Match::MatchReport report;
    const std::vector<std::string> first = HeardMatch(match, 5, clubs[0], clubs[1], &report);
    const std::vector<std::string> second = HeardMatch(match, 5, clubs[0], clubs[1], nullptr);
    EXPECT_EQ(first, second);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "InGameStart");
    EXPECT_EQ(first.back(), "InGameLose") << "two computer sides: nobody's win";

    int walks = 0, homeRuns = 0, strikeOuts = 0;
    for (const auto* side : {&report.away, &report.home})
        for (const auto& batter : side->batters)
            walks += batter.BB, homeRuns += batter.HR, strikeOuts += batter.SO;
    EXPECT_EQ(Count(first, "CallBaseOnBalls"), walks);
    EXPECT_EQ(Count(first, "CallHomeRun"), homeRuns);
    EXPECT_EQ(Count(first, "CallStrikeOut"), strikeOuts);
    EXPECT_GT(Count(first, "CallStrike"), 0);
    EXPECT_GT(Count(first, "CallBall"), 0);
    EXPECT_GT(Count(first, "CallOut"), 0);
    EXPECT_GT(Count(first, "PitchBall"), 0);
    EXPECT_GT(Count(first, "StrikeOut_Home") + Count(first, "StrikeOut_Away"), 0);
    EXPECT_GE(Count(first, "InGameInning"), 16) << "every change of a nine-inning match";
}

TEST_F(MatchSceneTest, AWalkPlaysBallFoursCallNotTheThirdBalls) {
    engine::LogCapture log;
    engine::AudioMixer::Clear();
    engine::AudioMixer::SetRecording(true);
    ASSERT_TRUE(match.Start({5, clubs[0], clubs[1]}));
    ASSERT_TRUE(match.Run());
    const std::vector<engine::AudioMixer::Start>& heard = engine::AudioMixer::starts();
    int walks = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        if (heard[i].source != "CallBaseOnBalls") continue;
        ++walks;
        // The catch and the call of the pitch that made the walk start at the same moment.
        for (size_t j = i; j-- > 0 && heard[j].time == heard[i].time;)
            EXPECT_NE(heard[j].source, "CallBall3") << "at " << heard[i].time;
    }
    EXPECT_GT(walks, 0);
}

}  // namespace
