#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "foundation/EnumNames.h"
#include "match/characters/PlayerManager.h"
#include "match/core/GameManager.h"
#include "match/core/GameModule.h"
#include "match/core/GameState.h"
#include "match/core/Instance.h"
#include "match/core/SinglePlayModule.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/coordinator/FIELD_FORMATION_BEHAVIOUR.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/InfoContainer.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/MControlType.h"

namespace {

using B = Zelt::Mechanism::FIELD_FORMATION_BEHAVIOUR;
using GS = GameStateType;
using P = E_PLAYER_POSITION;

// The shipped match with its fielders on the field, the play module's states entered as the
// state machine enters them.
class PlayStatesTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        engine::LogCapture quiet;
        ASSERT_TRUE(Match::Instance::Loading());
        GameModule::Register(PlayModuleType::SinglePlay,
                             [] { return std::make_unique<Match::SinglePlayModule>(); });
        gm->ChangeModule(PlayModuleType::SinglePlay, true);
        gm->playerMgr->CreatePitcher();
        gm->playerMgr->CreateDefender();
        Events().OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Setup, -1);
        // The computer fields, so this client leads the fielders.
        Zelt::Mechanism::Instance::INFO_CONTAINER()->SetDefenseControlType(Zelt::Mechanism::MControlType::AI);
    }
    static Zelt::Mechanism::EventManager& Events() { return *Zelt::Mechanism::Instance::EVENT_MANAGER(); }
    static Zelt::Mechanism::DefenseManager& Defence() {
        return *Zelt::Mechanism::Instance::DEFENSE_MANAGER();
    }
    static B Action(P role) {
        const Zelt::Mechanism::DFieldFormationBehaviour* behaviour =
            Defence().FIELD_FORMATION_MANAGER()->GetFormationBehaviour(Defence().GetDPlayer(role));
        return behaviour ? behaviour->actionType : B::None;
    }
    void TearDown() override {
        PlayFixture::TearDown();
        engine::Time::SetTimeScale(1.0f);  // the module's states set the game speed
    }
    void Enter(GS state) { gm->gameState->SetState(state, true); }
};

TEST_F(PlayStatesTest, TheFieldersWalkToTheirDugoutWhenTheHalfInningChangesAndWhenTheMatchEnds) {
    for (GS state : {GS::ChangeInning, GS::GameEnd}) {
        SCOPED_TRACE(EnumToString(state));
        engine::LogCapture quiet;
        Events().OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Reset, -1);
        for (int role = 1; role <= 9; ++role) ASSERT_NE(Action(static_cast<P>(role)), B::Go_Dugout) << role;
        Enter(state);
        for (int role = 1; role <= 9; ++role) EXPECT_EQ(Action(static_cast<P>(role)), B::Go_Dugout) << role;
    }
}

}  // namespace
