#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorListener.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/HeadLookAt.h"
#include "engine/animation/StateBehaviourTypes.h"
#include "engine/templates/Template.h"
#include "tests/engine/animation/AnimTest.h"

namespace {

using animtest::AnimTest;
using animtest::Calls;
using animtest::Recorder;
using engine::Animator;

class Releaser : public engine::Component {
  protected:
    void Awake() override {
        RegisterMethod("OnRelease", [](const engine::AnimationEvent& e) {
            Calls().push_back("OnRelease:" + std::to_string(e.intParameter));
        });
    }
};

std::vector<std::string> WithoutUpdates() {
    std::vector<std::string> calls = Calls();
    std::erase_if(calls, [](const std::string& c) { return c.find(":Update:") != std::string::npos; });
    return calls;
}

const std::vector<std::string> kThrowPath = {"P_WAIT:MachineExit:P_WAIT",
                                             "P_THROW:MachineEnter:P_THROW",
                                             "P_THROW:Enter:P_throw_1",
                                             "P_WAIT:Exit:P_wait",
                                             "OnRelease:1",
                                             "P_THROW:Enter:P_throw_end",
                                             "end:Enter:P_throw_end",
                                             "P_THROW:Exit:P_throw_1",
                                             "P_THROW:MachineExit:P_THROW",
                                             "P_WAIT:MachineEnter:P_WAIT",
                                             "P_WAIT:Enter:P_wait",
                                             "P_THROW:Exit:P_throw_end",
                                             "end:Exit:P_throw_end"};

class Behaviours : public AnimTest {};

TEST_F(Behaviours, CallbacksFollowAPathThroughSubMachinesInOrder) {
    Animator* a = Make("Fixture/Pitcher");
    a->gameObject()->AddComponent<Releaser>();
    Frames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"P_WAIT:Enter:P_wait", "P_WAIT:Update:P_wait"}));
    Calls().clear();
    a->SetTrigger("Throw");
    Frames(80);
    EXPECT_EQ(WithoutUpdates(), kThrowPath);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "P_THROW:Update:P_throw_1"), 47);
    // The end state's own behaviour and the one of its machine both see its updates.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "end:Update:P_throw_end"), 23);
}

TEST_F(Behaviours, OneLongFrameMakesTheSameCallsAsManyShortOnes) {
    Animator* a = Make("Fixture/Pitcher");
    a->gameObject()->AddComponent<Releaser>();
    Frames(1);
    Calls().clear();
    a->SetTrigger("Throw");
    Frames(1);
    Frames(1, 2.0);
    EXPECT_EQ(WithoutUpdates(), kThrowPath);
    EXPECT_EQ(StateName(a), "DEFENDER.PITCHER.P_WAIT.P_wait");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f, 1e-5f);
}

TEST_F(Behaviours, EachAnimatorGetsItsOwnInstancesWithTheirAuthoredFields) {
    Animator* a = Make("Fixture/Pitcher", "One");
    Animator* b = Make("Fixture/Pitcher", "Two");
    std::vector<Recorder*> mine = a->GetBehaviours<Recorder>();
    ASSERT_EQ(mine.size(), 3u);
    EXPECT_EQ(mine[0]->label, "P_WAIT");
    EXPECT_EQ(mine[2]->label, "end");
    EXPECT_EQ(a->behaviours().size(), 3u);
    EXPECT_NE(mine[0], b->GetBehaviours<Recorder>()[0]);
}

TEST_F(Behaviours, BehavioursBoundAgainStartAsAuthored) {
    Animator* a = Make("Fixture/Pitcher");
    Frames(2);
    // What a behaviour keeps while it plays must not survive a trip to another controller and back.
    a->GetBehaviours<Recorder>()[0]->label = "changed";
    a->GetBehaviours<Recorder>()[0]->moves = true;
    engine::Resources::AddText("Test/Other", R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "behaviours": [{"type": "Recorder", "label": "other"}]}]}]})");
    a->SetRuntimeAnimatorController(engine::AnimatorController::Load("Test/Other"));
    a->SetRuntimeAnimatorController(std::make_shared<engine::AnimatorOverrideController>(
        engine::AnimatorController::Load("Fixture/Pitcher")));
    std::vector<Recorder*> back = a->GetBehaviours<Recorder>();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0]->label, "P_WAIT");
    EXPECT_FALSE(back[0]->moves);
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"P_WAIT:Enter:P_wait"}));
}

// An animator that goes back to a controller it played before keeps what that controller's clips
// gave, unless the clips were replaced since: each case must look as a fresh binding would.
TEST_F(Behaviours, AControllerBoundAgainPlaysItsClipsAsTheyAreNow) {
    engine::Resources::AddText("Test/LongWait", R"({"length": 2, "loop": true})");
    engine::Resources::AddText("Test/Other", R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "behaviours": [{"type": "Recorder", "label": "other"}]}]}]})");
    using Override = std::shared_ptr<engine::AnimatorOverrideController>;
    struct Case {
        const char* name;
        std::function<void(Animator*, const Override&, const Override&)> steps;  // ends bound to the second
        float length;
    };
    auto away = [](Animator* a) {
        a->SetRuntimeAnimatorController(engine::AnimatorController::Load("Test/Other"));
        Frames(2);
    };
    auto bind = [](Animator* a, const Override& o) {
        a->SetRuntimeAnimatorController(o);
        Frames(2);
    };
    auto longWait = [] { return engine::AnimationClip::Load("Test/LongWait"); };
    const std::vector<Case> cases = {
        {"back unchanged",
         [&](Animator* a, const Override& o, const Override&) {
             bind(a, o);
             away(a);
             bind(a, o);
         },
         1.0f},
        {"a clip replaced while away",
         [&](Animator* a, const Override& o, const Override&) {
             bind(a, o);
             away(a);
             o->SetClip("wait", longWait());
             bind(a, o);
         },
         2.0f},
        {"a clip replaced while bound, left before a rebind",
         [&](Animator* a, const Override& o, const Override&) {
             bind(a, o);
             o->SetClip("wait", longWait());
             away(a);
             bind(a, o);
         },
         2.0f},
        {"a clip replaced and rebound before leaving",
         [&](Animator* a, const Override& o, const Override&) {
             bind(a, o);
             o->SetClip("wait", longWait());
             a->Rebind();
             away(a);
             bind(a, o);
         },
         2.0f},
        {"a replaced clip given back while away",
         [&](Animator* a, const Override& o, const Override&) {
             o->SetClip("wait", longWait());
             bind(a, o);
             away(a);
             o->SetClip("wait", nullptr);
             bind(a, o);
         },
         1.0f},
        {"another override of the same controller",
         [&](Animator* a, const Override& o, const Override& other) {
             o->SetClip("wait", longWait());
             bind(a, o);
             away(a);
             bind(a, other);
         },
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = engine::AnimatorController::Load("Fixture/Pitcher");
        Override o = std::make_shared<engine::AnimatorOverrideController>(source);
        Override other = std::make_shared<engine::AnimatorOverrideController>(source);
        Animator* a = engine::GameObject::Create("Actor")->AddComponent<Animator>();
        c.steps(a, o, other);
        Animator* fresh = engine::GameObject::Create("Fresh")->AddComponent<Animator>();
        fresh->SetRuntimeAnimatorController(a->runtimeAnimatorController());
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, c.length);
        EXPECT_FLOAT_EQ(fresh->GetCurrentAnimatorStateInfo(0).length, c.length);
    }
}

