/*
 * Builds matches through the static Match::Instance facade and checks what a new match holds, how
 * the host's callbacks reach it and what the facade answers when none is running. The fixture's
 * Start() returns the GameManager of a running match, while the modules and their UIs write their
 * calls into the shared journal, so behaviour can be read as an ordered list of strings. A test
 * that loads by hand calls Initialize, LoadMatch01 and then Loading, and ticks reach nothing
 * before that last call. An unforced state request takes effect in the physics step, not in the
 * frame.
 */
#include <gtest/gtest.h>

#include <utility>

#include "MatchFixture.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "match/ball/BallManager.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Team.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameSituation.h"
#include "match/flow/HUDManager.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/InningType.h"

namespace {

using S = GameStateType;

// What the match scene does once loading is over: the three entries of the match, from the host's
// frame, fixed step and after-frame callbacks.
class MatchDriver : public engine::Component {
  public:
    // Each callback goes through the static facade, so the component holds no pointer to a match
    // and can be attached without being told which one is running.
    void Update() override { Match::Instance::Tick(); }
    void FixedUpdate() override { Match::Instance::PhysicsTick(); }
    void LateUpdate() override { Match::Instance::LateTick(); }
};

class GameManagerTest : public MatchFixture {
  protected:
    // Compares the whole journal entry, state name included, so updates made in two different
    // states have to be counted separately and added up.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(journal.calls.begin(), journal.calls.end(), call));
    }
};

TEST_F(GameManagerTest, TheBuildLeavesEveryPartReadyAndAHeadlessBuildWithoutTheModuleUI) {
    GameManager& gm = Start(PlayModuleType::SinglePlay, true);
    ASSERT_NE(gm.gameInfo, nullptr);
    ASSERT_NE(gm.gameState, nullptr);
    ASSERT_NE(gm.awayTeam, nullptr);
    ASSERT_NE(gm.homeTeam, nullptr);
    EXPECT_EQ(gm.gameModuleUI, nullptr);
    EXPECT_EQ(gm.curModuleType(), PlayModuleType::SinglePlay);
    // The headless match runs the same loop: the module is stepped without a module UI.
    gm.SetGameState(S::MatchInfo, false);
    gm.Tick();
    // MatchInfo was requested without force, so it is this physics step that makes it the current
    // state.
    gm.PhysicsTick();
    EXPECT_EQ(gm.GetGameState(), S::MatchInfo);
}

TEST_F(GameManagerTest, TheBuildMakesAFreshSimulationAndTellsItTheParkAndTheZone) {
    auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
    data->Initialize();
    // The 7 only has to be recognisable when it comes back out of the simulation's InfoContainer.
    // It must be set before Initialize, which passes it on.
    data->setInfo.stadiumTID = 7;
    Match::Instance::Initialize(data, nullptr, true);
    GameManager& gm = *Match::Instance::gameMgr();
    Zelt::Mechanism::InfoContainer* info = Zelt::Mechanism::Instance::INFO_CONTAINER();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->stadiumTID, 7);
    EXPECT_TRUE(info->isHomeDugOut1B);  // no park row: the first-base side
    EXPECT_EQ(info->StrikeZoneCenter(), MatchUtility::strikeZoneCenter());
    // The headless build drives the simulation's ball like the match scene's.
    ASSERT_NE(gm.ballMgr, nullptr);
    EXPECT_EQ(gm.ballMgr, Zelt::Mechanism::Instance::BALL_MANAGER());
    // The out count is written on the match and read back from the simulation, so a setter on
    // gameInfo must reach both.
    gm.gameInfo->SetOutCount(2);
    EXPECT_EQ(info->outCount, 2);
    // No expectation follows these calls: they only have to run to their end without a module UI.
    gm.Tick();
    gm.PhysicsTick();
    gm.OnReset();
}

TEST_F(GameManagerTest, TheSetUpReachesTheSharedState) {
    auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
    data->Initialize();
    // FullCount starts the count at three balls and two strikes, which the checks below read back.
    // All settings are filled in before Initialize because the match takes them over there.
    data->setInfo.gameRule = BallCountRule::FullCount;
    data->setInfo.startInning = 3;
    data->setInfo.endInning = 7;
    data->setInfo.isTieBreaking = true;
    Match::Instance::Initialize(data, nullptr, true);
    const Match::GameInfo& info = *Match::Instance::gameInfo();
    EXPECT_EQ(info.inning(), 3);
    EXPECT_EQ(info.inningLimit(), 7);
    EXPECT_EQ(info.ballCount, 3);
    EXPECT_EQ(info.strikeCount, 2);
    EXPECT_TRUE(Match::Instance::gameMgr()->isTieBreaking());
    EXPECT_EQ(Match::Instance::MatchInfo::gameMode(), static_cast<int>(GameMode::Editor));
}

