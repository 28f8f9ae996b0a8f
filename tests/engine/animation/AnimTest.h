/*
 * Gives animation tests a shared log of state-machine callbacks and a fixture that builds
 * animators to fill it. A test makes an animator from a named asset or JSON text, runs frames, and
 * compares the log with the expected strings. Recorder instances are created from the behaviours
 * authored in the controller, so their label says which authored entry was called. The log is one
 * list for the whole process, and the fixture empties it before each test.
 */
#pragma once
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviourTypes.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "tests/support/World.h"

namespace animtest {

// What the recording behaviours and event receivers saw, in order.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records every callback as "label:Callback:state" (the state by its short name, found among the
// names it was given) or "label:MachineEnter:hash".
class Recorder : public engine::StateMachineBehaviour {
  public:
    std::string label;
    bool moves = false;  // record the root-motion step and the IK pass too

    // These names are the JSON keys a controller may set, as in {"type": "Recorder", "label": "w",
    // "moves": true}. A key not visited here is logged as an unknown field.
    void Fields(engine::FieldVisitor& v) override {
        v.Field("label", label);
        v.Field("moves", moves);
    }
    void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& info, int) override {
        Record("Enter", a, info);
    }
    void OnStateUpdate(engine::Animator& a, const engine::AnimatorStateInfo& info, int) override {
        Record("Update", a, info);
    }
    void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo& info, int) override {
        Record("Exit", a, info);
    }
    // The base version is not called even when moves is false, so a state with a Recorder keeps
    // its clip's root motion off the object.
    void OnStateMove(engine::Animator& a, const engine::AnimatorStateInfo& info, int) override {
        if (moves) Record("Move", a, info);
    }
    void OnStateIK(engine::Animator& a, const engine::AnimatorStateInfo& info, int) override {
        if (moves) Record("IK", a, info);
    }
    void OnStateMachineEnter(engine::Animator& a, int hash) override {
        Calls().push_back(label + ":MachineEnter:" + Machine(a, hash));
    }
    void OnStateMachineExit(engine::Animator& a, int hash) override {
        Calls().push_back(label + ":MachineExit:" + Machine(a, hash));
    }

  private:
    // Matches by full path hash but writes the short name, giving for example
    // "P_WAIT:Enter:P_wait". A state not found in the graph is written as "?".
    void Record(const char* what, engine::Animator& a, const engine::AnimatorStateInfo& info) {
        std::string state = "?";
        for (const auto& s : a.runtimeAnimatorController()->graph().states()) {
            if (s.fullPathHash == info.fullPathHash) state = s.name;
        }
        Calls().push_back(label + ":" + what + ":" + state);
    }
    static std::string Machine(engine::Animator& a, int hash) {
        for (const auto& m : a.runtimeAnimatorController()->graph().machines()) {
            if (m.fullPathHash == hash) return m.name;
        }
        return "?";
    }
};

// A fresh world whose content folder is the animation fixtures; Recorder is registered.
class AnimTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        previousRoot_ = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(std::string(BASEBALL_TEST_DIR) + "/engine/animation/content");
        // Repeated for every test because Engine::Reset forgets registered types.
        engine::StateBehaviourTypes::Register<Recorder>("Recorder");
        Calls().clear();
    }
    void TearDown() override {
        WorldTest::TearDown();
        engine::Resources::SetContentRoot(previousRoot_);
    }

    // An object with an animator playing the controller given as JSON text (or asset name).
    static engine::Animator* MakeFromText(const std::string& json,
                                          const std::string& name = "Test/Controller") {
        engine::Resources::AddText(name, json);
        return Make(name);
    }
    // The behaviours exist on return, but their first Enter is recorded only when a frame runs.
    static engine::Animator* Make(const std::string& controller, const std::string& objectName = "Actor") {
        auto* animator = engine::GameObject::Create(objectName)->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(engine::AnimatorController::Load(controller));
        return animator;
    }
    // Returns the full path, such as "DEFENDER.PITCHER.P_WAIT.P_wait", where the log holds only
    // "P_wait"; empty if no state matches.
    static std::string StateName(const engine::Animator* a, int layer = 0) {
        const int hash = a->GetCurrentAnimatorStateInfo(layer).fullPathHash;
        for (const auto& s : a->runtimeAnimatorController()->graph().states()) {
            if (s.fullPathHash == hash) return s.fullPath;
        }
        return "";
    }

  private:
    // Content root found at SetUp, put back by TearDown so that later tests don't load from the
    // animation fixtures.
    std::filesystem::path previousRoot_;
};

}  // namespace animtest
