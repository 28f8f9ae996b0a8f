/*
 * Checks how the simulation's registry of actors answers lookups by player, by role and by fielder
 * slot. Actors go in through Instance::CreateActor and get their AI from Instance::SetupAI; the
 * tests then find, hide or destroy them with further static calls. These calls share the one
 * Instance::Inst, so the counts below hold only if a test starts with an empty registry.
 */
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/offence/RunnerAI.h"
#include "tables/PlayerTypes.h"
#include "tests/support/SimFixture.h"

using namespace Zelt::Mechanism;

namespace {

class Registry : public SimTest {
  protected:
    // SetupAI has to follow CreateActor, and the tests that read dPlayer or aiRunner depend on it
    // having run.
    static Actor* Make(bool home, int id, E_PLAYER_POSITION role, engine::GameObject* go = nullptr) {
        Actor* actor =
            Instance::CreateActor(home, id, go, role, false, PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
        Instance::SetupAI(actor);
        return actor;
    }
};

// Side and id together identify a player: home player 5 goes from batter to runner inside one
// entry, while the other side's 5 gets an actor of his own.
TEST_F(Registry, TheSamePlayerIsOneActorAcrossRoles) {
    Actor* batter = Make(true, 5, E_PLAYER_POSITION::ePP_BATTER);
    Actor* runner = Make(true, 5, E_PLAYER_POSITION::ePP_RUNNER_1B);
    EXPECT_EQ(batter, runner);
    EXPECT_EQ(runner->playerRole, E_PLAYER_POSITION::ePP_RUNNER_1B);
    EXPECT_EQ(Instance::Inst.actorContainer.size(), 1u);
    EXPECT_NE(Make(false, 5, E_PLAYER_POSITION::ePP_BATTER), batter);
}

TEST_F(Registry, RoleTotalRegistersNothing) {
    EXPECT_EQ(Instance::CreateActor(true, 1, nullptr, E_PLAYER_POSITION::TOTAL, false,
                                    PlayerPitcherHand::R_Over, nullptr, 0, 0, 0),
              nullptr);
    EXPECT_TRUE(Instance::Inst.actorContainer.empty());
}

// Home plate is the origin and the field lies toward +z, so z = -100 is far behind the plate.
TEST_F(Registry, ANewActorWaitsOutOfSight) {
    engine::GameObject* go = engine::GameObject::Create("Player");
    Make(true, 3, E_PLAYER_POSITION::ePP_SS, go);
    const engine::Vector3 p = go->transform()->position();
    EXPECT_EQ(p.y, 0.0001f);
    EXPECT_EQ(p.z, -100.0f);
}

TEST_F(Registry, FieldersAndRunnersAreFoundByRole) {
    Actor* ss = Make(true, 3, E_PLAYER_POSITION::ePP_SS);
    Actor* runner = Make(false, 8, E_PLAYER_POSITION::ePP_RUNNER_2B);
    Make(true, 40, E_PLAYER_POSITION::ePP_JUDGE_H);
    EXPECT_EQ(Instance::GetActor(E_PLAYER_POSITION::ePP_SS), ss);
    // A slot is one below the role's value: ePP_SS is 6, so slot 5 and the role itself lead to the
    // same DPlayer.
    EXPECT_EQ(Instance::GetDPlayer(5), ss->dPlayer.get());
    EXPECT_EQ(Instance::GetDPlayer(E_PLAYER_POSITION::ePP_SS), ss->dPlayer.get());
    EXPECT_EQ(Instance::GetActor(E_PLAYER_POSITION::ePP_RUNNER_2B), runner);
    EXPECT_EQ(runner->aiRunner->runState, runDirection::OnBatterBox);
    // The umpire was created above, yet a lookup by his role finds nothing.
    EXPECT_EQ(Instance::GetActor(E_PLAYER_POSITION::ePP_JUDGE_H), nullptr);
    EXPECT_EQ(Instance::GetDPlayer(9), nullptr);
    EXPECT_EQ(Instance::GetDPlayer(-1), nullptr);
    // Slots run from 0 to 8, so a write to 9 is dropped.
    Instance::SetDPlayer(9, ss->dPlayer.get());
    EXPECT_EQ(Instance::GetDPlayer(9), nullptr);
    Instance::DestroyRunner(E_PLAYER_POSITION::ePP_RUNNER_2B);
    EXPECT_EQ(Instance::GetActor(E_PLAYER_POSITION::ePP_RUNNER_2B), nullptr);
}

TEST_F(Registry, HidingAllButTheRunners) {
    engine::GameObject* fielderObject = engine::GameObject::Create("Fielder");
    engine::GameObject* runnerObject = engine::GameObject::Create("Runner");
    Make(true, 1, E_PLAYER_POSITION::ePP_CF, fielderObject);
    Make(false, 2, E_PLAYER_POSITION::ePP_RUNNER_1B, runnerObject);
    Instance::SetAllActorActive(false, true);
    EXPECT_FALSE(Instance::IsActorActive(E_PLAYER_POSITION::ePP_CF));
    EXPECT_TRUE(Instance::IsActorActive(E_PLAYER_POSITION::ePP_RUNNER_1B));
    // No left fielder was created; a missing actor counts as inactive.
    EXPECT_FALSE(Instance::IsActorActive(E_PLAYER_POSITION::ePP_LF));
}

TEST_F(Registry, BeforeInitializeEveryManagerIsAbsent) {
    Instance::Destroy();
    EXPECT_EQ(Instance::DEFENCE(), nullptr);
    EXPECT_EQ(Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B), nullptr);
    EXPECT_EQ(Instance::GetActor(E_PLAYER_POSITION::ePP_RUNNER_1B), nullptr);
}

}  // namespace