// Kept clips come back with the callbacks of the behaviours they were bound with; behaviours made
// anew (a type registered since) are asked again.
TEST_F(Behaviours, BehavioursMadeAnewAtABindingAgainAreCalled) {
    engine::LogCapture log;
    Animator* a = MakeFromText(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "behaviours": [{"type": "LateRecorder", "label": "late"}]}]}]})",
                               "Test/Late");
    const auto late = a->runtimeAnimatorController();
    Frames(1);
    a->SetRuntimeAnimatorController(engine::AnimatorController::Load("Fixture/Pitcher"));
    Frames(1);
    engine::StateBehaviourTypes::Register<Recorder>("LateRecorder");
    a->SetRuntimeAnimatorController(late);
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"late:Enter:A"}));
}

// A registration drops the table of authored behaviours; an animator bound before it still calls
// the behaviours it was made with.
TEST_F(Behaviours, AnAnimatorBoundBeforeARegistrationKeepsCallingItsBehaviours) {
    Animator* a = MakeFromText(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "behaviours": [{"type": "Recorder", "label": "x"}]}]}]})",
                               "Test/BoundBefore");
    Frames(1);
    engine::StateBehaviourTypes::Register<Recorder>("RegisteredWhileBound");
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"x:Update:A"}));
    EXPECT_EQ(a->behaviours().size(), 1u);
}

TEST_F(Behaviours, AnUnregisteredBehaviourTypeIsLoggedAndLeftOut) {
    engine::LogCapture log;
    Animator* a = MakeFromText(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "behaviours": [{"type": "Missing"}, {"type": "Recorder", "label": "x", "colour": 3}]}]}]})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "behaviour type \"Missing\" at \"Base.A\""));
    EXPECT_TRUE(log.Contains("unknown field \"colour\""));
    EXPECT_EQ(a->behaviours().size(), 1u);
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"x:Enter:A"}));
}

// Takes the root motion over and records what the animator offered.
class Mover : public engine::Component, public engine::AnimatorListener {
  public:
    engine::Vector3 offered;
    void OnAnimatorMove() override { offered += GetComponent<Animator>()->deltaPosition(); }
};

// Sets the body in the IK pass.
class Leaner : public engine::Component, public engine::AnimatorListener {
  public:
    void OnAnimatorIK(int layer) override {
        Calls().push_back("IK:" + std::to_string(layer));
        Animator* a = GetComponent<Animator>();
        a->SetBodyPosition(a->bodyPosition() - engine::Vector3{0, 0.25f, 0});
    }
};

const char* kWalk = R"({
  "clips": [
    {"name": "walk", "length": 1, "root": [{"time": 0, "position": [0, 0, 0]}, {"time": 0.5, "position": [1, 0, 1]},
                                           {"time": 1, "position": [1, 0, 2]}]},
    {"name": "turn", "length": 1, "root": [{"time": 0, "position": [0, 0, 0], "turn": 0},
                                           {"time": 1, "position": [0, 0, 0], "turn": 90}]},
    {"name": "jog", "length": 0.5, "loop": true, "root": [{"time": 0, "position": [0, 0, 0]}, {"time": 0.5, "position": [0, 0, 1]}]}],
  "layers": [{"name": "Base", "ikPass": true, "states": [
    {"name": "Walk", "clip": "walk"}, {"name": "Turn", "clip": "turn"}, {"name": "Jog", "clip": "jog"},
    {"name": "Still", "clip": "walk", "rootMotion": false},
    {"name": "Watched", "clip": "walk", "behaviours": [{"type": "Recorder", "label": "w", "moves": true}]}]}]})";

TEST_F(Behaviours, RootMotionMovesTheObjectAlongTheClipsCurveInItsFacing) {
    Animator* a = MakeFromText(kWalk);
    a->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // forward is +x
    Frames(15);
    engine::Vector3 p = a->transform()->position();
    EXPECT_NEAR(p.x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.z, -0.5f, 1e-4f);
    Frames(45);
    p = a->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, -1.0f, 1e-4f);
    Frames(30);  // the clip has ended: no more motion
    EXPECT_NEAR(a->transform()->position().x, 2.0f, 1e-4f);
}

TEST_F(Behaviours, RootMotionTurnsAndLoops) {
    Animator* a = MakeFromText(kWalk);
    a->Play("Turn");
    Frames(60);
    EXPECT_NEAR(a->transform()->eulerAngles().y, 90.0f, 1e-2f);
    a->transform()->SetRotation(engine::Quaternion::identity());
    a->Play("Jog");
    Frames(1, 2.0);
    EXPECT_NEAR(a->transform()->position().z, 4.0f, 1e-4f);
}

// A root that walks and turns unevenly: each step walks in the facing the turn so far gives, so the
// object ends where the clip's root ends, facing as it does.
TEST_F(Behaviours, RootMotionWalksEachStepInTheTurnReachedSoFar) {
    Animator* a = MakeFromText(R"({
      "clips": [{"name": "arc", "length": 1, "root": [{"time": 0, "position": [0, 0, 0], "turn": 0},
                                                      {"time": 0.5, "position": [0, 0, 1], "turn": 10},
                                                      {"time": 1, "position": [1, 0, 1], "turn": 90}]}],
      "layers": [{"name": "Base", "states": [{"name": "Arc", "clip": "arc"}]}]})");
    Frames(60);
    EXPECT_NEAR(a->transform()->eulerAngles().y, 90.0f, 1e-2f);
    const engine::Vector3 p = a->transform()->position();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.z, 1.0f, 1e-3f);
}

