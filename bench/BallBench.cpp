#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsConstantsTBL.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/StadiumCollision.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/TableAdapter.h"
#include "tests/support/BallLaunch.h"

namespace {

// The regulation park and a ball, ready to launch; the stadium's trees are built by a first launch.
struct Park {
    BallPhysics* ball;

    Park() {
        engine::Engine::Reset();
        engine::LayerMask::Reload();
        BallPhysicsConstantsTBL::Inst().Initialize();
        AIDefenseConstTBL::Inst().Initialize();
        StadiumCollision::Load();
        ball = engine::GameObject::Create("Ball")->AddComponent<BallPhysics>();
        Launch(44.0f, 24.0f, -15.0f);
    }
    ~Park() { engine::Engine::Reset(); }

    // A drive into the left-centre fence that comes back onto the field and rolls.
    bool Launch(float speed, float elevation, float heading) {
        return testsupport::LaunchBall(ball, speed, elevation, heading);
    }
};

// The floor's height under a walk across the mound, as the fielders ask it: from the grid of the
// floor (0) or by a cast through the colliders' trees (1). Every point is new to the casts' memory.
void BM_FloorHeight(benchmark::State& state) {
    Park park;
    const int mask = engine::LayerMask::GetMask({"Floor", "Floor_Mound"});
    const bool grid = state.range(0) == 0;
    float x = -3, sum = 0;
    for (auto _ : state) {
        x = x > 3 ? -3 : x + 0.00731f;
        const engine::Vector3 p{x, 20, 18.44f + 0.37f * x};
        float height = 0;
        engine::RaycastHit hit;
        if (grid ? engine::Physics::HeightBelow(p, 200, mask, height)
                 : engine::Physics::Raycast(p, engine::Vector3::down(), hit, 200, mask))
            sum += grid ? height : hit.point.y;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_FloorHeight)->Arg(0)->Arg(1);

void BM_BallLaunch(benchmark::State& state) {
    Park park;
    const long before = bench::Allocations();
    // A launch the same as one of the ball's last few takes its path again; more headings a bit
    // apart in turn than the ball keeps make every launch a new one.
    constexpr int kHeadings = BallPhysics::kKeptLaunches * 2;
    float headings[kHeadings];
    headings[0] = -15.0f;
    for (int i = 1; i < kHeadings; ++i) headings[i] = std::nextafter(headings[i - 1], 0.0f);
    int turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(park.Launch(44.0f, 24.0f, headings[turn]));
        turn = (turn + 1) % kHeadings;
    }
    bench::ReportAllocations(state, before);
    int flights = 0;
    while (flights < BallPhysics::kFlightCount && park.ball->GetBallBounceItem(flights)->IsUsed) ++flights;
    state.counters["flights"] = flights;
    state.counters["path_s"] = park.ball->GetLiveTime();
}
BENCHMARK(BM_BallLaunch)->Unit(benchmark::kMicrosecond);

// What the fielding AI asks of a path in a frame: positions at times, times for distances, the
// segment at a time, landing points and heights.
void BM_BallPathQueries(benchmark::State& state) {
    Park park;
    const BallPhysics& ball = *park.ball;
    const float live = ball.GetLiveTime();
    const long before = bench::Allocations();
    float t = 0.0f;
    for (auto _ : state) {
        t = t + 0.37f > live ? 0.0f : t + 0.37f;
        benchmark::DoNotOptimize(ball.GetPosition(t));
        benchmark::DoNotOptimize(ball.GetZPosTime(t * 8.0f));
        int idx;
        benchmark::DoNotOptimize(ball.IsBounce(t, idx));
        benchmark::DoNotOptimize(ball.GetImpactPosition(idx));
        float h;
        benchmark::DoNotOptimize(ball.GetYPos(idx, 1.5f, h));
        engine::Vector3 r;
        benchmark::DoNotOptimize(ball.CheckBoundPosition({0, 0, t * 8.0f}, r));
    }
    bench::ReportAllocations(state, before);
}
BENCHMARK(BM_BallPathQueries);

void BM_BallFollow(benchmark::State& state) {
    Park park;
    const long before = bench::Allocations();
    for (auto _ : state) {
        park.ball->SetActionTime(0.0f);
        park.ball->m_bActive = true;
        while (park.ball->IsActive()) park.ball->UpdatePosition(0.02f);
    }
    bench::ReportAllocations(state, before);
}
BENCHMARK(BM_BallFollow)->Unit(benchmark::kMicrosecond);

// The match ball with the shipped pitch content; a first pitch sizes the reused buffers.
struct Mound {
    BallManager mgr;
    const BallData* slider;

    Mound() {
        engine::Engine::Reset();
        DefaultCommonTBL::Inst().Initialize();
        PlayerDefinePitchTBL::Inst().Initialize();
        BallDataTBL::Inst().Initialize();
        engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        mgr.Initialize();
        slider = BallDataTBL::TryGetData(1105);
        Build();
    }
    ~Mound() {
        for (ITable* table : {&AsITable(DefaultCommonTBL::Inst()), &AsITable(BallDataTBL::Inst()),
                              &AsITable(PlayerDefinePitchTBL::Inst())})
            table->Destroy();
        engine::Engine::Reset();
    }
    void Build() { mgr.BuildSplinePoint(*slider, 0.7f, {-0.45f, 1.85f, 17.3f}, {0.1f, 0.7f, 0}); }
};

void BM_PitchBuild(benchmark::State& state) {
    Mound mound;
    const long before = bench::Allocations();
    for (auto _ : state) mound.Build();
    bench::ReportAllocations(state, before);
}
BENCHMARK(BM_PitchBuild);

// One frame of a pitch in flight: the path evaluated at the frame's time.
void BM_PitchFrame(benchmark::State& state) {
    Mound mound;
    const long before = bench::Allocations();
    float t = 0.05f;
    for (auto _ : state) {
        t = t > 0.5f ? 0.05f : t + 1.0f / 60;
        if (t == 0.05f) mound.Build();
        mound.mgr.UpdateBallLocation(t, 0.5f);
    }
    bench::ReportAllocations(state, before);
}
BENCHMARK(BM_PitchFrame);

}  // namespace
