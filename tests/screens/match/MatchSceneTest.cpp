/*
 * Plays matches through the match scene on the shipped tables, from the hand-over of the set-up to
 * the exit. A match gets in by one of three roads: a set-up built here and loaded through the
 * app's scene machine, a headless start from a seed and two clubs, or a bare load of the scene
 * without any set-up. After that the tests step the engine and read the match through global
 * lookups. Those globals, the scene object, the module registry and the audio mixer outlive a
 * test, so TearDown has to clear them in order before the next one.
 */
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
#include "engine/LogLevel.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/physics/Collider.h"
#include "foundation/EnumNames.h"
#include "foundation/GameSetting.h"
#include "match/characters/Graphics_LightMapSetter.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/characters/TeamFactory.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/ActState.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameData.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/flow/MatchDriver.h"
#include "match/flow/MatchReport.h"
#include "match/flow/RescLoader.h"
#include "match/flow/SinglePlayModule.h"
#include "match/flow/StadiumManager.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/GameSound.h"
#include "match/presentation/SmoothMove.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitchRelease.h"
#include "match/situation/PitchingPredictionList.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/PracticeModePlayUI.h"
#include "screens/content/QuestComponentTypes.h"
#include "screens/content/TutorialGroupUI.h"
#include "screens/content/Tutorial_InGame.h"
#include "screens/match/GamePlayScene.h"
#include "screens/match/MatchBatterUI.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/MatchUserInfoUI.h"
#include "screens/match/PitchingGaugeUI.h"
#include "tables/StadiumTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/AppScene.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/MainUI.h"
#include "ui/MatchSetup.h"
#include "ui/TutorialItemUI.h"

namespace {

using S = GameStateType;
namespace Sim = Zelt::Mechanism;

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
        // Stops a match started from a seed; one entered through the set-up never touched this
        // object, and its scene is looked up by name below.
        match.Stop();
        if (engine::GameObject* scene = engine::GameObject::Find(Match::HeadlessMatch::kSceneName))
            engine::GameObject::Destroy(scene);
        // A destroyed scene is gone after the next step, so one is run before the data and the
        // module that the match used are taken away.
        engine::Engine::Step(0.0);
        GameData::SetMatchDataMgr(nullptr);
        GameModule::Unregister(PlayModuleType::SinglePlay);
        engine::AudioMixer::SetRecording(false);
        engine::AudioMixer::Clear();
        // Put back last, so the app's start-up hook stays empty while the scene is being taken
        // down.
        AppMaster::ensureData = ensureData;
    }

    // The lobby's set-up for a single-play match of that mode between the first two clubs.
    std::shared_ptr<DataManager> Setup(GameMode mode) {
        // The registry keeps a factory and not a module, so each match gets a module of its own;
        // TearDown removes the entry.
        GameModule::Register(PlayModuleType::SinglePlay,
                             [] { return std::make_unique<Match::SinglePlayModule>(); });
        auto data = std::make_shared<DataManager>(mode, GameSubMode::None);
        data->Initialize();
        data->SetModuleType(PlayModuleType::SinglePlay);
        // The tests compare the loaded park with this same first used row.
        data->setInfo.stadiumTID = StadiumTBL::GetFirstUsedData()->TID;
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Away, "away", false));
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[1], 0, 2, FieldType::Home, "home", false));
        return data;
    }
    // Wraps the data as the scene expects to receive it; the set-up is read-only from here on.
    static std::shared_ptr<const MatchSetup> SetupOf(std::shared_ptr<DataManager> data) {
        auto setup = std::make_shared<MatchSetup>();
        setup->dataMgr = std::move(data);
        return setup;
    }
    // Enters the match scene on the set-up, stepping until the loading is over; the loading
    // picture's values on every frame.
    std::vector<float> Enter(std::shared_ptr<DataManager> data) {
        // Seeded before the load, so that what is drawn during the loading and the match repeats
        // from run to run.
        engine::Random::InitState(1);
        // Through the app's scene machine, as the lobby enters it: the exit route leaves from there.
        MatchSetup::LoadMatch(SetupOf(std::move(data)), true);
        engine::Engine::Step(0.0);
        std::vector<float> shown;
        // The driver's presence on the scene object marks the end of the loading. The wait is
        // bounded at 3000 frames, 60 s of game time, and a timeout returns normally, so a caller
        // has to check Driver() to notice it.
        for (int frame = 0; frame < 3000 && !Driver(); ++frame) {
            // There may be no loader yet on the first frames; those add no value to the list.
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
        // The state is tested before each step, so a match already there is not moved on. The
        // default limit is 30000 frames, 600 s of game time, and the loop also ends when the match
        // disappears.
        for (int i = 0; i < maxFrames && Game(); ++i) {
            if (Game()->GetGameState() == state) return true;
            engine::Engine::Step(0.02);
        }
        // Looks once more, because the last step may have brought the state after the loop's final
        // test.
        return Game() && Game()->GetGameState() == state;
    }

    // Declared ahead of the match, so it is destroyed after it.
    testsupport::TempDataDir dir;
    std::vector<int> clubs;
    Match::HeadlessMatch match;
    void (*ensureData)() = nullptr;
};

