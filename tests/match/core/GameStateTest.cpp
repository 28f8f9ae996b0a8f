/*
 * Checks the order in which modules, their UIs and panels are entered, updated and left when the
 * game state or the module changes. A request made with SetGameState either waits for the end of
 * the next PhysicsTick or, when forced, is carried out inside the call. A module change can wait
 * as well, until the turn has ended. The journal records the calls in sequence, so most tests
 * compare whole lists, and LogCapture covers the messages.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "engine/LogCapture.h"
#include "match/flow/GameStateUI.h"
#include "match/presentation/FPSDisplay.h"
#include "match/situation/GameInfo.h"

namespace {

using S = GameStateType;
using Strings = std::vector<std::string>;

class GameStateTest : public MatchFixture {};

TEST_F(GameStateTest, TheFirstLoadStepMakesTheModuleAndItsUIAndEntersThemWithNone) {
    auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
    data->Initialize();
    Match::Instance::Initialize(data, nullptr, false);
    // Initialize alone creates no module, so the type reads Max, and the game counts as local but
    // not as manual.
    EXPECT_EQ(Match::Instance::playModuleType(), PlayModuleType::Max);
    EXPECT_TRUE(Match::Instance::gameMgr()->isLocalGame());
    EXPECT_FALSE(Match::Instance::gameMgr()->isManualGame());
    Match::Instance::LoadMatch01(
        [this](PlayModuleType t) { return std::make_unique<RecordingModuleUI>(t, journal); });
    // The module is initialised before it is entered, and entered before its UI.
    EXPECT_EQ(journal.calls,
              (Strings{"SinglePlay.Initialize", "SinglePlay.Enter(None)", "UISinglePlay.Enter(None)"}));
    EXPECT_EQ(Match::Instance::playModuleType(), PlayModuleType::SinglePlay);
    EXPECT_TRUE(Match::Instance::gameInfo()->mainClient);
}

TEST_F(GameStateTest, AStateSetWithoutForceWaitsForTheEndOfTheNextPhysicsStep) {
    GameManager& gm = Start();
    gm.SetGameState(S::MatchInfo, false);
    EXPECT_EQ(gm.GetGameState(), S::None);
    EXPECT_EQ(gm.GetNextGameState(), S::MatchInfo);
    EXPECT_TRUE(journal.calls.empty());
    gm.PhysicsTick();
    // The step first updates the module in the old state and then switches. Exit comes before
    // Enter, and the module goes before its UI in both.
    EXPECT_EQ(journal.calls,
              (Strings{"SinglePlay.Update(None)", "SinglePlay.Exit(None)", "UISinglePlay.Exit(None)",
                       "SinglePlay.Enter(MatchInfo)", "UISinglePlay.Enter(MatchInfo)"}));
    EXPECT_EQ(gm.GetGameState(), S::MatchInfo);
    EXPECT_EQ(gm.GetNextGameState(), S::None);
    // The switch also hands the new state to a static of FPSDisplay.
    EXPECT_EQ(FPSDisplay::gameState, S::MatchInfo);
}

TEST_F(GameStateTest, AForcedStateSwitchesBeforeTheCallReturns) {
    GameManager& gm = Start();
    gm.SetGameState(S::Ready2Hit, true);
    // There is no Update entry, because a forced switch does not run a physics step.
    EXPECT_EQ(journal.calls, (Strings{"SinglePlay.Exit(None)", "UISinglePlay.Exit(None)",
                                      "SinglePlay.Enter(Ready2Hit)", "UISinglePlay.Enter(Ready2Hit)"}));
    EXPECT_EQ(gm.GetGameState(), S::Ready2Hit);
    EXPECT_EQ(gm.GetNextGameState(), S::None);
}

TEST_F(GameStateTest, ALaterRequestReplacesAPendingOneWithAWarning) {
    GameManager& gm = Start();
    engine::LogCapture log;
    gm.SetGameState(S::MatchInfo, false);
    gm.SetGameState(S::PitcherAdmission, false);
    gm.PhysicsTick();
    EXPECT_EQ(gm.GetGameState(), S::PitcherAdmission);
    // The warning names the request that was dropped, not the one that replaced it.
    EXPECT_EQ(log.Count("[GameState] Already Change GameState : MatchInfo"), 1);
}

TEST_F(GameStateTest, TheSameStateIsEnteredAgainWithoutAnExit) {
    GameManager& gm = Start();
    gm.SetGameState(S::Ready2Hit, true);
    journal.calls.clear();
    engine::LogCapture log;
    gm.SetGameState(S::Ready2Hit, true);
    // The state is not left, so Exit is skipped, yet both the module and its UI are entered
    // afresh.
    EXPECT_EQ(journal.calls, (Strings{"SinglePlay.Enter(Ready2Hit)", "UISinglePlay.Enter(Ready2Hit)"}));
    EXPECT_EQ(log.Count("[GameState] Same GameState : Ready2Hit"), 1);
}

TEST_F(GameStateTest, LeavingAnInningChangeAlwaysPassesThroughItsEnd) {
    GameManager& gm = Start();
    gm.SetGameState(S::ChangeInning, true);
    journal.calls.clear();
    gm.SetGameState(S::BatterAdmission, false);
    // Although the request was not forced, ChangeInningEnd is entered before the call returns.
    // BatterAdmission stays pending until the next physics step.
    EXPECT_EQ(gm.GetGameState(), S::ChangeInningEnd);
    // Entries 0 and 2 belong to the module; the entries of its UI lie in between.
    EXPECT_EQ(journal.calls[0], "SinglePlay.Exit(ChangeInning)");
    EXPECT_EQ(journal.calls[2], "SinglePlay.Enter(ChangeInningEnd)");
    gm.PhysicsTick();
    EXPECT_EQ(gm.GetGameState(), S::BatterAdmission);
}

TEST_F(GameStateTest, APendingModuleChangeWaitsForTheEndOfTheTurn) {
    GameManager& gm = Start();
    gm.SetGameState(S::Ready2Hit, true);
    gm.ChangeModule(PlayModuleType::NetPlay, false);
    EXPECT_EQ(gm.curModuleType(), PlayModuleType::SinglePlay);
    gm.SetGameState(S::TurnEnd, true);
    // Entering TurnEnd is not enough: the swap happens when that state is left.
    EXPECT_EQ(gm.curModuleType(), PlayModuleType::SinglePlay);
    journal.calls.clear();
    gm.SetGameState(S::BatterAdmission, true);
    // The old module leaves TurnEnd and is destroyed before the new one is initialised. The new UI
    // is entered twice, first during the swap and again when the state itself is entered.
    EXPECT_EQ(journal.calls,
              (Strings{"SinglePlay.Exit(TurnEnd)", "UISinglePlay.Exit(TurnEnd)", "SinglePlay.Destroy",
                       "NetPlay.Initialize", "UINetPlay.Enter(BatterAdmission)",
                       "NetPlay.Enter(BatterAdmission)", "UINetPlay.Enter(BatterAdmission)"}));
    EXPECT_EQ(gm.curModuleType(), PlayModuleType::NetPlay);
    EXPECT_TRUE(gm.isNetworkGame());
}

TEST_F(GameStateTest, AForcedChangeToTheCurrentTypeKeepsTheModule) {
    GameManager& gm = Start();
    Module* before = gm.gameModule->curModule.get();
    gm.ChangeModule(PlayModuleType::SinglePlay, true);
    EXPECT_EQ(gm.gameModule->curModule.get(), before);
    // The module is entered again, but neither destroyed nor initialised, and its UI gets no call.
    EXPECT_EQ(journal.calls, (Strings{"SinglePlay.Enter(None)"}));
}

TEST_F(GameStateTest, ATypeWithoutAModuleKeepsTheCurrentOneAndSaysSo) {
    GameManager& gm = Start();
    engine::LogCapture log;
    gm.ChangeModule(PlayModuleType::TutorialPlay, true);
    EXPECT_EQ(gm.curModuleType(), PlayModuleType::SinglePlay);
    EXPECT_EQ(log.Count("Failed GameModule Create : TutorialPlay"), 1);
}

// Logs every call it receives, even while inactive, so any call missing from the journal was held
// back by GameStateUI.
class Panel : public IGameStateUI {
  public:
    Panel(bool active, Journal& journal, std::string name)
        : active_(active), journal_(journal), name_(name) {}
    bool isActive() const override { return active_; }
    void OnEnter(GameStateType t) override { journal_.Add(name_, "Enter", t); }
    void OnUpdate(GameStateType t) override { journal_.Add(name_, "Update", t); }
    void OnExit(GameStateType t) override { journal_.Add(name_, "Exit", t); }

  private:
    bool active_;
    Journal& journal_;
    std::string name_;
};

TEST(GameStateUITest, AnInactivePanelIsEnteredButNeitherUpdatedNorExited) {
    Journal journal;
    Panel on(true, journal, "on");
    Panel off(false, journal, "off");
    GameStateUI ui;
    ui.Add(&on);
    // A null panel sits between the two real ones, and the calls below have to get past it.
    ui.Add(nullptr);
    ui.Add(&off);
    ui.OnEnter(S::Throw);
    ui.OnUpdate(S::Throw);
    ui.OnExit(S::Throw);
    // The active flag holds back only Update and Exit; Enter reaches both panels in the order they
    // were added.
    EXPECT_EQ(journal.calls,
              (Strings{"on.Enter(Throw)", "off.Enter(Throw)", "on.Update(Throw)", "on.Exit(Throw)"}));
    // The panels are locals of the test, so GameStateUI does not own them, and Del finds its entry
    // by address.
    ui.Del(&on);
    journal.calls.clear();
    ui.OnEnter(S::Hit);
    EXPECT_EQ(journal.calls, (Strings{"off.Enter(Hit)"}));
}

}  // namespace