// Root motion goes on from where the clip bound now stands, also after a rebinding to another clip.
TEST(RootCurve, SettlesWhereItsLastChangeEnds) {
    const engine::Vector3 o = engine::Vector3::zero();
    const engine::Vector3 z{0, 0, 1};
    struct Case {
        const char* what;
        std::vector<engine::RootKey> keys;
        float settles;
    };
    const Case cases[] = {
        {"no keys", {}, -INFINITY},
        {"one key", {{0.2f, z, 5}}, -INFINITY},
        {"keys that never move", {{0, z, 5}, {0.5f, z, 5}, {1, z, 5}}, -INFINITY},
        {"moves to its last key", {{0, o, 0}, {0.5f, z, 0}}, 0.5f},
        {"moves, then stands", {{0, o, 0}, {0.4f, z, 0}, {0.7f, z, 0}, {1, z, 0}}, 0.4f},
        {"only turns last", {{0, o, 0}, {0.4f, z, 0}, {1, z, 30}}, 1.0f},
        {"stands, then moves", {{0, o, 0}, {0.4f, o, 0}, {1, z, 0}}, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::AnimationClip("c", 1.0f, false, {}, c.keys).rootSettlesAt(), c.settles) << c.what;
}

// The root walks, stands from 0.4 s, and the clip runs on to 1 s: the steps after the walk move
// nothing, whether short or one long one across it.
TEST_F(Behaviours, RootMotionEndsWhereTheRootStandsStill) {
    const char* stops = R"({
      "clips": [{"name": "stop", "length": 1, "root": [{"time": 0, "position": [0, 0, 0]},
                 {"time": 0.4, "position": [0, 0, 2]}, {"time": 1, "position": [0, 0, 2]}]}],
      "layers": [{"name": "Base", "states": [{"name": "Stop", "clip": "stop"}]}]})";
    Animator* shortSteps = MakeFromText(stops);
    Frames(12);
    EXPECT_NEAR(shortSteps->transform()->position().z, 1.0f, 1e-4f);
    Frames(18);
    const engine::Vector3 stood = shortSteps->transform()->position();
    EXPECT_NEAR(stood.z, 2.0f, 1e-4f);
    Frames(30);
    EXPECT_EQ(shortSteps->transform()->position(), stood);
    EXPECT_EQ(shortSteps->deltaPosition(), engine::Vector3::zero());
    shortSteps->gameObject()->SetActive(false);
    Animator* longStep = MakeFromText(stops, "Test/Stop");
    Frames(1, 0.3);
    Frames(1, 0.5);
    EXPECT_NEAR(longStep->transform()->position().z, 2.0f, 1e-5f);
}

TEST_F(Behaviours, RootMotionFollowsTheClipTakenByARebind) {
    engine::Resources::AddText("Test/Walk", kWalk);
    engine::Resources::AddText("Test/Back", R"({"length": 1, "root": [{"time": 0, "position": [0, 0, 0]},
                                                                    {"time": 1, "position": [0, 0, -2]}]})");
    auto walk =
        std::make_shared<engine::AnimatorOverrideController>(engine::AnimatorController::Load("Test/Walk"));
    auto* a = engine::GameObject::Create("Walker")->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(walk);
    Frames(30);
    walk->SetClip("walk", engine::AnimationClip::Load("Test/Back"));
    a->Rebind();
    Frames(1);
    EXPECT_NEAR(a->deltaPosition().z, -2.0f / 60.0f, 1e-5f);
}

TEST_F(Behaviours, AMoveCallbackTakesTheRootMotionOver) {
    Animator* a = MakeFromText(kWalk);
    Mover* mover = a->gameObject()->AddComponent<Mover>();
    Frames(30);
    EXPECT_EQ(a->transform()->position(), engine::Vector3::zero());
    EXPECT_NEAR(mover->offered.z, 1.0f, 1e-4f);
    EXPECT_NEAR(a->rootPosition().z, a->deltaPosition().z, 1e-6f);
}

TEST_F(Behaviours, ABehaviourMoveStepTakesItsStatesRootMotionOver) {
    Animator* a = MakeFromText(kWalk);
    a->Play("Watched");
    Frames(2);
    EXPECT_EQ(a->transform()->position(), engine::Vector3::zero());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"w:Enter:Watched", "w:Move:Watched", "w:IK:Watched",
                                                 "w:Update:Watched", "w:Move:Watched", "w:IK:Watched"}));
}

// Places its object itself: the move step only keeps the root motion off it, uncalled.
class Holder : public engine::StateMachineBehaviour {
  public:
    void OnStateMove(Animator&, const engine::AnimatorStateInfo&, int) override {}
    static constexpr bool kOnlyTakesRootMotion = true;
};

// Is called in the move step and leaves the root motion to the animator.
class Decliner : public engine::StateMachineBehaviour {
  public:
    void OnStateMove(Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        Calls().push_back("Move");
        StateMachineBehaviour::OnStateMove(a, info, layer);
    }
};

// A behaviour that only takes the root motion keeps the object still without being called, alone
// or beside one that is called and declines it.
TEST_F(Behaviours, ABehaviourThatOnlyTakesTheRootMotionKeepsTheObjectStill) {
    engine::StateBehaviourTypes::Register<Holder>("Holder");
    engine::StateBehaviourTypes::Register<Decliner>("Decliner");
    struct Case {
        const char* behaviours;
        bool moves;
        bool declinerCalled;
    };
    int made = 0;
    for (const Case& c : {Case{R"({"type": "Holder"})", false, false},
                          Case{R"({"type": "Decliner"}, {"type": "Holder"})", false, true},
                          Case{R"({"type": "Holder"}, {"type": "Decliner"})", false, true},
                          Case{R"({"type": "Decliner"})", true, true}}) {
        Calls().clear();
        Animator* a = MakeFromText(std::string(R"({
          "clips": [{"name": "walk", "length": 1, "root": [{"time": 0, "position": [0, 0, 0]},
                                                           {"time": 1, "position": [0, 0, 2]}]}],
          "layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "walk", "behaviours": [)") +
                                       c.behaviours + "]}]}]}",
                                   "Test/Holding" + std::to_string(made++));
        Frames(30);
        EXPECT_EQ(a->transform()->position().z > 0.5f, c.moves) << c.behaviours;
        EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Move") >= 29, c.declinerCalled) << c.behaviours;
        engine::GameObject::Destroy(a->gameObject());
    }
}

