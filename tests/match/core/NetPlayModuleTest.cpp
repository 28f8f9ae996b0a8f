#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "match/core/GameAct.h"
#include "match/core/GameInfo.h"
#include "match/core/GameModule.h"
#include "match/core/GameState.h"
#include "match/core/MatchProtocol.h"
#include "match/core/NetPlayModule.h"
#include "net/NetworkManager.h"
#include "tables/GameSpeedTBL.h"
#include "tests/match/core/ShippedMatchFixture.h"

namespace {

using GS = GameStateType;

// A net-play match between the first two shipped clubs on the away team's client, in the top of
// the first: the away team bats, the home team fields. The module's handlers are called as the
// state machine calls them.
class NetPlayModuleTest : public ShippedMatchFixture {
  protected:
    void SetUp() override {
        GameModule::Register(PlayModuleType::NetPlay,
                             [] { return std::make_unique<Match::NetPlayModule>(); });
        engine::LogCapture quiet;
        std::vector<int> clubs;
        for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
        data = std::make_shared<DataManager>(GameMode::Versus, GameSubMode::None);
        data->Initialize();
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Away, "away", true));
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[1], 0, 2, FieldType::Home, "home", false));
        data->SetModuleType(PlayModuleType::NetPlay);
        ASSERT_TRUE(Match::Instance::Initialize(data, nullptr, true));
        Match::Instance::Loading();
        Match::Instance::LoadMatch01({});
        gm = Match::Instance::gameMgr();
        ASSERT_TRUE(gm->isNetworkGame());
        NetworkManager::Inst().ResetSendQ();
    }
    void TearDown() override {
        ShippedMatchFixture::TearDown();
        GameModule::Unregister(PlayModuleType::NetPlay);
        NetworkManager::Inst().ResetSendQ();
    }
    Module& module() { return *gm->gameModule->curModule; }
    int sent() const { return NetworkManager::Inst().SendQCount(); }
    // Switches to the state at once, entering it; what it asks for next is left pending.
    void Enter(GS state) { gm->gameState->SetState(state, true); }
    // Updates the state for the seconds given, a physics step at a time.
    void Update(GS state, float seconds) {
        for (float t = 0; t < seconds; t += engine::Time::fixedDeltaTime()) module().OnUpdate(state);
    }
};

TEST_F(NetPlayModuleTest, StartingAnnouncesLoadAndPlay) {
    NetworkManager::Inst().ResetSendQ();
    info().matchStatus = MatchStatus::Max;
    Match::NetPlayModule fresh;
    fresh.Initialize(gm);
    EXPECT_EQ(sent(), 2);
    EXPECT_EQ(info().matchStatus, MatchStatus::Load);
}

TEST_F(NetPlayModuleTest, TheSpeedsAreTheVersusOnes) {
    EXPECT_EQ(module().CalcTimeScale(GS::Ready2Hit), GameSpeedTBL::GetData(GameSpeedType::Versus_Speed));
    EXPECT_EQ(module().CalcTimeScale(GS::Throw), GameSpeedTBL::GetData(GameSpeedType::Versus_Throw_Speed));
    EXPECT_EQ(module().CalcTimeScale(GS::Control),
              GameSpeedTBL::GetData(GameSpeedType::Versus_Defense_Speed));
}

TEST_F(NetPlayModuleTest, TheDefenceControlledHereWaitsForTheUsersPitch) {
    info().SetInningType(InningType::Bottom);
    ASSERT_TRUE(gm->defenseTeam()->isControl());
    Enter(GS::ThrowWait);
    EXPECT_EQ(gm->GetNextGameState(), GS::ThrowDirecting);
    EXPECT_EQ(sent(), 0);
}

TEST_F(NetPlayModuleTest, TheMainClientPitchesForTheAbsentDefenceAtOnce) {
    home().controlType = ControlType::AI;
    info().mainClient = true;
    engine::LogCapture log;
    Enter(GS::Ready2Hit);
    Enter(GS::ThrowWait);
    EXPECT_EQ(gm->GetNextGameState(), GS::ThrowStart);
    EXPECT_TRUE(log.Contains("Send - N_MATCH_PITCH_INFO"));
    EXPECT_EQ(sent(), 1);
}

TEST_F(NetPlayModuleTest, WithoutTheDefenceHereThePitchIsAwaited) {
    Enter(GS::ThrowWait);
    EXPECT_EQ(gm->GetNextGameState(), GS::None);
    EXPECT_EQ(sent(), 0);
}

TEST_F(NetPlayModuleTest, AStealKeepsTheThrowEndFromSyncingUntilTheThirdOut) {
    gm->gameAct->steal.SetStealRunner(E_PLAYER_POSITION::ePP_RUNNER_1B, true);
    info().SetStealBase(BaseType::Base_2, true, 0.5f);
    ASSERT_TRUE(info().isStealState());
    engine::LogCapture quiet;
    Enter(GS::ThrowEnd);
    NetworkManager::Inst().ResetSendQ();
    info().outCount = 2;
    Update(GS::ThrowEnd, 3.0f);
    EXPECT_EQ(sent(), 0);
    EXPECT_NE(info().matchStatus, MatchStatus::TurnEnd);
    info().outCount = 3;
    Update(GS::ThrowEnd, 3.0f);
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(info().matchStatus, MatchStatus::TurnEnd);
}

TEST_F(NetPlayModuleTest, AReturnedPlayerTakesHisSideBackWhenTheTurnEnds) {
    home().controlType = ControlType::AI;
    info().mainClient = true;
    home().matchPlayerState = MatchPlayerStatus::Disconnect;
    module().OnExit(GS::TurnEnd);
    EXPECT_TRUE(home().isAI());
    EXPECT_TRUE(info().mainClient);
    home().matchPlayerState = MatchPlayerStatus::Play;
    module().OnExit(GS::TurnEnd);
    EXPECT_EQ(home().controlType, ControlType::Player);
    EXPECT_FALSE(info().mainClient);
}

}  // namespace