// Follows the script step by step: taps on the guide move it on, engine steps let the match react,
// and the step number is checked after each stage so that a failure shows where the script
// stopped. Each stage depends on the one before it, so the order cannot be changed. Where the
// presentation would end a shot or start a motion, the test does so itself.
TEST_F(MatchSceneTest,
       TheTutorialMatchRunsItsTwentyOneStepsWithTheForcedMissAndHomeRunAndSavesTheNextTutorial) {
    engine::LogCapture log;
    MainUI::SettingUI();
    QuestComponentTypes::Register();
    TutorialManager& tutorial = TutorialManager::Inst();
    tutorial.Initialize();
    tutorial.SetTutorial(TutorialContentsType::InGame, 1);
    // The teams have to be set before the tutorial's match data is handed to the scene in the next
    // line.
    tutorial.SetInGameTeamData();
    Enter(tutorial.matchMgr());
    ASSERT_NE(Driver(), nullptr);
    ASSERT_NE(Game()->gameModule, nullptr);
    EXPECT_EQ(Game()->gameModule->moduleType(), PlayModuleType::TutorialPlay);
    EXPECT_FALSE(log.Contains("Failed GameModule Create"));
    // The script plays through the practice HUD's pitcher and batter panels.
    GamePlaySceneUI* ui = Scene() ? Scene()->sceneUI() : nullptr;
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui->At<PracticeModePlayUI>(GamePlaySceneUI::PracticeModePlay), nullptr);
    MatchPitcherUI* pitcher = ui->At<MatchPitcherUI>(GamePlaySceneUI::Pitcher);
    MatchBatterUI* batter = ui->At<MatchBatterUI>(GamePlaySceneUI::Batter);
    ASSERT_NE(pitcher, nullptr);
    ASSERT_NE(batter, nullptr);
    // No match information: the pitcher walks up at once, and the guide follows the admissions.
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    // A few more frames let the guide answer the state that has just been reached.
    for (int i = 0; i < 5; ++i) engine::Engine::Step(0.02);
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::PitchKindClick);
    EXPECT_TRUE(Game()->gameInfo->pause) << "stopped for the guide";
    TutorialGroupUI* guide = TutorialGroupUI::Find();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->stepItem(), nullptr);
    EXPECT_TRUE(guide->stepItem()->isActive());
    // The pitch chosen on the guide is the one the pitcher's panel selects, and its gauge starts.
    guide->stepItem()->OnSelect(1);
    // Choices on the guide count from zero, so selecting 1 means the second predicted pitch.
    const Match::PitchingPredictionData* second =
        Game()->gameInfo->pitchingPredictionList().GetPredictData(1);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(pitcher->setInfo->predictionData(), nullptr);
    // Compared by content, since the panel need not hold the same object as the list.
    EXPECT_TRUE(pitcher->setInfo->predictionData()->IsEqual(*second));
    EXPECT_TRUE(pitcher->gaugeUI()->enabledGauge);
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::PitchSelectDesc);
    guide->stepItem()->OnNext();
    guide->stepItem()->OnNext();
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::PitchingExcellentDesc);
    EXPECT_FALSE(Game()->gameInfo->pause) << "the gauge's step lets the match run";

    // A finger lifted with the bar on the gauge's centre throws an excellent pitch, which stops
    // the match; the away batter always misses it.
    guide->stepItem()->OnNext();
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::PitchingGaugeUp);
    const float centre = Game()->gameInfo->pitchingGaugeInfo().centerPos();
    // Stops as soon as the bar is within 0.004 of the centre, so that it is not carried past by
    // another step: with a centre at 0.5 the loop would end at 0.496 or above. The limit is 10 s
    // of game time.
    for (int i = 0; i < 50 * 10 && pitcher->gaugeUI()->gaugeRate() < centre - 0.004f; ++i)
        engine::Engine::Step(0.02);
    // Reaching the centre is not enough: the pitch becomes excellent when the finger is lifted.
    EXPECT_FALSE(pitcher->IsExcell());
    ASSERT_TRUE(pitcher->onEndJoystick);
    pitcher->onEndJoystick();
    EXPECT_TRUE(pitcher->IsExcell());
    engine::Engine::Step(0.02);
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::PitchingClick);
    EXPECT_TRUE(Game()->gameInfo->pause);
    guide->stepItem()->OnNext();
    ASSERT_TRUE(StepTo(S::ThrowDirecting, 50));
    // Ends the throw's directing by hand, then reports the start of the pitcher's motion to the
    // offence and the defence alike, so that both sides of the simulation take part in the pitch.
    Game()->SetGameState(S::ThrowDirectingEnd, true);
    engine::Engine::Step(0.02);
    Sim::EventManager* events = Sim::Instance::EVENT_MANAGER();
    events->OnEvent_Offense(Sim::OFFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1);
    events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1);
    // Runs for as long as the script stays on the motion step, for at most 60 s of game time; the
    // check after it tells a finished pitch from a timeout.
    for (int i = 0; i < 50 * 60 && tutorial.tutorialStepNo() == Tutorial_InGame::PitchingMotion; ++i)
        engine::Engine::Step(0.02);
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::PitchingEnd);
    EXPECT_FALSE(Game()->gameInfo->isHit()) << "the forced miss";
    EXPECT_TRUE(Game()->gameInfo->pause);
    // The inning changes at once; the player's batter comes in and the match stops for his guess.
    guide->stepItem()->OnNext();
    ASSERT_TRUE(StepTo(S::Ready2Hit, 50 * 60));
    for (int i = 0; i < 5; ++i) engine::Engine::Step(0.02);
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::HitKindClick);
    EXPECT_TRUE(Game()->attackTeam()->isControl()) << "the player bats in the bottom half";
    EXPECT_TRUE(Game()->gameInfo->pause);
    // The guess is the batting panel's practice swing at that area.
    guide->stepItem()->OnSelect(2);
    // Again counted from zero: choice 2 is the third area.
    EXPECT_EQ(Game()->gameInfo->enum_SwingDirection(), PitchDirectionType::pitchArea_3);
    EXPECT_TRUE(batter->bSwing);
    guide->stepItem()->OnNext();  // the help
    guide->stepItem()->OnNext();  // the gauge: the match runs
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::BattingExcellentDesc);
    engine::Engine::Step(0.02);
    EXPECT_TRUE(Game()->gameInfo->pause) << "the timing's box stops the match";
    // The match stops when the batting gauge reaches its excellent window.
    guide->stepItem()->OnNext();
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::BattingGaugeUp);
    ASSERT_TRUE(StepTo(S::Throw, 50 * 60));
    // Waits for the script to leave the gauge step by itself, as the test does not touch the bat
    // here.
    for (int i = 0; i < 50 * 10 && tutorial.tutorialStepNo() == Tutorial_InGame::BattingGaugeUp; ++i)
        engine::Engine::Step(0.02);
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::BattingClick);
    EXPECT_EQ(Game()->gameInfo->battingGaugeInfo().GetBattingResult(), BattingRelease::Excellent);
    EXPECT_TRUE(Game()->gameInfo->pause);
    // The batting panel's swing: the forced home run ends the match without its score state.
    guide->stepItem()->OnNext();
    EXPECT_TRUE(Game()->gameInfo->isSwing);
    // Gathered on every frame, because a score state that came and went would not be visible at
    // the end.
    bool scored = false;
    for (int i = 0; i < 50 * 120 && Game() && Game()->GetGameState() != S::GameEnd; ++i) {
        scored = scored || Game()->GetGameState() == S::Score;
        // The hit's directing ends as the presentation would end it.
        if (Game()->GetGameState() == S::HitDirecting) {
            Game()->SetGameState(S::HitDirectingEnd, true);
            Match::ActState::OnHitBall();
        }
        engine::Engine::Step(0.02);
    }
    // The loop also ends when the match is gone, so this is checked before the state is read.
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GetGameState(), S::GameEnd);
    EXPECT_FALSE(scored);
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_InGame::InGameEnd);
    // The last tap saves the league-reward tutorial and leaves the match.
    guide->stepItem()->OnNext();
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::LeagueReward);
    EXPECT_TRUE(StepTo(S::GameExit, 50));
    // The tutorial manager is shared and outlives the test, so it is initialised again for
    // whatever runs next.
    tutorial.Initialize();
}

