/*
 * Times one 60 Hz frame of base running for four runners kept on their curves. Bases builds the
 * engine, tables, match instance and actors in its constructor and takes them down in its
 * destructor. The benchmark runs a warm-up, then times Frame and reports the allocations counted
 * since the warm-up. Time is the offence manager's curTime, which Frame moves on by hand, so the
 * speed of the machine does not change the simulated run.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "match/ball/BallPhysics.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAttribute.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/MControlType.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/PlayerTypes.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"

namespace {

using namespace Zelt::Mechanism;

// The batter-runner and three runners, each on a curved leg of the shipped run paths.
struct Bases {
    std::array<RunnerAI*, 4> runners{};

    // Tables come up before the match instance, and a runner's AI is fetched only after SetupAI.
    // Running starts in a second loop, once all four runners exist.
    Bases() {
        engine::Engine::Reset();
        engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        DefaultRunnerConstTBL::Inst().Destroy();
        DefaultRunnerConstTBL::Inst().Initialize();
        RunnerMotionConstTBL::Inst().Initialize();
        RunPathTBL::Inst().Initialize();
        Instance::Initialize(false);
        Instance::INFO_CONTAINER()->SetOffenseControlType(MControlType::Player);
        for (int slot = 0; slot < 4; ++slot) {
            // The cast counts on the runner roles following ePP_BATTER without a gap: slot 0 is
            // ePP_BATTER itself and slot 3 the value three above it.
            const auto role =
                static_cast<E_PLAYER_POSITION>(static_cast<int>(E_PLAYER_POSITION::ePP_BATTER) + slot);
            Actor* actor = Instance::CreateActor(false, slot, engine::GameObject::Create("runner"), role,
                                                 false, PlayerPitcherHand::R_Over, nullptr, 0, slot, 0);
            actor->actorAttrib.SetPositionStat(ActorAttributeType::R_Default_Speed, 8);
            actor->actorAttrib.SetPositionStat(ActorAttributeType::R_AddRatio_CurvedMove, 0.55f);
            Instance::SetupAI(actor);
            // Borrowed: the actor keeps ownership through aiRunner, so these pointers must not be
            // used once the actors are gone.
            runners[slot] = actor->aiRunner.get();
        }
        // The offence is reset before the runners start, because its curTime is passed to
        // SetCurveMove below.
        Offense().Reset(true);
        for (RunnerAI* runner : runners) {
            runner->SetRunnerState(runnerState::run, 0, false);
            runner->SetCurveMove(Offense().curTime, AIFunc::CalcRunnerSpeed(runner, true, -1));
        }
    }
    // Taken down in the reverse order of set-up: the instance, then tables, then the engine.
    ~Bases() {
        Instance::Destroy();
        RunPathTBL::Inst().Destroy();
        DefaultRunnerConstTBL::Inst().Destroy();
        engine::Engine::Reset();
    }
    static OffenseManager& Offense() { return *Instance::OFFENSE_MANAGER(); }

    // One frame of the offence: each runner placed on his curve, his leg started again near its end.
    void Frame() {
        OffenseManager& offense = Offense();
        offense.curTime += 1.0f / 60;
        for (RunnerAI* runner : runners) {
            // Restarts a leg 0.05 s, or three frames, before its end: with a reach time of 4 s,
            // once more than 3.95 s have passed. Without this a long run would time runners who
            // had already arrived.
            if (offense.curTime - runner->stateTime > runner->runnerMove->GetReachTime() - 0.05f)
                runner->SetTime(0);
            runner->Update(offense.curTime);
        }
    }
};

void BM_FourRunnersOnCurves(benchmark::State& state) {
    Bases bases;
    // Sixty frames are one second of play. They run before the allocation count is read, so what
    // is allocated only at the start stays out of the report.
    for (int i = 0; i < 60; ++i) bases.Frame();
    const long before = bench::Allocations();
    for (auto _ : state) bases.Frame();
    bench::ReportAllocations(state, before);
    // Shows 1 when the first and last runners are still on curves at the end, a sign that the
    // curved path is what was timed.
    state.counters["curved"] = bases.runners[3]->curvedMove() && bases.runners[0]->curvedMove();
}
BENCHMARK(BM_FourRunnersOnCurves);

}  // namespace
