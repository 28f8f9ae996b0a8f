#pragma once
#include <vector>

#include "ShippedMatchFixture.h"
#include "match/characters/Player.h"
#include "match/flow/GameRecorder.h"
#include "match/flow/GameSituation.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"
#include "tables/PlayerTypes.h"

// One runner's facts at the end of a play.
struct RunnerState {
    Zelt::Mechanism::MBaseType currentBase = Zelt::Mechanism::MBaseType::None;
    bool isOut = false;
    bool isScore = false;
    bool isForce = false;
};

// The shipped match in its first half inning, the user's side against the computer: the away side
// bats, the batter of slot 0 is up against the home starter, and runners are the batters of the
// attacking side.
class PlayFixture : public ShippedMatchFixture {
  protected:
    void SetUp() override {
        ShippedMatchFixture::SetUp();
        home().controlType = ControlType::AI;
        info().mainClient = true;
        Match::GameRecorder::OnGameStart();
        batter = away().curBatter();
        Match::GameRecorder::OnEnterAtBat(batter, home().pitcher());
    }
    // Registers the attacking side's batter of slot as the simulation's runner in role; he came up
    // against the pitcher on the mound. Registering runners refreshes the forces, so the facts of
    // the play are applied once all are registered.
    Zelt::Mechanism::RunnerAI* Runner(E_PLAYER_POSITION role, int slot) {
        Match::Player* player = gm->attackTeam()->batters[static_cast<size_t>(slot)];
        Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::CreateActor(
            player->isHomeTeam, player->playerTID(), nullptr, role, false, PlayerPitcherHand::R_Over, nullptr,
            0, 0, player->playerTID());
        Zelt::Mechanism::Instance::SetupAI(actor);
        Match::GameRecorder::OnEnterAtBat(player, gm->defenseTeam()->pitcher());
        return actor->aiRunner.get();
    }
    static void Apply(Zelt::Mechanism::RunnerAI& runner, const RunnerState& state) {
        runner.SetCurrentBase(state.currentBase);
        runner.isOut = state.isOut;
        runner.isScore = state.isScore;
        runner.isForce = state.isForce;
    }
    Zelt::Mechanism::RunnerAI* Runner(E_PLAYER_POSITION role, int slot, const RunnerState& state) {
        Zelt::Mechanism::RunnerAI* runner = Runner(role, slot);
        Apply(*runner, state);
        return runner;
    }
    // The kinds of the play-by-play so far.
    std::vector<Match::GameSituationType> Log() const {
        std::vector<Match::GameSituationType> types;
        for (const Match::GameSituationInfo& entry : gm->gameSituation->lstInfo)
            types.push_back(entry.situation);
        return types;
    }

    Match::Player* batter = nullptr;
};