TEST_F(MatchSceneTest, LoadsWithARisingProgressPlaysToTheEndAndLeavesByItsRouteWithNothingLeft) {
    engine::LogCapture log;
    const std::vector<float> shown = Enter(Setup(GameMode::Practice));
    ASSERT_NE(Driver(), nullptr) << "the loading never ended";
    ASSERT_FALSE(shown.empty());
    // The ratio may stand still between two frames, but it must not fall.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
    EXPECT_FLOAT_EQ(Match::Instance::rescLoader()->loadRatio(), 1.0f);
    // The park is a scene of its own and becomes the active one, while the match scene's object
    // can still be found by name.
    EXPECT_EQ(engine::SceneManager::activeSceneName(), StadiumTBL::GetFirstUsedData()->resource);
    EXPECT_NE(Game()->gameSound, nullptr);
    ASSERT_NE(Scene(), nullptr);
    EXPECT_NE(Scene()->sceneUI(), nullptr) << "the scene's UI root is open";

    // At 50 frames a second this allows three hours of game time for the whole match.
    ASSERT_TRUE(StepTo(S::GameExit, 50 * 60 * 60 * 3)) << "the match never ended";
    // Practice goes back to the roster scene, which replaces the match scene and its match.
    for (int i = 0; i < 10 && Scene(); ++i) engine::Engine::Step(0.02);
    EXPECT_EQ(AppScene::sceneType(), SceneType::RosterScene);
    EXPECT_EQ(Scene(), nullptr);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("[SOUND]"), nullptr);
    // A routine or a delayed call left over would go on running in the next scene, against a match
    // that no longer exists.
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0);
    EXPECT_FALSE(engine::DelayedCalls::NextDueTicks().has_value());
}

