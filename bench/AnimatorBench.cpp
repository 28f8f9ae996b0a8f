/*
 * Measures a crowd of animators per frame, plus binding, parameter access and controller loading.
 * Controller writes a JSON controller, and Crowd stores it as a text resource, gives it to thirty
 * animators and steps them until warm. Crowd::Frame drives a step: it pokes parameters and calls
 * AnimationSystem::Step, with Stepper handling clip events and Busy the state callbacks. The frame
 * and parameter benchmarks read the allocation count once the Crowd is built, so just their loops
 * have to make none. The controller load works on shipped content and needs no Crowd.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PreparsedController.h"
#include "engine/animation/StateBehaviourTypes.h"

namespace {

using json = nlohmann::json;
using engine::Animator;

constexpr int kAnimators = 30;
constexpr int kMachines = 4;
// Controller names a trigger after each state's index and declares ten, T0 to T9, so a value above
// ten would refer to undeclared triggers.
constexpr int kStatesPerMachine = 10;
constexpr double kFrame = 1.0 / 60.0;

// A behaviour that does what the game's do each frame: reads the state, writes a parameter, and
// takes the root motion over.
class Busy : public engine::StateMachineBehaviour {
  public:
    void OnStateEnter(Animator& a, const engine::AnimatorStateInfo& info, int) override {
        // The mask keeps N0 within 0 to 3, for a negative hash too: -3 & 3 is 1.
        a.SetInteger(kCount, info.shortNameHash & 3);
    }
    void OnStateUpdate(Animator& a, const engine::AnimatorStateInfo& info, int) override {
        a.SetFloat(kBlend, info.normalizedTime);
    }
    void OnStateMove(Animator& a, const engine::AnimatorStateInfo&, int) override {
        a.transform()->SetPosition(a.rootPosition());
    }

  private:
    inline static const int kCount = Animator::StringToHash("N0");
    inline static const int kBlend = Animator::StringToHash("F1");
};

class Stepper : public engine::Component {
  public:
    int steps = 0;

  protected:
    void Awake() override {
        // The name has to match the "function" of the clip events in Controller. Those pass 1 and
        // 2, so a clip that fires both adds 3.
        RegisterMethod("OnStep", [this](const engine::AnimationEvent& e) { steps += e.intParameter; });
    }
};

// About forty states in four machines, twenty-five parameters, clips with events and root curves,
// exit-time chains with cross-fades, trigger, bool and int jumps, and behaviours on a third.
std::string Controller() {
    json parameters = json::array();
    for (int i = 0; i < 10; ++i)
        parameters.push_back({{"name", "T" + std::to_string(i)}, {"type", "Trigger"}});
    for (int i = 0; i < 5; ++i) parameters.push_back({{"name", "B" + std::to_string(i)}, {"type", "Bool"}});
    for (int i = 0; i < 5; ++i) parameters.push_back({{"name", "N" + std::to_string(i)}, {"type", "Int"}});
    for (int i = 0; i < 5; ++i) {
        parameters.push_back({{"name", "F" + std::to_string(i)}, {"type", "Float"}, {"default", 1.0}});
    }
    json clips = json::array();
    for (int i = 0; i < 10; ++i) {
        const double length = 0.4 + 0.1 * i;
        clips.push_back({{"name", "c" + std::to_string(i)},
                         {"length", length},
                         {"loop", i % 2 == 0},
                         {"events",
                          {{{"time", 0.25 * length}, {"function", "OnStep"}, {"int", 1}},
                           {{"time", 0.75 * length}, {"function", "OnStep"}, {"int", 2}}}},
                         {"root",
                          {{{"time", 0}, {"position", {0, 0, 0}}, {"turn", 0}},
                           {{"time", length}, {"position", {0.1, 0, 1}}, {"turn", 5}}}}});
    }
    json machines = json::array();
    for (int m = 0; m < kMachines; ++m) {
        json states = json::array();
        for (int j = 0; j < kStatesPerMachine; ++j) {
            // Numbers the states across the machines, so the behaviours shift from one machine to
            // the next: 0, 3, 6 and 9 are S0, S3, S6 and S9 of M0, while 12, 15 and 18 are S2, S5
            // and S8 of M1. In all 14 of the 40 states get one.
            const int n = m * kStatesPerMachine + j;
            json transitions = json::array();
            // The states form a chain from S0 to S9. The last one leaves the machine, and the
            // exits below lead on from M0 to M1 and so forth, with M3 going back to M0.
            if (j + 1 < kStatesPerMachine) {
                transitions.push_back(
                    {{"to", "S" + std::to_string(j + 1)}, {"exitTime", 1.0}, {"duration", 0.1}});
            } else {
                transitions.push_back({{"exit", true}, {"exitTime", 1.0}});
            }
            // S7, for example, goes to S2 on T7. nlohmann::json reads a list of pairs that start
            // with strings as an object, so the extra level of braces is what makes an array of
            // one condition.
            transitions.push_back({{"to", "S" + std::to_string((j + 5) % kStatesPerMachine)},
                                   {"duration", 0.15},
                                   {"conditions", {{{"parameter", "T" + std::to_string(j)}}}}});
            transitions.push_back(
                {{"to", "S" + std::to_string((j + 3) % kStatesPerMachine)},
                 {"conditions",
                  {{{"parameter", "B" + std::to_string(j % 5)}},
                   {{"parameter", "N" + std::to_string(j % 5)}, {"mode", "Equals"}, {"threshold", j}}}}});
            json state = {{"name", "S" + std::to_string(j)},
                          {"clip", "c" + std::to_string(n % 10)},
                          {"speedParameter", "F0"},
                          {"tag", j % 2 ? "Odd" : "Even"},
                          {"transitions", transitions}};
            if (n % 3 == 0) state["behaviours"] = {{{"type", "Busy"}}};
            states.push_back(state);
        }
        machines.push_back({{"name", "M" + std::to_string(m)}, {"states", states}});
    }
    json exits = json::array();
    for (int m = 0; m < kMachines; ++m) {
        exits.push_back(
            {{"from", "M" + std::to_string(m)}, {"to", "M" + std::to_string((m + 1) % kMachines)}});
    }
    json layer = {
        {"name", "Base"},
        {"ikPass", true},
        {"default", "M0"},
        {"machines", machines},
        {"exits", exits},
        {"anyState",
         {{{"to", "M0"}, {"conditions", {{{"parameter", "T9"}}}}, {"canTransitionToSelf", false}}}}};
    return json{{"parameters", parameters}, {"clips", clips}, {"layers", {layer}}}.dump();
}

// Thirty animated characters, warmed up so every reused list has its size.
struct Crowd {
    std::vector<Animator*> animators;
    int frame = 0;

    Crowd() {
        engine::Engine::Reset();
        engine::StateBehaviourTypes::Register<Busy>("Busy");
        engine::Resources::AddText("Bench/Crowd", Controller());
        auto controller = engine::AnimatorController::Load("Bench/Crowd");
        for (int i = 0; i < kAnimators; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Character" + std::to_string(i));
            go->AddComponent<Stepper>();
            Animator* a = go->AddComponent<Animator>();
            a->SetRuntimeAnimatorController(controller);
            // F0 is the speed parameter of every state, so values from 0.8 to 1.38 keep the
            // characters from moving through their clips in step.
            a->SetFloat("F0", 0.8f + 0.02f * i);
            animators.push_back(a);
        }
        // Six hundred frames are ten seconds of play. An animator needs 300 to be given all ten
        // triggers, so the warm-up goes through them twice.
        for (int i = 0; i < 600; ++i) Frame();
    }
    ~Crowd() {
        engine::Engine::Reset();
        engine::Resources::ClearOverrides();
    }

    // The game pokes a few animators each frame: a trigger here, a bool and an int there.
    void Frame() {
        static const int kTriggers[10] = {Animator::StringToHash("T0"), Animator::StringToHash("T1"),
                                          Animator::StringToHash("T2"), Animator::StringToHash("T3"),
                                          Animator::StringToHash("T4"), Animator::StringToHash("T5"),
                                          Animator::StringToHash("T6"), Animator::StringToHash("T7"),
                                          Animator::StringToHash("T8"), Animator::StringToHash("T9")};
        static const int kBool = Animator::StringToHash("B2");
        static const int kInt = Animator::StringToHash("N2");
        // Each animator has its turn, and the trigger changes after a full round: frame 65 sets T2
        // on animator 5.
        Animator* a = animators[frame % kAnimators];
        a->SetTrigger(kTriggers[(frame / kAnimators) % 10]);
        // Seven shares no factor with thirty, so thirty frames reach every animator once, in
        // scattered order. As 2 and 10 divide 30, an animator gets the same pair each round:
        // number 24 comes up on frames 12, 42 and 72, with B2 true and N2 at 2, the values the
        // jump from S2 to S5 asks for.
        Animator* b = animators[(frame * 7) % kAnimators];
        b->SetBool(kBool, frame % 2 == 0);
        b->SetInteger(kInt, frame % 10);
        engine::AnimationSystem::Step(kFrame);
        ++frame;
    }
};

void BM_AnimatorsFrame(benchmark::State& state) {
    Crowd crowd;
    const long before = bench::Allocations();
    for (auto _ : state) crowd.Frame();
    // Comes ahead of the counters below, whose map entries may allocate.
    bench::ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * kAnimators);
    int events = 0;
    int fading = 0;
    for (Animator* a : crowd.animators) {
        events += a->GetComponent<Stepper>()->steps;
        fading += a->IsInTransition(0) ? 1 : 0;
    }
    // The sums in Stepper and crowd.frame both include the 600 warm-up frames, so the ratio covers
    // the crowd's whole life. It adds up event arguments, not events.
    state.counters["event_args_per_frame"] = static_cast<double>(events) / crowd.frame;
    state.counters["fading_now"] = fading;
}
BENCHMARK(BM_AnimatorsFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A controller bound to new animators while others play it already, as players are made.
void BM_AnimatorFirstBind(benchmark::State& state) {
    constexpr int kFresh = 100;
    Crowd crowd;
    const std::shared_ptr<const engine::RuntimeAnimatorController> controller =
        crowd.animators.front()->runtimeAnimatorController();
    std::vector<Animator*> fresh;
    for (auto _ : state) {
        state.PauseTiming();
        // The last round's animators go while the clock is stopped, which leaves the hundred
        // SetRuntimeAnimatorController calls as the timed part.
        for (Animator* a : fresh) engine::GameObject::DestroyImmediate(a->gameObject());
        fresh.clear();
        for (int i = 0; i < kFresh; ++i)
            fresh.push_back(engine::GameObject::Create("Fresh")->AddComponent<Animator>());
        state.ResumeTiming();
        for (Animator* a : fresh) a->SetRuntimeAnimatorController(controller);
    }
    state.SetItemsProcessed(state.iterations() * kFresh);
}
BENCHMARK(BM_AnimatorFirstBind)->Unit(benchmark::kMicrosecond);

void BM_AnimatorParameterByName(benchmark::State& state) {
    Crowd crowd;
    Animator* a = crowd.animators[0];
    const long before = bench::Allocations();
    float f = 0.0f;
    for (auto _ : state) {
        a->SetFloat("F3", f);
        f += a->GetFloat("F3") * 0.5f + 1.0f;
    }
    benchmark::DoNotOptimize(f);
    bench::ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_AnimatorParameterByName);

void BM_AnimatorParameterByHash(benchmark::State& state) {
    Crowd crowd;
    Animator* a = crowd.animators[0];
    // Hashed outside the loop, so the gap to BM_AnimatorParameterByName shows what passing a name
    // costs.
    const int hash = Animator::StringToHash("F3");
    const long before = bench::Allocations();
    float f = 0.0f;
    for (auto _ : state) {
        a->SetFloat(hash, f);
        f += a->GetFloat(hash) * 0.5f + 1.0f;
    }
    benchmark::DoNotOptimize(f);
    bench::ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_AnimatorParameterByHash);

// The shipped defence controller as start-up gets it: parsed from its text (0), rebuilt from a
// pre-parsed form of it (1), or loaded from the form the build wrote, its text unread (2).
void BM_ShippedControllerLoad(benchmark::State& state) {
    const std::string name = "Player/Animator/InGame/Defence/Animator_DEF";
    engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
    const std::string text = engine::Resources::LoadText(name).value_or("");
    const std::string form = engine::PreparsedController::Write(text);
    std::vector<std::string> problems;
    for (auto _ : state) {
        benchmark::DoNotOptimize(state.range(0) == 0 ? engine::AnimatorController::Parse(name, text, problems)
                                 : state.range(0) == 1
                                     ? engine::PreparsedController::Read(name, text, form, problems)
                                     : engine::PreparsedController::Load(name, problems));
    }
    // Problems gather over all iterations and are looked at after the loop. One is enough to fail
    // the run, and the first becomes its message.
    if (!problems.empty()) state.SkipWithError(problems.front().c_str());
}
BENCHMARK(BM_ShippedControllerLoad)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