TEST_F(Behaviours, TheIKPassStartsFromThePoseTheUpdateLeftTheObjectIn) {
    Animator* a = MakeFromText(kWalk);
    a->transform()->SetPosition({3, 1, 0});
    Frames(15);  // root motion moves the object before the IK pass
    EXPECT_EQ(a->bodyPosition(), a->transform()->position());
    EXPECT_NEAR(a->bodyPosition().z, 0.5f, 1e-4f);
    a->SetApplyRootMotion(false);
    a->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    Frames(1);  // nothing moves during the update
    EXPECT_EQ(a->bodyPosition(), a->transform()->position());
    EXPECT_EQ(a->bodyRotation(), a->transform()->rotation());
}

// An animator with nothing to do keeps the pose it read while nothing moves; each way the object
// can come to stand elsewhere between its updates is seen by the next one.
TEST_F(Behaviours, AnIdleAnimatorSeesEveryMoveOfItsObjectAtItsNextUpdate) {
    Animator* a = MakeFromText(kWalk);
    auto* parent = engine::GameObject::Create("Parent");
    auto* other = engine::GameObject::Create("Other");
    other->transform()->SetPosition({0, 0, 7});
    a->transform()->SetParent(parent->transform(), false);
    a->Play("Still");
    Frames(3);
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"itself",
         [&] {
             a->transform()->SetPosition({1, 0, 0});
         }},
        {"its parent",
         [&] {
             parent->transform()->SetPosition({0, 2, 0});
         }},
        {"its parent turned", [&] { parent->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0)); }},
        {"another parent", [&] { a->transform()->SetParent(other->transform(), false); }},
    };
    for (const auto& [what, move] : moves) {
        move();
        Frames(2);
        EXPECT_EQ(a->bodyPosition(), a->transform()->position()) << what;
        EXPECT_EQ(a->bodyRotation(), a->transform()->rotation()) << what;
        EXPECT_EQ(a->rootPosition(), a->transform()->position()) << what;
    }
}

// An animator idle for many frames resets what its update resets and follows a listener that comes,
// at its next update, as one that had work each frame would.
TEST_F(Behaviours, AnAnimatorIdleForManyFramesResetsTheIKValuesAndFollowsNewListeners) {
    const std::vector<std::pair<const char*, std::function<void(Animator*)>>> changes = {
        {"look-at weight", [](Animator* a) { a->SetLookAtWeight(0.5f); }},
        {"body position",
         [](Animator* a) {
             a->SetBodyPosition({9, 9, 9});
         }},
        {"body rotation", [](Animator* a) { a->SetBodyRotation(engine::Quaternion::Euler(0, 45, 0)); }},
        {"a listener", [](Animator* a) { a->gameObject()->AddComponent<Leaner>(); }},
    };
    for (const auto& [what, change] : changes) {
        Animator* a = MakeFromText(kWalk);
        a->transform()->SetPosition({1, 2, 3});
        a->Play("Still");
        Frames(5);
        Calls().clear();
        change(a);
        Frames(1);
        const bool leans = !Calls().empty();
        EXPECT_EQ(leans, std::string(what) == "a listener") << what;
        EXPECT_FLOAT_EQ(a->lookAtWeight(), 0.0f) << what;
        const engine::Vector3 leant{0, leans ? 0.25f : 0.0f, 0};
        EXPECT_EQ(a->bodyPosition(), a->transform()->position() - leant) << what;
        EXPECT_EQ(a->bodyRotation(), a->transform()->rotation()) << what;
        engine::GameObject::DestroyImmediate(a->gameObject());
    }
}

TEST_F(Behaviours, RootMotionOffLeavesTheObjectWhereItIs) {
    Animator* a = MakeFromText(kWalk);
    a->SetApplyRootMotion(false);
    Frames(30);
    EXPECT_EQ(a->transform()->position(), engine::Vector3::zero());
    EXPECT_EQ(a->deltaPosition(), engine::Vector3::zero());
    a->SetApplyRootMotion(true);
    a->Play("Still");
    Frames(30);
    EXPECT_EQ(a->transform()->position(), engine::Vector3::zero());
}

// In each callback, checks that the info it is handed is the one the layer's getter gives then (at
// an exit, the one the state's last update had, with the multiplier as it stands now), and notes
// the callback with the speed multiplier it carried.
class InfoChecker : public engine::StateMachineBehaviour {
  public:
    static inline std::map<std::string, int> checked;  // calls by kind
    static inline float multiplier = 1.0f;             // the last one handed

    void OnStateEnter(Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        Check("Enter", info, a.GetCurrentAnimatorStateInfo(layer));
    }
    void OnStateUpdate(Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        Check("Update", info, a.GetCurrentAnimatorStateInfo(layer));
        last = info;
    }
    void OnStateMove(Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        Check("Move", info, a.GetCurrentAnimatorStateInfo(layer));
    }
    void OnStateIK(Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        Check("IK", info, a.GetCurrentAnimatorStateInfo(layer));
    }
    void OnStateExit(Animator& a, const engine::AnimatorStateInfo& info, int) override {
        engine::AnimatorStateInfo expected = last;
        expected.speedMultiplier = a.GetFloat("Pace");
        Check("Exit", info, expected);
    }

  private:
    static void Check(const char* what, const engine::AnimatorStateInfo& info,
                      const engine::AnimatorStateInfo& expected) {
        const bool same = info.fullPathHash == expected.fullPathHash &&
                          info.shortNameHash == expected.shortNameHash && info.tagHash == expected.tagHash &&
                          info.normalizedTime == expected.normalizedTime && info.length == expected.length &&
                          info.speed == expected.speed && info.speedMultiplier == expected.speedMultiplier &&
                          info.loop == expected.loop;
        EXPECT_TRUE(same) << what << " at " << expected.normalizedTime << ", handed " << info.normalizedTime;
        ++checked[what];
        // Entries and exits, and the first call at each new multiplier.
        const std::string_view kind = what;
        if (kind == "Enter" || kind == "Exit" || info.speedMultiplier != multiplier)
            Calls().push_back(std::string(what) + ":" + std::to_string(info.speedMultiplier));
        multiplier = info.speedMultiplier;
    }
    engine::AnimatorStateInfo last;
};