// The lobby hands the scene its set-up: the app's data of the current mode is not the road, and
// nothing is left behind for the next scene.
TEST_F(MatchSceneTest, TheMatchIsBuiltFromTheSetUpItIsHandedWhichItTakesOnce) {
    engine::LogCapture log;
    std::shared_ptr<DataManager> data = Setup(GameMode::Practice);
    // A decoy: the app's global data holds another match of another mode, which the scene must not
    // pick up.
    GameData::SetMatchDataMgr(Setup(GameMode::Versus));
    // The pointer is copied here and not moved, so the test keeps it to check that the scene holds
    // this very object.
    Enter(data);
    ASSERT_NE(Scene(), nullptr);
    ASSERT_NE(Scene()->matchSetup, nullptr);
    EXPECT_EQ(Scene()->matchSetup->dataMgr, data);
    EXPECT_EQ(Match::Instance::dataMgr(), data.get());
    EXPECT_EQ(Scene()->gameMgr(), Game());
    // The scene has already taken the set-up, so a second taker finds none.
    EXPECT_EQ(MatchSetup::Take(), nullptr);
}

TEST_F(MatchSceneTest, TheLoadingIndexesTheParkEveryPartUnderANameOfItsOwn) {
    engine::LogCapture log;
    Enter(Setup(GameMode::Practice));
    ASSERT_NE(Driver(), nullptr) << "the loading never ended";
    const StadiumManager* stadium = Game()->stadiumMgr.get();
    ASSERT_NE(stadium, nullptr);
    ASSERT_NE(stadium->stadiumData(), nullptr);
    EXPECT_EQ(stadium->stadiumData()->TID, StadiumTBL::GetFirstUsedData()->TID);
    ASSERT_NE(stadium->stadiumObject(), nullptr);
    EXPECT_EQ(stadium->stadiumObject()->name(), StadiumTBL::GetFirstUsedData()->resource);
    // The index cannot show a part that failed to get in, so the log is searched for the messages.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Stadium hash add failed!"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Stadium find failed!"));
    // The ground's collider and the look's light-mapped turf are two parts, both found by name.
    const auto& index = stadium->hashObject();
    ASSERT_TRUE(index.contains("Field"));
    EXPECT_NE(index.at("Field")->GetComponent<engine::Collider>(), nullptr);
    ASSERT_TRUE(index.contains("Turf"));
    EXPECT_NE(index.at("Turf")->GetComponent<Zelt::Models::Graphics_LightMapSetter>(), nullptr);
    EXPECT_TRUE(index.contains("Look"));
}

