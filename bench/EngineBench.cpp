#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace {

class Spinner : public engine::Component {
  public:
    int turns = 0;

  private:
    void Update() override { ++turns; }
};

class Idle : public engine::Component {};

// Objects in families of ten (a root and nine children), each with an idle component; three in
// ten also carry a component that updates every frame.
std::vector<engine::GameObject*> BuildScene(int objects) {
    engine::Engine::Reset();
    std::vector<engine::GameObject*> roots;
    engine::GameObject* root = nullptr;
    for (int i = 0; i < objects; ++i) {
        engine::GameObject* object =
            engine::GameObject::Create("Object", i % 10 == 0 ? nullptr : root->transform());
        if (i % 10 == 0) {
            root = object;
            roots.push_back(root);
        }
        object->AddComponent<Idle>();
        if (i % 10 < 3) object->AddComponent<Spinner>();
    }
    engine::Engine::Step(1.0 / 60.0);  // every component started
    return roots;
}

}  // namespace

static void BM_AssetNameCheck(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::Resources::IsAssetName("TBL/KQ/PlayerLevel"));
}
BENCHMARK(BM_AssetNameCheck);

// One frame of a scene of N objects, 30% of them updating.
static void BM_FrameStep(benchmark::State& state) {
    BuildScene(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Engine::Step(1.0 / 60.0);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameStep)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// Destroying every object of a scene of 10,000 and the frame that carries the destroys out.
static void BM_Teardown(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::GameObject*> roots = BuildScene(10000);
        state.ResumeTiming();
        for (engine::GameObject* root : roots) engine::GameObject::Destroy(root);
        engine::Engine::Step(1.0 / 60.0);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_Teardown)->Unit(benchmark::kMillisecond);

// Finding a component by type on an object with several.
static void BM_GetComponent(benchmark::State& state) {
    engine::Engine::Reset();
    engine::GameObject* object = engine::GameObject::Create("Object");
    for (int i = 0; i < 6; ++i) object->AddComponent<Idle>();
    object->AddComponent<Spinner>();
    for (auto _ : state) benchmark::DoNotOptimize(object->GetComponent<Spinner>());
    engine::Engine::Reset();
}
BENCHMARK(BM_GetComponent);