// Every callback is handed its state's info as it stands at the call: the time reached and the
// speed parameter as last set, on full updates and on those with only callbacks to make alike.
TEST_F(Behaviours, EachCallbackIsHandedItsStatesInfoAsItStandsThen) {
    engine::StateBehaviourTypes::Register<InfoChecker>("InfoChecker");
    InfoChecker::checked.clear();
    InfoChecker::multiplier = 1.0f;
    Animator* a = MakeFromText(R"({
      "parameters": [{"name": "Pace", "type": "Float", "default": 1}],
      "clips": [{"name": "walk", "length": 2, "loop": true}],
      "layers": [{"name": "Base", "ikPass": true, "states": [
        {"name": "Walk", "clip": "walk", "speed": 1.5, "speedParameter": "Pace", "tag": "Go",
         "behaviours": [{"type": "InfoChecker"}]},
        {"name": "Rest", "duration": 1, "behaviours": [{"type": "InfoChecker"}]}]}]})",
                               "Test/Info");
    Frames(4);
    a->SetFloat("Pace", 0.5f);
    Frames(4);
    a->SetFloat("Pace", 2.0f);
    Frames(4);
    a->Play("Rest");
    Frames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Enter:1.000000", "Update:0.500000", "Update:2.000000",
                                                 "Exit:2.000000", "Enter:1.000000"}));
    EXPECT_EQ(
        InfoChecker::checked,
        (std::map<std::string, int>{{"Enter", 2}, {"Exit", 1}, {"IK", 14}, {"Move", 14}, {"Update", 12}}));
}

// Calls back on each update alone.
class Tally : public engine::StateMachineBehaviour {
  public:
    void OnStateUpdate(Animator& a, const engine::AnimatorStateInfo& info, int) override {
        Calls().push_back(a.name() + ":" + std::to_string(info.normalizedTime));
    }
};

// Lowers the body in each IK pass alone.
class Crouch : public engine::StateMachineBehaviour {
  public:
    void OnStateIK(Animator& a, const engine::AnimatorStateInfo&, int) override {
        a.SetBodyPosition(a.bodyPosition() - engine::Vector3{0, 0.125f, 0});
    }
};

// An animator whose only work is a moving root, in a state or across a transition, with update or
// IK callbacks or without, with a listener or without, with root motion off for a while, moves its
// object to the same floats as one that takes each update in full (a second layer beside it keeps
// it there); the root comes to rest, and the animator with it.
TEST_F(Behaviours, AMovingRootAloneMovesTheObjectAsAFullUpdateWould) {
    engine::StateBehaviourTypes::Register<Tally>("Tally");
    engine::StateBehaviourTypes::Register<Crouch>("Crouch");
    const std::string controller = R"({
      "clips": [
        {"name": "arc", "length": 1, "root": [{"time": 0, "position": [0, 0, 0], "turn": 0},
                                              {"time": 0.5, "position": [0, 0, 1], "turn": 10},
                                              {"time": 1, "position": [1, 0, 1], "turn": 90}]},
        {"name": "jog", "length": 0.5, "loop": true,
         "root": [{"time": 0, "position": [0, 0, 0]}, {"time": 0.5, "position": [0.25, 0, 1]}]},
        {"name": "stop", "length": 1, "root": [{"time": 0, "position": [0, 0, 0]},
                                               {"time": 0.4, "position": [0.5, 0, 2]}, {"time": 1, "position": [0.5, 0, 2]}]}],
      "layers": [{"name": "Base", "ikPass": true, "states": [
        {"name": "Arc", "clip": "arc", "behaviours": [{"type": "Crouch"}],
         "transitions": [{"to": "Jog", "exitTime": 0.7, "duration": 0.3}]},
        {"name": "Jog", "clip": "jog", "behaviours": [{"type": "Tally"}],
         "transitions": [{"to": "Stop", "exitTime": 3.5, "duration": 0.2}]},
        {"name": "Stop", "clip": "stop"}]})";
    engine::Resources::AddText("Test/Root", controller + "]}");
    engine::Resources::AddText("Test/RootBeside",
                               controller + R"(, {"name": "Beside", "states": [{"name": "Wait"}]}]})");
    const auto tallied = [](const std::string& name) {
        std::vector<std::string> calls;
        for (const std::string& c : Calls())
            if (c.starts_with(name + ":")) calls.push_back(c.substr(name.size()));
        return calls;
    };
    for (const bool heard : {false, true}) {
        const std::string lightName = heard ? "HeardActor" : "Actor";
        const std::string fullName = heard ? "HeardTwin" : "Twin";
        Animator* light = Make("Test/Root", lightName);
        Animator* full = Make("Test/RootBeside", fullName);
        for (Animator* a : {light, full}) {
            a->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
            if (heard) a->gameObject()->AddComponent<Leaner>();
        }
        const double steps[] = {1.0 / 60.0, 1.0 / 30.0, 1.0 / 45.0};
        for (int frame = 0; frame < 150; ++frame) {
            if (frame == 60 || frame == 70)
                for (Animator* a : {light, full}) a->SetApplyRootMotion(frame == 70);
            Frames(1, steps[frame % 3]);
            ASSERT_EQ(light->transform()->position(), full->transform()->position()) << lightName << frame;
            ASSERT_EQ(light->transform()->rotation(), full->transform()->rotation()) << lightName << frame;
            ASSERT_EQ(light->bodyPosition(), full->bodyPosition()) << lightName << frame;
        }
        EXPECT_EQ(StateName(light), "Base.Stop") << lightName;
        EXPECT_EQ(light->deltaPosition(), engine::Vector3::zero()) << lightName;
        EXPECT_FALSE(tallied(lightName).empty());
        EXPECT_EQ(tallied(lightName), tallied(fullName));
    }
}

TEST_F(Behaviours, ListenersThatComeAndGoBetweenFramesAreFollowed) {
    Animator* a = MakeFromText(kWalk);
    a->SetApplyRootMotion(false);
    Frames(1);
    engine::Component* leaner = a->gameObject()->AddComponent<Leaner>();
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"IK:0"}));
    Calls().clear();
    engine::GameObject::Destroy(leaner);
    Frames(2);
    EXPECT_TRUE(Calls().empty());
    a->gameObject()->AddComponent<Mover>();
    a->gameObject()->AddComponent<Leaner>();
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"IK:0"}));
}

// Puts a listener on its object as its state is entered.
class Hirer : public engine::StateMachineBehaviour {
  public:
    void OnStateEnter(Animator& a, const engine::AnimatorStateInfo&, int) override {
        a.gameObject()->AddComponent<Leaner>();
    }
};