TEST_F(MatchSceneTest, NothingRunsInTheMatchUntilTheLoadingIsOver) {
    engine::LogCapture log;
    // Repeats the opening of Enter, which cannot be used here because it steps until the loading
    // is over.
    engine::Random::InitState(1);
    MatchSetup::LoadMatch(SetupOf(Setup(GameMode::Practice)), true);
    engine::Engine::Step(0.0);
    ASSERT_NE(Game(), nullptr);
    // Twenty frames cover 0.4 s of game time, which has to stay shorter than the loading; a faster
    // loading would fail the test without the match having run early.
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
    // The reference stays valid because the same match goes on through the pause and the
    // resumption.
    Match::GameInfo& info = *Game()->gameInfo;
    ASSERT_TRUE(AppScene::scene());
    AppScene::scene()->OnBack();
    EXPECT_TRUE(info.pause);
    // Taken while paused and used twice: the count must stand still during the pause and rise
    // after it.
    const int pitches = Game()->defenseTeam()->pitcher()->pitchCount();
    // The shot of the pitch is on its way in: its movers stand still while paused.
    GameCamera* camera = Game()->gameCamera.get();
    ASSERT_NE(camera, nullptr);
    // Required so that the unmoved camera below proves something: a mover at rest would not move
    // without a pause either.
    ASSERT_TRUE(camera->camMove()->isRunning());
    const engine::Vector3 shot = camera->cameraObject()->transform()->position();
    // Ten seconds of game time, during which an unpaused match would be expected to throw.
    for (int i = 0; i < 500; ++i) engine::Engine::Step(0.02);
    EXPECT_EQ(Game()->GetGameState(), S::Ready2Hit);
    EXPECT_EQ(Game()->defenseTeam()->pitcher()->pitchCount(), pitches);
    EXPECT_EQ(camera->cameraObject()->transform()->position(), shot);
    for (const auto& [key, sound] : *Game()->gameSound->sndEffect.sounds) {
        // A sound that has no source yet counts as silent.
        const engine::AudioSource* audio = sound.audio.get();
        EXPECT_FALSE(audio && audio->isPlaying()) << EnumToString(key);
    }

    AppScene::scene()->OnBack();
    EXPECT_FALSE(info.pause);
    // Ends at the first new pitch, or after ten seconds if none comes.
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
    // Both kinds of mode are listed, so the test fails for a missing interruption as well as for
    // an unwanted one.
    for (const Case& c : {Case{GameMode::Practice, false}, Case{GameMode::Versus, true},
                          Case{GameMode::Event, true}, Case{GameMode::Tutorial, false}}) {
        Enter(Setup(c.mode));
        ASSERT_NE(Driver(), nullptr);
        ASSERT_TRUE(StepTo(S::Ready2Hit));
        // Sends the app away and brings it back without a step in between, so the interruption has
        // to happen in the calls themselves.
        engine::Engine::Pause(true);
        engine::Engine::Pause(false);
        EXPECT_EQ(Game()->GetGameState() == S::Interrupt, c.interrupts) << static_cast<int>(c.mode);
        // Enter stops waiting as soon as it finds a driver, so the old scene has to be gone before
        // the next round or its driver would be taken for the new one.
        engine::GameObject::Destroy(engine::GameObject::Find(Match::HeadlessMatch::kSceneName));
        engine::Engine::Step(0.0);
        EXPECT_EQ(Game(), nullptr);
    }
}

