/*
 * Times DHitCatchManager::OnHit on a single batted ball and fails if repeating the decision
 * allocates. Field sets up the tables, the park, the match instance and the fielders, then
 * searches a grid of launches and leaves its ball on the path with the highest score. The
 * benchmark decides once before it reads the allocation count, then repeats the decision on the
 * same unchanged path. The flight, roll and stretch counters show how much work that path gave.
 */
#include <benchmark/benchmark.h>

#include "app/AppTables.h"
#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "foundation/AssetLoader.h"
#include "match/ball/BallBounceItem.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/BallRollItem.h"
#include "match/ball/StadiumCollision.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/core/Instance.h"
#include "tests/support/BallLaunch.h"
#include "tests/support/Fielders.h"

namespace {

using namespace Zelt::Mechanism;

// The shipped park with nine fielders and the shipped tables, and the batted ball of the longest
// path found over a grid of launches: the most flights, then the most rolls.
struct Field {
    BallPhysics* ball = nullptr;
    int flights = 0;
    int rolls = 0;

    Field() {
        engine::Engine::Reset();
        AppTables::Initialize();
        engine::LayerMask::Reload();
        StadiumCollision::Load();
        engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        Instance::Initialize(false);
        testsupport::CreateFielders([](DPlayer& fielder, int role) {
            // Roles count from one, so role 1 takes entry 0 of the alignment.
            fielder.SetPosition_Force(testsupport::kFielderAlignment[role - 1]);
            // Fielders of average speed and catch chances.
            fielder.Safe_Zone_Start_Speed = 2.5f;
            fielder.Safe_Zone_Speed = 6.5f;
            fielder.Tough_Zone_Start_Speed = 3;
            fielder.Tough_Zone_Speed = 7.5f;
            fielder.Dynamic_Zone_Start_Speed = 3.5f;
            fielder.Dynamic_Zone_Speed = 8;
            fielder.Full_Speed_Reach_Dist = 10;
            fielder.Tough_Zone_Chance = 30;
            fielder.Dynamic_Zone_Chance = 10;
            fielder.Linedrive_Chance = 40;
        });
        Instance::DEFENSE_MANAGER()->SetupDefensePlayer();
        // A separate ball from the "BaseBall" made before Instance::Initialize; this one is
        // launched and handed to OnHit.
        ball = engine::GameObject::Create("Ball")->AddComponent<BallPhysics>();
        // Stands as the launch if none in the grid succeeds.
        float best[3] = {40, 5, 0};
        int bestScore = -1;
        for (float speed = 30; speed <= 50; speed += 4)
            for (float elevation = -10; elevation <= 40; elevation += 5)
                for (float heading = -44; heading <= 44; heading += 8) {
                    if (!Launch(speed, elevation, heading)) continue;
                    // Ten per flight ranks flights first while a path has fewer than ten rolls: 3
                    // flights and 2 rolls make 32, ahead of 2 flights and 9 rolls with 29. On a
                    // tie the earlier launch stays.
                    int score = Flights() * 10 + Rolls();
                    if (score > bestScore) {
                        bestScore = score;
                        best[0] = speed, best[1] = elevation, best[2] = heading;
                    }
                }
        // The ball still holds the last launch that was tried, so the best one is launched again
        // before its flights and rolls are counted.
        Launch(best[0], best[1], best[2]);
        flights = Flights();
        rolls = Rolls();
    }
    // The match instance goes before the tables it was set up after, and the engine is reset last.
    ~Field() {
        Instance::Destroy();
        AppTables::Destroy();
        AssetLoader::UnLoadResc();
        engine::Engine::Reset();
    }
    bool Launch(float speed, float elevation, float heading) {
        return testsupport::LaunchBall(ball, speed, elevation, heading);
    }
    int Flights() const {
        int n = 0;
        for (int i = 0; i < BallPhysics::kFlightCount; ++i) n += ball->GetBallBounceItem(i)->IsUsed ? 1 : 0;
        return n;
    }
    int Rolls() const {
        int n = 0;
        for (int i = 0; i < BallPhysics::kRollCount; ++i) n += ball->GetBallRollItem(i)->GetUseItem() ? 1 : 0;
        return n;
    }
};

// The whole catch decision of one batted ball: the low stretches, nine catch searches, the choice,
// the safe check and the motion.
void BM_CatchDecision(benchmark::State& state) {
    Field field;
    DHitCatchManager& decision = *Instance::DEFENSE_MANAGER()->HIT_CATCH_MANAGER();
    // Lists that grow on a first decision do so here, ahead of the count.
    decision.OnHit(*field.ball);
    const long before = bench::Allocations();
    for (auto _ : state) {
        decision.OnHit(*field.ball);
        benchmark::DoNotOptimize(decision.Info);
    }
    bench::ReportAllocations(state, before);
    state.counters["flights"] = field.flights;
    state.counters["rolls"] = field.rolls;
    state.counters["stretches"] = static_cast<double>(decision.CatchableBoundBallList().size());
}
BENCHMARK(BM_CatchDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