// The move step and the IK pass of an update call whoever is there by then: a listener a callback
// of the same update added, and the behaviours of the state a transition begun in it goes to.
TEST_F(Behaviours, AnUpdateCallsBackTheListenersAndStatesItsOwnCallbacksBrought) {
    engine::StateBehaviourTypes::Register<Hirer>("Hirer");
    struct Case {
        std::string to;
        std::string behaviour;
        std::string duration;  // of the transition
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{"Watched",
                               R"({"type": "Recorder", "label": "w", "moves": true})",
                               "0.5",
                               {"w:Enter:Watched", "w:Move:Watched", "w:IK:Watched"}},
                          Case{"Hiring", R"({"type": "Hirer"})", "0", {"IK:0"}}}) {
        Animator* a = MakeFromText(R"({
          "parameters": [{"name": "Go", "type": "Trigger"}],
          "layers": [{"name": "Base", "ikPass": true, "states": [
            {"name": "Plain", "duration": 1,
             "transitions": [{"to": ")" +
                                       c.to + R"(", "conditions": [{"parameter": "Go"}], "duration": )" +
                                       c.duration + R"(}]},
            {"name": ")" + c.to + R"(", "duration": 1, "behaviours": [)" +
                                       c.behaviour + "]}]}]}",
                                   "Test/CalledBack" + c.to);
        Frames(2);
        a->SetTrigger("Go");
        Calls().clear();
        Frames(1);
        EXPECT_EQ(Calls(), c.calls) << c.to;
        engine::GameObject::Destroy(a->gameObject());
        Frames(1);
    }
}

TEST_F(Behaviours, TheIKPassSetsTheBodyAndTheHeadLook) {
    Animator* a = MakeFromText(kWalk);
    a->gameObject()->AddComponent<Leaner>();
    auto* look = a->gameObject()->AddComponent<engine::HeadLookAt>();
    look->SetWeight(2.0f);
    look->SetTarget({1, 2, 3});
    a->SetApplyRootMotion(false);
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"IK:0"}));
    EXPECT_FLOAT_EQ(a->bodyPosition().y, -0.25f);
    EXPECT_FLOAT_EQ(a->lookAtWeight(), 1.0f);
    EXPECT_EQ(a->lookAtPosition(), (engine::Vector3{1, 2, 3}));
    look->SetEnabled(false);
    Frames(1);
    EXPECT_FLOAT_EQ(a->lookAtWeight(), 0.0f);
}

TEST_F(Behaviours, ATemplateAnimatorBindsItsControllerWhenItWakes) {
    engine::Resources::AddText("Test/Pitcher", R"({"name": "Pitcher", "components": [
        {"type": "Animator", "controller": "Fixture/Pitcher", "speed": 2},
        {"type": "HeadLookAt", "weight": 0.5}]})");
    engine::GameObject* pitcher = engine::Template::Instantiate("Test/Pitcher");
    ASSERT_NE(pitcher, nullptr);
    auto* a = pitcher->GetComponent<Animator>();
    ASSERT_TRUE(a && a->hasController());
    EXPECT_FLOAT_EQ(a->speed(), 2.0f);
    EXPECT_FLOAT_EQ(pitcher->GetComponent<engine::HeadLookAt>()->weight(), 0.5f);
    Frames(1);
    EXPECT_EQ(StateName(a), "DEFENDER.PITCHER.P_WAIT.P_wait");
    engine::Template::ClearCache();
}

// Binds another controller from inside the update.
class Rebinder : public engine::StateMachineBehaviour {
  public:
    void OnStateEnter(Animator& a, const engine::AnimatorStateInfo&, int) override {
        a.SetRuntimeAnimatorController(engine::AnimatorController::Load("Fixture/Pitcher"));
        Calls().push_back("rebound");
    }
};

TEST_F(Behaviours, ACallbackMayBindAnotherControllerOrDeactivateTheObject) {
    engine::StateBehaviourTypes::Register<Rebinder>("Rebinder");
    Animator* a = MakeFromText(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "behaviours": [{"type": "Rebinder"}, {"type": "Recorder", "label": "after"}]}]}]})");
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"rebound"}));  // the update stopped there
    Frames(1);
    EXPECT_EQ(StateName(a), "DEFENDER.PITCHER.P_WAIT.P_wait");

    a->gameObject()->AddComponent<Releaser>()->RegisterMethod("OnRelease",
                                                              [a] { a->gameObject()->SetActive(false); });
    a->SetTrigger("Throw");
    Frames(60);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(StateName(a), "DEFENDER.PITCHER.P_THROW.P_throw_1");  // left where the event stopped it
}

// Updates through a base class of its own; the registered type declares nothing itself.
class UpdatingBase : public engine::StateMachineBehaviour {
  public:
    void OnStateUpdate(Animator&, const engine::AnimatorStateInfo& info, int) override {
        Calls().push_back("update:" + std::to_string(info.normalizedTime > 0.0f));
    }
};
class InheritedUpdater : public UpdatingBase {};

TEST_F(Behaviours, ACallbackInheritedFromAnIntermediateTypeIsStillCalled) {
    engine::StateBehaviourTypes::Register<InheritedUpdater>("InheritedUpdater");
    MakeFromText(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "duration": 1, "behaviours": [{"type": "InheritedUpdater"}]}]}]})");
    Frames(3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"update:1", "update:1"}));
}

TEST_F(Behaviours, ResetForgetsRegisteredTypesAndLoadedControllers) {
    Make("Fixture/Pitcher");
    EXPECT_EQ(engine::AnimationSystem::animatorCount(), 1);
    engine::Engine::Reset();
    EXPECT_EQ(engine::AnimationSystem::animatorCount(), 0);
    EXPECT_FALSE(engine::StateBehaviourTypes::IsRegistered("Recorder"));
    engine::Resources::AddText("Test/Changing",
                               R"({"layers": [{"name": "One", "states": [{"name": "A"}]}]})");
    EXPECT_EQ(engine::AnimatorController::Load("Test/Changing")->layers()[0].name, "One");
    engine::Engine::Reset();
    engine::Resources::AddText("Test/Changing",
                               R"({"layers": [{"name": "Two", "states": [{"name": "A"}]}]})");
    EXPECT_EQ(engine::AnimatorController::Load("Test/Changing")->layers()[0].name, "Two");
}