TEST_F(MatchSceneTest, WithoutSetUpDataOnlyADevelopmentBuildPlaysATestMatch) {
    engine::LogCapture log;
    // The first half runs as a release build: the scene finds no set-up, starts no match and sends
    // the player to the lobby.
    engine::Application::SetDevelopmentBuild(false);
    engine::SceneManager::LoadScene(Match::HeadlessMatch::kSceneName);
    engine::Engine::Step(0.0);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(log.Contains("no match set-up data"));
    EXPECT_EQ(AppScene::sceneType(), SceneType::LobbyScene);
    // Lets the change of scene settle before the match scene is loaded a second time.
    for (int i = 0; i < 5; ++i) engine::Engine::Step(0.02);

    engine::Application::SetDevelopmentBuild(true);
    engine::SceneManager::LoadScene(Match::HeadlessMatch::kSceneName);
    engine::Engine::Step(0.0);
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(log.Contains("### test setting @@@"));
    // The mode tells the built-in test match from one set up in the lobby.
    EXPECT_EQ(Match::Instance::dataMgr()->gameMode(), GameMode::Editor);
    engine::Application::SetDevelopmentBuild(false);
    // The scenes' own registry makes its single-play module: the test match is played.
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    EXPECT_EQ(Match::Instance::playModuleType(), PlayModuleType::SinglePlay);
    EXPECT_FALSE(log.Contains("Failed GameModule Create"));
}

TEST_F(MatchSceneTest, TheTestMatchsBoardsShowItsOwnTeamsAndNoneOfTheLastNetMatch) {
    // The league's shared record is filled with recognisable values, so any that leaked onto the
    // boards would show up.
    Net::LeagueMessages::MatchData& record = LeagueManager::Inst().matchData;
    record.away.userKey = 9001;
    record.away.userName = "Last Opponents";
    record.home.userKey = 9002;
    record.home.leaguePoint = 1250;
    engine::Application::SetDevelopmentBuild(true);
    engine::SceneManager::LoadScene(Match::HeadlessMatch::kSceneName);
    engine::Engine::Step(0.0);
    // Switched back before the first fatal check, so an early return cannot leave the flag on for
    // later tests.
    engine::Application::SetDevelopmentBuild(false);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Scene()->matchSetup, nullptr);
    const Net::LeagueMessages::MatchData& clubs = Scene()->matchSetup->matchData;
    // Indexed by the side's enum value below, so the order here has to be away first, then home.
    const Match::Team* teams[] = {Match::Instance::awayTeam(), Match::Instance::homeTeam()};
    for (FieldType side : {FieldType::Away, FieldType::Home}) {
        const Net::LeagueMessages::MatchTeam& shown = side == FieldType::Home ? clubs.home : clubs.away;
        const Match::TeamInfo& team = *teams[static_cast<int>(side)]->teamInfo;
        EXPECT_EQ(shown.userKey, team.userCode);
        EXPECT_EQ(shown.userName, team.teamName);
        // Both sides of the test match are the same club, so one name is expected twice.
        EXPECT_EQ(team.teamName, Match::HeadlessMatch::ClubName(1)) << "a club is shown by its name";
        // Without this the comparisons of names would also pass on two empty strings.
        EXPECT_FALSE(team.teamName.empty());
        // A leak from the league's record would give 1250 on the home side.
        EXPECT_EQ(shown.leaguePoint, 0);
    }
    EXPECT_EQ(record.away.userName, "Last Opponents")
        << "the league's record is the lobby's, not the match's";
    // The record is shared between tests, so it is emptied again.
    record = {};
}

TEST_F(MatchSceneTest, AHeadlessMatchThroughTheSceneRecordsItsClubsForTheBoards) {
    ASSERT_TRUE(match.Start({3, clubs[0], clubs[1]}));
    ASSERT_NE(Scene(), nullptr);
    ASSERT_NE(Scene()->matchSetup, nullptr);
    // No lobby was involved: the start itself has to fill the record. Names are checked against
    // the clubs asked for, and keys and park against the running match, so swapped sides would be
    // noticed.
    const Net::LeagueMessages::MatchData& record = Scene()->matchSetup->matchData;
    EXPECT_EQ(record.away.userName, Match::HeadlessMatch::ClubName(clubs[0]));
    EXPECT_EQ(record.home.userName, Match::HeadlessMatch::ClubName(clubs[1]));
    EXPECT_FALSE(record.away.userName.empty());
    EXPECT_EQ(record.away.userKey, Match::Instance::awayTeam()->teamInfo->userCode);
    EXPECT_EQ(record.home.userKey, Match::Instance::homeTeam()->teamInfo->userCode);
    EXPECT_EQ(record.matchStadiumID, Match::Instance::dataMgr()->setInfo.stadiumTID);
}