TEST_F(GameManagerTest, TheHostDrivesTheFrameThePhysicsStepAndTheAfterFrame) {
    GameManager& gm = Start();
    engine::GameObject::Create("MatchScene")->AddComponent<MatchDriver>();
    gm.SetGameState(S::MatchInfo, false);
    Frames(1);  // 1/60 s: no fixed step has fallen due yet
    EXPECT_EQ(Count("UISinglePlay.Update(None)"), 1);
    // The frame has updated the UI but does not switch states, so the request is still pending.
    EXPECT_EQ(gm.GetGameState(), S::None);
    Frames(5);  // 0.1 s in all: five fixed steps of 0.02 s
    // The first fixed step updates the module under None and only then switches, which leaves one
    // update under None and four under MatchInfo. Adding both gives the five steps.
    EXPECT_EQ(Count("SinglePlay.Update(None)") + Count("SinglePlay.Update(MatchInfo)"), 5);
    // One UI update per frame, 1 + 5 = 6. The sum does not depend on which frame is the first to
    // see the new state.
    EXPECT_EQ(Count("UISinglePlay.Update(None)") + Count("UISinglePlay.Update(MatchInfo)"), 6);
    EXPECT_EQ(gm.GetGameState(), S::MatchInfo);
}

TEST_F(GameManagerTest, NothingReachesTheMatchWhileItLoadsOrOutsideOne) {
    // No match has been built yet, so both calls have to return without one.
    Match::Instance::Tick();
    Match::Instance::PhysicsTick();
    auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
    data->Initialize();
    Match::Instance::Initialize(data, nullptr, false);
    // The factory receives the type of the module being loaded and returns a UI that writes into
    // the same journal as the module.
    Match::Instance::LoadMatch01(
        [this](PlayModuleType t) { return std::make_unique<RecordingModuleUI>(t, journal); });
    // LoadMatch01 has already logged the entry into the first state. Without this clear, those
    // entries would be mistaken for the work of the ticks below.
    journal.calls.clear();
    EXPECT_TRUE(Match::Instance::isLoading());
    Match::Instance::Tick();
    Match::Instance::PhysicsTick();
    EXPECT_TRUE(journal.calls.empty());
    Match::Instance::Loading();
    EXPECT_FALSE(Match::Instance::isLoading());
    Match::Instance::PhysicsTick();
    EXPECT_EQ(journal.calls.size(), 1u);
}

TEST_F(GameManagerTest, APauseStopsTheFrameAndTheStepButNeverInNetPlay) {
    GameManager& gm = Start();
    gm.gameInfo->pause = true;
    gm.Tick();
    gm.PhysicsTick();
    EXPECT_TRUE(journal.calls.empty());
    // The forced change swaps the module at once. Nothing in the test lifts the pause flag, so it
    // is network play that makes pause() answer false and lets the step through again.
    gm.ChangeModule(PlayModuleType::NetPlay, true);
    journal.calls.clear();
    EXPECT_FALSE(gm.pause());
    gm.PhysicsTick();
    EXPECT_EQ(journal.calls.size(), 1u);
}

TEST_F(GameManagerTest, TheThrowTimerCountsFramesOnlyWhileActiveAndTheResetStopsIt) {
    GameManager& gm = Start();
    engine::GameObject::Create("MatchScene")->AddComponent<MatchDriver>();
    // Half a second of frames passes with the timer inactive, and none of it may be counted.
    Frames(30);
    EXPECT_FLOAT_EQ(gm.FromPitcherThrowTimer.Time(), 0.0f);
    gm.FromPitcherThrowTimer.Active(true);
    Frames(30);
    // 30 frames of 1/60 s make 0.5 s; the tolerance absorbs the float rounding.
    EXPECT_NEAR(gm.FromPitcherThrowTimer.Time(), 0.5f, 1e-4f);
    gm.OnReset();
    EXPECT_FALSE(gm.FromPitcherThrowTimer.Active());
    EXPECT_FLOAT_EQ(gm.FromPitcherThrowTimer.Time(), 0.0f);
}

TEST_F(GameManagerTest, TheAwaySideBatsInTheTopAndTheHomeSideInTheBottom) {
    GameManager& gm = Start();
    EXPECT_EQ(gm.attackTeam(), gm.awayTeam.get());
    EXPECT_EQ(gm.defenseTeam(), gm.homeTeam.get());
    // One call moves from the top to the bottom of the inning. The two teams stay in their members
    // and only the roles swap.
    gm.gameInfo->ChangeInning();
    EXPECT_EQ(gm.attackTeam(), gm.homeTeam.get());
    EXPECT_EQ(gm.defenseTeam(), gm.awayTeam.get());
}

TEST_F(GameManagerTest, OutsideAMatchTheViewsAnswerNothing) {
    EXPECT_EQ(Match::Instance::gameMgr(), nullptr);
    EXPECT_EQ(Match::Instance::gameInfo(), nullptr);
    EXPECT_FALSE(Match::Instance::MatchInfo::isValid());
    EXPECT_EQ(Match::Instance::MatchInfo::gameState(), S::None);
    // Max stands for no module, and it is also the answer between Initialize and LoadMatch01.
    EXPECT_EQ(Match::Instance::playModuleType(), PlayModuleType::Max);
    EXPECT_EQ(Match::Instance::attackTeam(), nullptr);
    EXPECT_EQ(Match::Instance::MatchInfo::gameSubMode(), 0);
}