// A world made where an earlier one was, or one of another thread, counts only its own animators
// (under the address sanitizer, a state kept past its world shows).
TEST_F(Behaviours, EachWorldCountsOnlyItsOwnAnimators) {
    // A new world mostly lands where the one before last was, or where the last was when it was
    // let go first.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject::Create("Actor")->AddComponent<Animator>();
        EXPECT_EQ(engine::AnimationSystem::animatorCount(), 1);
        engine::Engine::Reset();
        EXPECT_EQ(engine::AnimationSystem::animatorCount(), 0);
        engine::World::Release();
    }
    engine::GameObject::Create("Actor")->AddComponent<Animator>();
    int there = -1;
    std::thread([&there] {
        for (int i = 0; i < 2; ++i) engine::GameObject::Create("Other")->AddComponent<Animator>();
        there = engine::AnimationSystem::animatorCount();
        engine::World::Release();
    }).join();
    EXPECT_EQ(there, 2);
    EXPECT_EQ(engine::AnimationSystem::animatorCount(), 1);
}

// Updates and takes the root motion over, but only in the states it names.
class Picky : public engine::StateMachineBehaviour {
  public:
    void OnStateUpdate(Animator& a, const engine::AnimatorStateInfo& info, int) override {
        Calls().push_back(std::string("Update:") + (info.IsName("Base.Walk") ? "Walk" : "other"));
        a.transform()->SetPosition(a.rootPosition());
    }
    void OnStateMove(Animator&, const engine::AnimatorStateInfo&, int) override {}
    uint8_t CallbacksIn(int stateFullPathHash) const override {
        return stateFullPathHash == Animator::StringToHash("Base.Walk") ? 0xFF : 0;
    }
};

const char* kPicky = R"({
  "clips": [{"name": "still", "length": 1}],
  "layers": [{"name": "Base", "states": [
    {"name": "Stand", "clip": "still", "behaviours": [{"type": "Picky"}],
     "transitions": [{"to": "Walk", "exitTime": 0.5}]},
    {"name": "Walk", "clip": "still", "behaviours": [{"type": "Picky"}]}]}]})";

// A behaviour that does nothing in a state is not called there, and its animator only keeps time;
// in the states it names it is called every update.
TEST_F(Behaviours, ABehaviourIsCalledOnlyInTheStatesItActsIn) {
    engine::StateBehaviourTypes::Register<Picky>("Picky");
    Animator* a = MakeFromText(kPicky);
    Frames(20);
    EXPECT_EQ(StateName(a), "Base.Stand");
    EXPECT_EQ(Calls(), std::vector<std::string>{});
    Frames(20);
    EXPECT_EQ(StateName(a), "Base.Walk");
    EXPECT_GE(std::count(Calls().begin(), Calls().end(), "Update:Walk"), 9);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Update:other"), 0);
}

// Keeps the root motion off its object in "Base.Walk" only, uncalled.
class PickyHolder : public engine::StateMachineBehaviour {
  public:
    static constexpr bool kOnlyTakesRootMotion = true;
    void OnStateMove(Animator&, const engine::AnimatorStateInfo&, int) override {}
    uint8_t CallbacksIn(int stateFullPathHash) const override {
        return stateFullPathHash == Animator::StringToHash("Base.Walk") ? 0xFF : 0;
    }
};

// Beside a behaviour called in every state, one is left out of the states it does not act in: there
// it takes no root motion, and the object moves by it.
TEST_F(Behaviours, ABehaviourBesideOthersIsLeftOutOfTheStatesItDoesNotActIn) {
    engine::StateBehaviourTypes::Register<PickyHolder>("PickyHolder");
    engine::StateBehaviourTypes::Register<Decliner>("Decliner");
    Animator* a = MakeFromText(R"({
      "clips": [{"name": "walk", "length": 1, "loop": true,
                 "root": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 0, 2]}]}],
      "layers": [{"name": "Base", "states": [
        {"name": "Stand", "clip": "walk", "behaviours": [{"type": "Decliner"}, {"type": "PickyHolder"}],
         "transitions": [{"to": "Walk", "exitTime": 0.5}]},
        {"name": "Walk", "clip": "walk", "behaviours": [{"type": "Decliner"}, {"type": "PickyHolder"}]}]}]})",
                               "Test/PickyHolding");
    Frames(20);
    ASSERT_EQ(StateName(a), "Base.Stand");
    EXPECT_GT(a->transform()->position().z, 0.5f);
    Frames(20);
    ASSERT_EQ(StateName(a), "Base.Walk");
    const engine::Vector3 walked = a->transform()->position();
    Calls().clear();
    Frames(10);
    EXPECT_EQ(a->transform()->position(), walked);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Move"), 10);
}

// Updates only in the state its authored field names.
class PickyByField : public engine::StateMachineBehaviour {
  public:
    void Fields(engine::FieldVisitor& visitor) override { visitor.Field("actsIn", actsIn); }
    void OnStateUpdate(Animator& a, const engine::AnimatorStateInfo& info, int) override {
        Calls().push_back(a.name() + (info.IsName("Base.Walk") ? ":Walk" : ":Stand"));
    }
    uint8_t CallbacksIn(int stateFullPathHash) const override {
        return stateFullPathHash == Animator::StringToHash(actsIn) ? 0xFF : 0;
    }
    std::string actsIn;
};

// Which states call a behaviour back is the answer of the behaviour as authored there, fields and
// all, for every animator bound to the controller and again after one comes back to it.
TEST_F(Behaviours, TheStatesABehaviourActsInFollowItsAuthoredFields) {
    engine::StateBehaviourTypes::Register<PickyByField>("PickyByField");
    engine::Resources::AddText("Test/PickyByField", R"({"layers": [{"name": "Base", "states": [
        {"name": "Stand", "duration": 1, "loop": true,
         "behaviours": [{"type": "PickyByField", "actsIn": "Base.Walk"}],
         "transitions": [{"to": "Walk", "exitTime": 0.5}]},
        {"name": "Walk", "duration": 1, "loop": true,
         "behaviours": [{"type": "PickyByField", "actsIn": "Base.Walk"}]}]}]})");
    Animator* first = Make("Test/PickyByField", "first");
    Animator* second = Make("Test/PickyByField", "second");
    const auto own = second->runtimeAnimatorController();
    engine::Resources::AddText("Test/Plain", R"({"layers": [{"name": "Base", "states": [{"name": "S"}]}]})");
    second->SetRuntimeAnimatorController(engine::AnimatorController::Load("Test/Plain"));
    second->SetRuntimeAnimatorController(own);
    Frames(60);
    ASSERT_EQ(StateName(first), "Base.Walk");
    ASSERT_EQ(StateName(second), "Base.Walk");
    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        EXPECT_GE(std::count(Calls().begin(), Calls().end(), std::string(name) + ":Walk"), 9);
        EXPECT_EQ(std::count(Calls().begin(), Calls().end(), std::string(name) + ":Stand"), 0);
    }
}