// What the silent mixer heard during one seeded match, as "source" names in order.
std::vector<std::string> HeardMatch(Match::HeadlessMatch& match, uint32_t seed, int away, int home,
                                    Match::MatchReport* report) {
    // Cleared before recording, so the list holds the sounds of this match alone.
    engine::AudioMixer::Clear();
    engine::AudioMixer::SetRecording(true);
    EXPECT_TRUE(match.Start({seed, away, home}));
    EXPECT_TRUE(match.Run());
    // Gathered before the match is stopped, because the report is read from its manager.
    if (report) *report = Match::MatchReport::Gather(*match.gameMgr(), seed);
    match.Stop();
    engine::AudioMixer::SetRecording(false);
    std::vector<std::string> heard;
    // The recorded starts remain after recording is switched off; the next Clear removes them.
    for (const engine::AudioMixer::Start& start : engine::AudioMixer::starts()) heard.push_back(start.source);
    return heard;
}

int Count(const std::vector<std::string>& heard, const std::string& name) {
    // Compares whole names, so counting "CallStrike" does not take in "CallStrikeOut", nor
    // "CallBall" the call "CallBall3".
    return static_cast<int>(std::count(heard.begin(), heard.end(), name));
}

TEST_F(MatchSceneTest, ASeededMatchSoundsTheSameTwiceWithACallForEveryPitchAndPlay) {
    engine::LogCapture log;
    Match::MatchReport report;
    // The report is taken from the first run alone; the second is there to be compared sound by
    // sound, order included.
    const std::vector<std::string> first = HeardMatch(match, 5, clubs[0], clubs[1], &report);
    const std::vector<std::string> second = HeardMatch(match, 5, clubs[0], clubs[1], nullptr);
    EXPECT_EQ(first, second);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "InGameStart");
    EXPECT_EQ(first.back(), "InGameLose") << "two computer sides: nobody's win";

    // The totals cover the batters of both sides, as the recorded calls do not tell whose batter
    // they were for.
    int walks = 0, homeRuns = 0, strikeOuts = 0;
    for (const auto* side : {&report.away, &report.home})
        for (const auto& batter : side->batters)
            walks += batter.BB, homeRuns += batter.HR, strikeOuts += batter.SO;
    // These calls must match the report exactly: a missing call and a doubled one both fail.
    EXPECT_EQ(Count(first, "CallBaseOnBalls"), walks);
    EXPECT_EQ(Count(first, "CallHomeRun"), homeRuns);
    EXPECT_EQ(Count(first, "CallStrikeOut"), strikeOuts);
    // No totals are drawn from the report for these sounds, so the test asks just that each was
    // heard.
    EXPECT_GT(Count(first, "CallStrike"), 0);
    EXPECT_GT(Count(first, "CallBall"), 0);
    EXPECT_GT(Count(first, "CallOut"), 0);
    EXPECT_GT(Count(first, "PitchBall"), 0);
    // The sound differs by side, and one strikeout by either is enough.
    EXPECT_GT(Count(first, "StrikeOut_Home") + Count(first, "StrikeOut_Away"), 0);
    // Nine innings have 18 halves. When the home side need not bat in the last one, 17 are played,
    // with 16 changes between them; a longer match has more.
    EXPECT_GE(Count(first, "InGameInning"), 16) << "every change of a nine-inning match";
}

TEST_F(MatchSceneTest, AWalkPlaysBallFoursCallNotTheThirdBalls) {
    engine::LogCapture log;
    engine::AudioMixer::Clear();
    engine::AudioMixer::SetRecording(true);
    ASSERT_TRUE(match.Start({5, clubs[0], clubs[1]}));
    ASSERT_TRUE(match.Run());
    // A reference to the mixer's own list, which must not be cleared while the loop reads it;
    // TearDown does that later.
    const std::vector<engine::AudioMixer::Start>& heard = engine::AudioMixer::starts();
    int walks = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        // From each walk's call the inner loop goes back through the sounds that started at the
        // same time and stops at the first earlier one. With the call at index 7 and equal times
        // at 5 and 6, it checks 6, then 5, and ends at 4; a call at index 0 has nothing to check.
        if (heard[i].source != "CallBaseOnBalls") continue;
        ++walks;
        // The catch and the call of the pitch that made the walk start at the same moment.
        for (size_t j = i; j-- > 0 && heard[j].time == heard[i].time;)
            EXPECT_NE(heard[j].source, "CallBall3") << "at " << heard[i].time;
    }
    // Without a single walk the loop would check nothing and the test would pass for no reason.
    EXPECT_GT(walks, 0);
}

}  // namespace