// The facade's views answer the running match and stand empty outside one.
TEST_F(GameManagerTest, TheViewsReadTheRunningMatchAndStandEmptyOutsideOne) {
    using Info = Match::Instance::MatchInfo;
    // These calls return nothing to check; without a match they just have to come back. The pause
    // set here is not kept for later, since Info::pause() still answers false below.
    Match::Instance::PlaySound(0);
    Match::Instance::ReloadTBL();
    Match::Instance::MatchFunc::OnStealThrow();
    Info::pause(true);
    EXPECT_EQ(Info::inning(), 0);
    EXPECT_EQ(Info::turnResult(), TurnResult::Max);
    EXPECT_EQ(Info::listPitching(), nullptr);
    EXPECT_EQ(Info::gameSituation(), nullptr);
    EXPECT_FALSE(Info::pause());
    EXPECT_EQ(Match::Instance::Ball::ballType(), BallType::None);
    EXPECT_EQ(Match::Instance::Cam::gameCamera(), nullptr);
    EXPECT_FALSE(Match::Instance::StadiumInfo::isValid());
    EXPECT_EQ(Match::Instance::StadiumInfo::data(), nullptr);

    GameManager& gm = Start();
    gm.gameInfo->SetOutCount(2);
    gm.gameInfo->SetInning(4);
    gm.gameInfo->SetInningType(InningType::Bottom);
    EXPECT_EQ(Info::outCount(), 2);
    EXPECT_EQ(Info::inning(), 4);
    EXPECT_EQ(Info::inningType(), InningType::Bottom);
    EXPECT_TRUE(Info::isLocalGame());
    EXPECT_TRUE(Info::isManualGame());
    EXPECT_EQ(Info::gameSituation(), gm.gameSituation.get());
    EXPECT_EQ(Info::listPitching(), &gm.gameInfo->listPitching());
    Info::pause(true);
    EXPECT_TRUE(gm.gameInfo->pause);
    EXPECT_TRUE(Info::pause());
    Info::pause(false);
    // The setter writes through to the batting part of gameAct, and the overload without an
    // argument reads the same place.
    Info::hitIndicatorPos({0.1f, 0.8f});
    EXPECT_EQ(gm.gameAct->batting.hitIndicatorPos, (engine::Vector2{0.1f, 0.8f}));
    EXPECT_EQ(Info::hitIndicatorPos(), (engine::Vector2{0.1f, 0.8f}));
    EXPECT_EQ(Match::Instance::Ball::position(), gm.ballMgr->GetBallPos());
    EXPECT_EQ(Match::Instance::Cam::gameCamera(), gm.gameCamera.get());
    EXPECT_TRUE(Match::Instance::StadiumInfo::isValid());
    Match::Instance::ReloadTBL();

    // A headless match has no park.
    Start(PlayModuleType::SinglePlay, true);
    // The same two questions found a park and a camera a moment ago; the facade now answers for
    // the match started last.
    EXPECT_FALSE(Match::Instance::StadiumInfo::isValid());
    EXPECT_EQ(Match::Instance::Cam::gameCamera(), nullptr);
}

// The match tells the name tags of the screens that draw them when to fill and to show; where no
// screen installed them, or nothing is drawn, it has none.
TEST_F(GameManagerTest, TheNameTagsAreTheDrawingScreensAndTheMatchOnlyDrivesThem) {
    // Writes into a vector that belongs to the test body, so the order of calls can be read
    // without going through the tag.
    struct Tags : HUDManager::NameTag {
        explicit Tags(std::vector<std::string>& calls) : calls(calls) {}
        void SetItem() override { calls.push_back("SetItem"); }
        void SetActive(bool value) override { calls.push_back(value ? "on" : "off"); }
        std::vector<std::string>& calls;
    };
    std::vector<std::string> calls;
    // The maker is static and shared by all matches, so the installed one is taken out here and
    // put back once this test has built its own.
    const HUDManager::NameTagMaker installed = std::exchange(HUDManager::makeNameTag, nullptr);
    GameManager& plain = Start();
    ASSERT_NE(plain.hudManager, nullptr);
    EXPECT_EQ(plain.hudManager->nameTag, nullptr);
    plain.hudManager->SetNameTag();
    HUDManager::makeNameTag = [&calls](GameManager&) { return std::make_unique<Tags>(calls); };
    GameManager& headless = Start(PlayModuleType::SinglePlay, true);
    EXPECT_EQ(headless.hudManager->nameTag, nullptr) << "a match nobody draws has none";
    GameManager& drawn = Start();
    // The tag was made while Start built the match, so the maker can be restored before the tag is
    // used.
    HUDManager::makeNameTag = installed;
    ASSERT_NE(drawn.hudManager->nameTag, nullptr);
    drawn.hudManager->SetNameTag();
    drawn.hudManager->SetActive(true);
    drawn.hudManager->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetItem", "on", "off"}));
}

}  // namespace
