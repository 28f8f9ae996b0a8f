#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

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

// Making a scene of 10,000 objects, each with one or two components besides its transform.
static void BM_CreateObjects(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildScene(10000));
        state.PauseTiming();
        engine::Engine::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateObjects)->Unit(benchmark::kMillisecond);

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

// A character put to sleep and woken again: a root with a few components over a skeleton of 45
// bare bones, a few of them carrying one component each.
static void BM_ActivateCharacter(benchmark::State& state) {
    engine::Engine::Reset();
    engine::GameObject* root = engine::GameObject::Create("Character");
    for (int i = 0; i < 4; ++i) root->AddComponent<Idle>();
    std::vector<engine::Transform*> bones{root->transform()};
    for (int i = 1; i <= 45; ++i) {
        engine::GameObject* bone = engine::GameObject::Create("Bone", bones[(i - 1) / 3]);
        if (i % 9 == 0) bone->AddComponent<Idle>();
        bones.push_back(bone->transform());
    }
    for (auto _ : state) {
        root->SetActive(false);
        root->SetActive(true);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_ActivateCharacter);