// Records each update by its animator's object name, and runs once what a test gives that object.
class Stepper : public engine::StateMachineBehaviour {
  public:
    static inline std::map<std::string, std::function<void()>> actions;
    void OnStateUpdate(Animator& a, const engine::AnimatorStateInfo&, int) override {
        Calls().push_back(a.name());
        if (auto it = actions.find(a.name()); it != actions.end()) {
            const std::function<void()> action = std::move(it->second);
            actions.erase(it);
            action();
        }
    }
};

// Its clips resolved again, an animator calls its behaviours back in the same states.
TEST_F(Behaviours, ARebindKeepsTheStatesItsBehavioursActIn) {
    engine::StateBehaviourTypes::Register<Picky>("Picky");
    Animator* a = MakeFromText(kPicky);
    a->Rebind();
    Frames(40);
    EXPECT_EQ(StateName(a), "Base.Walk");
    EXPECT_GE(std::count(Calls().begin(), Calls().end(), "Update:Walk"), 9);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Update:other"), 0);
}

// Three animators made in the order a, b, c, and what happens to them before or during a frame.
struct WalkCase {
    const char* name;
    std::function<void(std::map<std::string, Animator*>&)> change;
    std::vector<std::string> next;   // the updates of the frame after the change
    std::vector<std::string> after;  // and of the one after that
};

class AnimatorWalk : public AnimTest, public ::testing::WithParamInterface<WalkCase> {};

// Animators are updated in the order they were made, those asleep left out; one woken during the
// walk is updated in that frame when it comes after the one that woke it, else from the next frame.
TEST_P(AnimatorWalk, AnimatorsAreUpdatedInCreationOrderWhileAwake) {
    engine::StateBehaviourTypes::Register<Stepper>("Stepper");
    engine::Resources::AddText("Test/Stepping", R"({"layers": [{"name": "Base", "states": [
        {"name": "S", "duration": 1, "loop": true, "behaviours": [{"type": "Stepper"}]}]}]})");
    std::map<std::string, Animator*> animators;
    for (const char* name : {"a", "b", "c"}) animators[name] = Make("Test/Stepping", name);
    Stepper::actions.clear();
    Frames(2);
    ASSERT_EQ(Calls(), (std::vector<std::string>{"a", "b", "c"}));
    Calls().clear();
    GetParam().change(animators);
    Frames(1);
    EXPECT_EQ(Calls(), GetParam().next);
    Calls().clear();
    Frames(1);
    EXPECT_EQ(Calls(), GetParam().after);
    Stepper::actions.clear();
}

using Walk = std::map<std::string, Animator*>;
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorWalk,
    ::testing::Values(
        WalkCase{"Unchanged", [](Walk&) {}, {"a", "b", "c"}, {"a", "b", "c"}},
        WalkCase{"Disabled", [](Walk& w) { w["b"]->SetEnabled(false); }, {"a", "c"}, {"a", "c"}},
        WalkCase{"DisabledAndEnabledAgain",
                 [](Walk& w) {
                     w["b"]->SetEnabled(false);
                     engine::Engine::Step(1.0 / 60.0);
                     Calls().clear();
                     w["b"]->SetEnabled(true);
                 },
                 {"a", "b", "c"},
                 {"a", "b", "c"}},
        WalkCase{"EnabledAfterAnotherWasMade",
                 [](Walk& w) {
                     w["b"]->SetEnabled(false);
                     engine::GameObject::Create("d")->AddComponent<Animator>()->SetRuntimeAnimatorController(
                         engine::AnimatorController::Load("Test/Stepping"));
                     engine::Engine::Step(1.0 / 60.0);
                     Calls().clear();
                     w["b"]->SetEnabled(true);
                 },
                 {"a", "b", "c", "d"},
                 {"a", "b", "c", "d"}},
        WalkCase{"DestroyedAtOnceDuringTheWalk",
                 [](Walk& w) {
                     Stepper::actions["a"] = [b = w["b"]] {
                         engine::GameObject::DestroyImmediate(b->gameObject());
                     };
                 },
                 {"a", "c"},
                 {"a", "c"}},
        WalkCase{
            "ObjectHidden", [](Walk& w) { w["a"]->gameObject()->SetActive(false); }, {"b", "c"}, {"b", "c"}},
        WalkCase{"Destroyed",  // at the end of the frame
                 [](Walk& w) { engine::GameObject::Destroy(w["b"]->gameObject()); },
                 {"a", "b", "c"},
                 {"a", "c"}},
        WalkCase{"HiddenDuringTheWalk",
                 [](Walk& w) { Stepper::actions["a"] = [&w] { w["c"]->gameObject()->SetActive(false); }; },
                 {"a", "b"},
                 {"a", "b"}},
        WalkCase{"WokenByOneBeforeIt",
                 [](Walk& w) {
                     w["c"]->SetEnabled(false);
                     engine::Engine::Step(1.0 / 60.0);
                     Calls().clear();
                     Stepper::actions["a"] = [c = w["c"]] { c->SetEnabled(true); };
                 },
                 {"a", "b", "c"},
                 {"a", "b", "c"}},
        WalkCase{"WokenByOneAfterIt",
                 [](Walk& w) {
                     w["a"]->SetEnabled(false);
                     engine::Engine::Step(1.0 / 60.0);
                     Calls().clear();
                     Stepper::actions["c"] = [a = w["a"]] { a->SetEnabled(true); };
                 },
                 {"b", "c"},
                 {"a", "b", "c"}},
        WalkCase{
            "MadeDuringTheWalk",
            [](Walk&) {
                Stepper::actions["a"] = [] {
                    engine::GameObject::Create("d")->AddComponent<Animator>()->SetRuntimeAnimatorController(
                        engine::AnimatorController::Load("Test/Stepping"));
                };
            },
            {"a", "b", "c"},
            {"a", "b", "c"}}),  // d enters on the next frame, and is updated from the one after
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
