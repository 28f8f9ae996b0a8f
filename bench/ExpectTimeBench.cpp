/*
 * Times how the defence fills its table of expected times per base, first alone and then followed
 * by the choice of a base, on one fixed play. Both benchmarks build a Play, whose constructor sets
 * up static state (engine, tables, Instance) and whose destructor tears it down, so two of them
 * must not be alive at once. Setup and teardown lie outside the timed loops. Every pass works on
 * the same manager and holder, and the allocations counted around the loop are reported with the
 * time.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "app/AppTables.h"
#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "foundation/AssetLoader.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/decisions/DTimeExpectManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAttribute.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "tests/support/Fielders.h"
#include "tests/support/RunnerActor.h"

namespace {

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;
using B = MBaseType;

// The shipped tables, nine fielders with the usual base owners and the bases loaded, the shortstop
// holding a grounder: every base has a live runner, so every choice rule is walked.
struct Play {
    Play() {
        // Google Benchmark may call a benchmark function several times, so every Play starts from
        // a reset engine instead of what the last one left.
        engine::Engine::Reset();
        AppTables::Initialize();
        engine::LayerMask::Reload();
        engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        Instance::Initialize(false);
        static constexpr std::array<engine::Vector3, 9> kAlignment = {{{0, 0, 18.4f},
                                                                       {0, 0, -1},
                                                                       {19.1f, 0, 19.4f},
                                                                       {3, 0, 37},
                                                                       {-19.1f, 0, 19.4f},
                                                                       {-10, 0, 33},
                                                                       {-30, 0, 76},
                                                                       {0, 0, 90},
                                                                       {30, 0, 76}}};
        testsupport::CreateFielders([](DPlayer& fielder, int role) {
            // Roles count from 1 and the array from 0: role 1 stands at entry 0, {0, 0, 18.4}, and
            // role 6 at entry 5, {-10, 0, 33}. A role outside 1 to 9 would read past the array.
            fielder.SetPosition_Force(kAlignment[role - 1]);
            // All nine get the same throw values, so these do not make one fielder's times differ
            // from another's.
            fielder.Base_Throw_Speed = 34;
            fielder.Throw_Front_Speed_Rate = fielder.Throw_Back_Speed_Rate = 95;
            fielder.Throw_ForeHand_Speed_Rate = fielder.Throw_BackHand_Speed_Rate = 90;
        });
        defence = Instance::DEFENSE_MANAGER();
        defence->SetupDefensePlayer();
        DFieldFormationManager& formation = *defence->FIELD_FORMATION_MANAGER();
        formation.SetBaseOwner(B::Relay, defence->GetDPlayer(P::ePP_P));
        formation.SetBaseOwner(B::Base1, defence->GetDPlayer(P::ePP_1B));
        formation.SetBaseOwner(B::Base2, defence->GetDPlayer(P::ePP_2B));
        formation.SetBaseOwner(B::Base3, defence->GetDPlayer(P::ePP_3B));
        formation.SetBaseOwner(B::BaseH, defence->GetDPlayer(P::ePP_C));
        AddRunner(P::ePP_BATTER, {6, 0, 6}, B::Base1);
        AddRunner(P::ePP_RUNNER_1B, {12, 0, 25}, B::Base2);
        AddRunner(P::ePP_RUNNER_2B, {-6, 0, 33}, B::Base3);
        AddRunner(P::ePP_RUNNER_3B, {-14, 0, 14}, B::BaseH);
        holder = defence->GetDPlayer(P::ePP_SS);
        holder->State = DEFENSE_STATE_TYPE::HaveBall;
        // The holder is recorded twice, in the fielder's own State and in the manager; keep the
        // two in step when changing who has the ball.
        defence->SetBallHavePlayer(P::ePP_SS);
    }
    // Takes things down in roughly the reverse order of setup: the match instance goes before the
    // tables, and the engine is reset last.
    ~Play() {
        Instance::Destroy();
        AppTables::Destroy();
        AssetLoader::UnLoadResc();
        engine::Engine::Reset();
    }
    // Puts a runner at pos on his way to target. The batter and the runner going home get a run
    // direction; the others are entered in aheadBaseRunner under their target instead, so the
    // runner from first fills the Base2 slot and the runner from second the Base3 slot.
    void AddRunner(P role, engine::Vector3 pos, B target) {
        Actor* actor = testsupport::CreateRunnerActor(role, 7.5f);
        Instance::SetupAI(actor);
        RunnerAI* runner = actor->aiRunner.get();
        runner->model()->SetPosition(pos, true);
        runner->SetForce(true);
        runner->targetBase = target;
        runner->isBaseReach = false;
        if (role == P::ePP_BATTER)
            runner->SetRunDirection(runDirection::RunTo1B);
        else if (target == B::BaseH)
            runner->SetRunDirection(runDirection::RunToH);
        else
            Instance::OFFENSE_MANAGER()->aheadBaseRunner[static_cast<int>(target)] = role;
    }

    // Both pointers are borrowed from the match instance and must not be used after
    // Instance::Destroy.
    DefenseManager* defence = nullptr;
    DPlayer* holder = nullptr;
};

// The table for the holder, rebuilt as the defence does before every decision.
void BM_ExpectTimeTable(benchmark::State& state) {
    Play play;
    DTimeExpectManager& expect = *play.defence->TIME_EXPECT_MANAGER();
    // One build before the count starts keeps first-use allocations out of the reported figure.
    expect.ExpectTime_Simple(play.holder);
    const long before = bench::Allocations();
    for (auto _ : state) {
        expect.ExpectTime_Simple(play.holder);
        benchmark::DoNotOptimize(expect.TimeExpectPerBase);
    }
    bench::ReportAllocations(state, before);
}
BENCHMARK(BM_ExpectTimeTable)->Unit(benchmark::kMicrosecond);

// The table and the choice of the base to play.
void BM_ExpectTimeDecision(benchmark::State& state) {
    Play play;
    DTimeExpectManager& expect = *play.defence->TIME_EXPECT_MANAGER();
    // Here no table is built beforehand, so whatever the first pass allocates is counted too.
    const long before = bench::Allocations();
    for (auto _ : state) {
        expect.ExpectTime_Simple(play.holder);
        // Cleared on every pass so that a value left by the previous choice cannot steer this one.
        expect.SetupDouble = false;
        benchmark::DoNotOptimize(expect.SelectBestDefense_Situation(false, B::None));
    }
    bench::ReportAllocations(state, before);
}
BENCHMARK(BM_ExpectTimeDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
