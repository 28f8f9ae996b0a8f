/*
 * Checks how an actor's animation is set up, written to, refreshed and reset. Make creates an
 * actor with the fixture's setter, which supplies the source controller and may swap a clip, and
 * then sets up its AI. Most tests go on to write animator parameters through AniParamFunc or to
 * change the controller, and then read back parameters, states or the actor that each behaviour
 * serves. Several swap in a controller written as text, to show that nothing remembered from the
 * earlier controller is used on the new one.
 */
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/HeadLookAt.h"
#include "engine/animation/StateBehaviourTypes.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/actors/ControllerParams.h"
#include "match/sim/actors/PlayerStateMachineBase.h"
#include "match/sim/core/Utility.h"
#include "tables/PlayerTypes.h"
#include "tests/match/sim/actors/ActorFixture.h"

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;

namespace {

// Empty, since the tests need only the inherited actor() and Initialize(). The controllers name it
// by the string it is registered under.
class FixtureBehaviour : public PlayerStateMachineBase {};
// A behaviour of the host's own, not a player's: no actor is handed to it.
class PlainBehaviour : public engine::StateMachineBehaviour {};

// The character layer's setter as the tests need it: the fixture controller as every role's
// source, and a special throw swapped in when the player's clips are applied.
class FixtureSetter : public ActorAnimation::ISetter {
  public:
    // The actor is stored before SetRuntimeAnimation runs, because ApplyAnimationClip works on the
    // stored one. A null actor is kept as well, and then nothing is built.
    void SetActor(Actor* a) override {
        actor = a;
        if (actor && actor->actorAnim) actor->actorAnim->SetRuntimeAnimation();
    }
    bool FindSrcAnimator(std::shared_ptr<const engine::AnimatorController>& controller) override {
        // Leaves the caller's controller untouched, which is the case of a role without a source.
        if (noSource) return false;
        controller = engine::AnimatorController::Load("Controller/ActorFixture");
        return controller != nullptr;
    }
    // Does nothing until the actor has an override controller of its own to put the clip in.
    void ApplyAnimationClip() override {
        if (!special || !actor || !actor->actorAnim || !actor->actorAnim->animOverrideCtrl()) return;
        actor->actorAnim->animOverrideCtrl()->SetClip("throw",
                                                      engine::AnimationClip::Load("Clip/throw_special"));
        // Rebinding after the swap makes the animator take up the new clip's length and events.
        actor->animator()->Rebind();
    }
    Actor* actor = nullptr;
    // This flag and noSource are read while an actor is being made, so tests set them before
    // calling Make.
    bool special = false;
    bool noSource = false;
};

// Records the clip events the character's object receives.
class EventRecorder : public engine::Component {
  public:
    // Clip events reach the object by method name. Both names are registered, so an event of the
    // clip that was replaced would be recorded too and fail the comparison.
    void Awake() override {
        RegisterMethod("Release", [this] { calls.push_back("Release"); });
        RegisterMethod("SpecialRelease", [this] { calls.push_back("SpecialRelease"); });
    }
    std::vector<std::string> calls;
};

class ActorAnimationTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        // Registered before any test makes an actor, so that a controller naming this type can
        // create its behaviours.
        engine::StateBehaviourTypes::Register<FixtureBehaviour>("ActorFixtureBehaviour");
    }
    // A null object gives an actor without a scene object. Tests that make several actors give
    // each its own id.
    Actor* Make(P role, engine::GameObject* go, int id = 1) {
        Actor* actor =
            Instance::CreateActor(true, id, go, role, false, PlayerPitcherHand::R_Over, &setter, 0, 0, 0);
        Instance::SetupAI(actor);
        return actor;
    }
    FixtureSetter setter;
};

// A write is dropped while the actor is hidden or its animator disabled, and the old value stays:
// 3 is still read after the attempt to write 4. Clearing the triggers is the exception and works
// on a hidden actor too.
TEST_F(ActorAnimationTest, WritesNeedAShownEnabledAnimatorWhileReadsAlwaysAnswer) {
    Actor* actor = Make(P::ePP_SS, Character());
    AniParamFunc::SetInt(actor, "SituationType", 3);
    AniParamFunc::SetTrigger(actor, "Idle");
    EXPECT_EQ(AniParamFunc::GetInt(actor, "SituationType"), 3);
    EXPECT_TRUE(AniParamFunc::GetBool(actor, "Infielder"));

    actor->SetActive(false);
    AniParamFunc::SetInt(actor, "SituationType", 4);
    AniParamFunc::SetBool(actor, "bHit", true);
    EXPECT_EQ(AniParamFunc::GetInt(actor, "SituationType"), 3);
    EXPECT_FALSE(AniParamFunc::GetBool(actor, "bHit"));
    // Set while the actor was shown and not yet used up, so it is still waiting now that the actor
    // is hidden.
    EXPECT_TRUE(AniParamFunc::GetBool(actor, "Idle"));
    AniParamFunc::ClearTriggers(actor);
    EXPECT_FALSE(AniParamFunc::GetBool(actor, "Idle"));

    actor->SetActive(true);
    actor->animator()->SetEnabled(false);
    AniParamFunc::SetFloat(actor, "fSpeed", 2.0f);
    EXPECT_EQ(AniParamFunc::GetFloat(actor, "fSpeed"), 0.0f);
    actor->animator()->SetEnabled(true);
    // The same write as above now takes effect, so it was the disabled animator that held it back.
    AniParamFunc::SetFloat(actor, "fSpeed", 2.0f);
    EXPECT_EQ(AniParamFunc::GetFloat(actor, "fSpeed"), 2.0f);
}

// Whichever triggers are set, shown or not, all are cleared and nothing else is touched.
TEST_F(ActorAnimationTest, ControllerParamsClearTriggersClearsEverySetTriggerOnly) {
    using Kind = engine::AnimatorControllerParameterType;
    // The table names only one of the controller's triggers, and yet all of them must be cleared.
    // SetBool below takes a position in this table, so 1 means bLeft.
    static constexpr ControllerParams::Entry kTable[] = {{"Idle", Kind::Trigger}, {"bLeft", Kind::Bool}};
    const char* const kTriggers[] = {"Idle", "tSituationP", "tSituationC", "PitcherWait", "tThrow"};
    struct Case {
        const char* what;
        std::vector<const char*> set;
        bool shown;
    };
    const Case cases[] = {
        {"none set", {}, true},
        {"the first", {"Idle"}, true},
        {"the last", {"tThrow"}, true},
        {"several", {"tSituationP", "PitcherWait", "tThrow"}, true},
        {"one, not shown", {"tSituationC"}, false},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Actor* actor = Make(P::ePP_SS, Character(), id++);
        engine::Animator* animator = actor->animator();
        ASSERT_TRUE(animator);
        ControllerParams params(kTable);
        params.SetBool(animator, 1, true);
        for (const char* name : c.set) animator->SetTrigger(name);
        // Hidden only after the triggers are set, so that there is something to clear on an actor
        // that is not shown.
        actor->SetActive(c.shown);
        params.ClearTriggers(animator);
        for (const char* name : kTriggers) EXPECT_FALSE(animator->GetBool(name)) << name;
        // bLeft was set beforehand to prove that a bool survives the clearing.
        EXPECT_TRUE(animator->GetBool("bLeft"));
    }
}

// Without an animator to ask, ints and floats read as -1 and bools as false, and the same int
// answer comes for a null actor. Callers must not take the -1 for a stored value.
TEST_F(ActorAnimationTest, AnActorWithoutSceneObjectAnswersMinusOneAndTakesNothing) {
    Actor* actor = Make(P::ePP_BATTER, nullptr);
    AniParamFunc::SetTrigger(actor, "Idle");
    EXPECT_EQ(AniParamFunc::GetInt(actor, "SituationType"), -1);
    EXPECT_EQ(AniParamFunc::GetFloat(actor, "fSpeed"), -1.0f);
    EXPECT_FALSE(AniParamFunc::GetBool(actor, "Idle"));
    EXPECT_EQ(AniParamFunc::GetInt(nullptr, "SituationType"), -1);
    EXPECT_EQ(Utility::GetPlayerAnimationPlayTime(P::ePP_BATTER, "throw"), -1.0f);
}

// Content that lacks what an actor plays with is an error a default run shows.
TEST_F(ActorAnimationTest, AMissingAnimatorIsLoggedAndAdded) {
    // Created before Make, because the line is logged while the actor is being set up.
    engine::LogCapture log;
    Actor* actor = Make(P::ePP_LF, Character("Character/ActorFixtureNoRig"));
    ASSERT_NE(actor->animator(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no animator"));
}

TEST_F(ActorAnimationTest, AMissingSourceControllerIsLoggedAndLeavesTheAnimatorAsItWas) {
    setter.noSource = true;
    engine::LogCapture log;
    Actor* actor = Make(P::ePP_LF, Character());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no source controller"));
    // Without a source no override controller is made, so code that uses it has to allow for null.
    EXPECT_EQ(actor->actorAnim->animOverrideCtrl(), nullptr);
}

// LeftHand stays false for a catcher even with the flag on, and Infielder is true for the catcher
// and false for the left fielder. The head look component is present but switched off.
TEST_F(ActorAnimationTest, SetUpBindsTheSideTheHeadLookAndTheBehaviours) {
    Actor* catcher = Make(P::ePP_C, Character());
    catcher->isLeftHand = true;
    catcher->SetDefenseAI();
    EXPECT_FALSE(AniParamFunc::GetBool(catcher, "LeftHand"));
    EXPECT_TRUE(AniParamFunc::GetBool(catcher, "Infielder"));
    ASSERT_TRUE(catcher->model->NewHeadLookComponent);
    EXPECT_FALSE(catcher->model->NewHeadLookComponent->enabled());
    auto behaviours = catcher->animator()->GetBehaviours<FixtureBehaviour>();
    ASSERT_EQ(behaviours.size(), 1u);
    EXPECT_EQ(behaviours[0]->actor(), catcher);
    Actor* lf = Make(P::ePP_LF, Character(), 2);
    EXPECT_FALSE(AniParamFunc::GetBool(lf, "Infielder"));
}

TEST_F(ActorAnimationTest, RefreshWhileHiddenBindsNothing) {
    engine::GameObject* go = Character();
    Actor* actor = Make(P::ePP_2B, go);
    auto behaviours = actor->animator()->GetBehaviours<FixtureBehaviour>();
    ASSERT_EQ(behaviours.size(), 1u);
    // Handing the behaviour to nobody makes it visible whether a later step binds it again.
    behaviours[0]->Initialize(nullptr);
    // Hides the object itself and not the actor, so the animation has to notice the hidden state
    // on its own. Refresh still returns true, and the binding is made up for when the actor is
    // shown.
    go->SetActive(false);
    EXPECT_TRUE(actor->actorAnim->Refresh(false));
    EXPECT_EQ(behaviours[0]->actor(), nullptr);
    actor->SetActive(true);
    EXPECT_EQ(behaviours[0]->actor(), actor);
}

// The behaviours told whose they are at a refresh are the ones bound now, however the animator
// came back to its controller: its kept behaviours, or new ones once it let the kept ones go.
TEST_F(ActorAnimationTest, ARefreshInitializesTheBehavioursBoundNow) {
    // Six controllers, since the longest case plays six others in a row. Each has a behaviour of
    // the fixture's type, so each refresh has something to bind.
    for (int i = 0; i < 6; ++i)
        engine::Resources::AddText("Test/Other" + std::to_string(i), R"({"layers": [{"name": "Base",
            "states": [{"name": "A", "behaviours": [{"type": "ActorFixtureBehaviour"}]}]}]})");
    auto other = [](int i) { return engine::AnimatorController::Load("Test/Other" + std::to_string(i)); };
    struct Case {
        const char* name;
        int others;       // controllers played between, each refreshed
        bool back;        // ends on the role's own controller again
        bool registered;  // a behaviour type registered before going back: its behaviours are made anew
    };
    const std::vector<Case> cases = {
        {"back from another", 1, true, false},
        {"on to another", 1, false, false},
        {"to a third and back", 2, true, false},
        {"back after too many others to keep its behaviours", 6, true, false},
        {"back after a behaviour type was registered", 1, true, true},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* actor = Make(P::ePP_2B, Character(), id++);
        engine::Animator* animator = actor->animator();
        // Kept so that the animator can return to the very same controller object later.
        const auto own = actor->actorAnim->animOverrideCtrl();
        ASSERT_TRUE(own);
        actor->actorAnim->Refresh(false);
        for (int i = 0; i < c.others; ++i) {
            animator->SetRuntimeAnimatorController(other(i));
            actor->actorAnim->Refresh(false);
        }
        // Registering any further type is enough to have the behaviours made anew on the way back.
        if (c.registered) engine::StateBehaviourTypes::Register<FixtureBehaviour>("ActorFixtureBehaviourToo");
        if (c.back) animator->SetRuntimeAnimatorController(own);
        // Read only after the last change of controller, since the pointers from before may no
        // longer be the ones bound.
        std::vector<FixtureBehaviour*> bound = animator->GetBehaviours<FixtureBehaviour>();
        ASSERT_FALSE(bound.empty());
        // Clears what earlier refreshes left, so that only the Refresh below can make the check
        // pass.
        for (FixtureBehaviour* b : bound) b->Initialize(nullptr);
        actor->actorAnim->Refresh(false);
        for (FixtureBehaviour* b : bound) EXPECT_EQ(b->actor(), actor);
    }
}

// A showing right after a refresh hands nothing over again, unless something came between that
// could have left a behaviour serving another actor or none.
TEST_F(ActorAnimationTest, AShowingHandsTheBehavioursOverAgainOnlyWhenTheyMayServeAnother) {
    struct Case {
        const char* name;
        bool otherActor;  // another actor on the same object is refreshed between
        bool rebound;     // the animator goes to another controller and back, taking its behaviours back
        bool handedOff;   // a behaviour is handed to none directly
    };
    const std::vector<Case> cases = {
        {"nothing between", false, false, false},
        {"another actor on the object", true, false, false},
        {"bound again to its controller", false, true, false},
        {"a behaviour handed to none", false, false, true},
    };
    // Has no behaviours at all, so while it plays there is nothing for an actor to be handed to.
    engine::Resources::AddText("Test/Between",
                               R"({"layers": [{"name": "Base", "states": [{"name": "A"}]}]})");
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = Character();
        Actor* actor = Make(P::ePP_BATTER, go, id++);
        engine::Animator* animator = actor->animator();
        const std::vector<FixtureBehaviour*> bound = animator->GetBehaviours<FixtureBehaviour>();
        ASSERT_FALSE(bound.empty());
        actor->actorAnim->Refresh(false);
        if (c.otherActor) {
            // Made on the same object, so both actors share one animator and its behaviours. The
            // refresh of the second takes them from the first.
            Actor* other = Make(P::ePP_RUNNER_1B, go, id++);
            other->actorAnim->Refresh(false);
            ASSERT_EQ(bound[0]->actor(), other);
        }
        if (c.rebound) {
            const auto own = actor->actorAnim->animOverrideCtrl();
            animator->SetRuntimeAnimatorController(engine::AnimatorController::Load("Test/Between"));
            animator->SetRuntimeAnimatorController(own);
            // The same behaviours come back with the controller but serve nobody, so equal
            // pointers alone don't prove that nothing has to be done.
            ASSERT_EQ(animator->GetBehaviours<FixtureBehaviour>(), bound);
            ASSERT_EQ(bound[0]->actor(), nullptr);
        }
        if (c.handedOff) bound[0]->Initialize(nullptr);
        const uint64_t before = PlayerStateMachineBase::HandOvers();
        // The actor is already shown; the call is made for the handing over that goes with
        // showing.
        actor->SetActive(true);
        for (FixtureBehaviour* b : bound) EXPECT_EQ(b->actor(), actor);
        const bool between = c.otherActor || c.rebound || c.handedOff;
        // Compares only whether the counter moved. With nothing between it must stand still, and
        // in the other cases at least one behaviour has to be handed over.
        EXPECT_EQ(PlayerStateMachineBase::HandOvers() != before, between);
    }
}

// Behaviours of other types sit between the player's ones; each actor's player behaviours, and
// those alone, are handed their actor, for the first animator bound and every one after it.
TEST_F(ActorAnimationTest, OnlyPlayerBehavioursAreHandedTheirActor) {
    engine::StateBehaviourTypes::Register<PlainBehaviour>("ActorPlainBehaviour");
    // The two states list the types in opposite order, so a player behaviour is once second and
    // once first. Picking by position would miss one of them.
    engine::Resources::AddText("Test/Mixed", R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "behaviours": [{"type": "ActorPlainBehaviour"}, {"type": "ActorFixtureBehaviour"}]},
        {"name": "B", "behaviours": [{"type": "ActorFixtureBehaviour"}, {"type": "ActorPlainBehaviour"}]}]}]})");
    const auto mixed = engine::AnimatorController::Load("Test/Mixed");
    ASSERT_TRUE(mixed);
    // The second round uses the same controller with another actor, in case what was learned about
    // its behaviours in the first round is used again.
    for (int id = 1; id <= 2; ++id) {
        SCOPED_TRACE(id);
        Actor* actor = Make(P::ePP_SS, Character(), id);
        engine::Animator* animator = actor->animator();
        animator->SetRuntimeAnimatorController(mixed);
        ASSERT_EQ(animator->behaviours().size(), 4u);
        actor->actorAnim->Refresh(false);
        const std::vector<FixtureBehaviour*> players = animator->GetBehaviours<FixtureBehaviour>();
        ASSERT_EQ(players.size(), 2u);
        for (FixtureBehaviour* b : players) EXPECT_EQ(b->actor(), actor);
        // Asking by the base type finds the same two and leaves out the plain ones.
        EXPECT_EQ(animator->GetBehaviours<PlayerStateMachineBase>().size(), 2u);
    }
}

TEST_F(ActorAnimationTest, ASwappedClipChangesTheStateLengthAndEvents) {
    // Set before Make, so the special throw is in place when the actor's animation is built.
    setter.special = true;
    engine::GameObject* go = Character();
    EventRecorder* recorder = go->AddComponent<EventRecorder>();
    Actor* actor = Make(P::ePP_P, go);
    EXPECT_FLOAT_EQ(Utility::GetPlayerAnimationPlayTime(P::ePP_P, "throw"), 2.0f);
    EXPECT_FLOAT_EQ(Utility::GetPlayerAnimationPlayTime(P::ePP_P, "wai"), 1.0f);
    // A name without a clip gives -1, not a length of 0.
    EXPECT_EQ(Utility::GetPlayerAnimationPlayTime(P::ePP_P, "slide"), -1.0f);
    actor->actorAnim->ForcePlayAnimation("DEFENDER.Throw", 0, 0.0f);
    // The event lies between 1.0 and 1.6 seconds of the throw. The first check finds none yet, and
    // the second finds exactly one, from the clip that was swapped in.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(actor->animator()->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_TRUE(recorder->calls.empty());
    Seconds(0.6);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"SpecialRelease"});
}

// A forced state is played while the controller played now has it, and named in the animator's
// warning when it has not, whichever controller played it before.
TEST_F(ActorAnimationTest, AForcedStateFollowsTheControllerPlayedNow) {
    Actor* actor = Make(P::ePP_P, Character());
    const int thrown = engine::Animator::StringToHash("DEFENDER.Throw");
    actor->actorAnim->ForcePlayAnimation("DEFENDER.Throw", 0, 0.0f);
    Seconds(0.1);
    EXPECT_EQ(actor->animator()->GetCurrentAnimatorStateInfo(0).fullPathHash, thrown);
    engine::Resources::AddText("Controller/NoThrow", R"({
      "parameters": [], "layers": [{"name": "Base", "states": [{"name": "A"}]}]})");
    // Held so that the animator can go back to the controller that does have the state.
    const auto own = actor->animator()->runtimeAnimatorController();
    actor->animator()->SetRuntimeAnimatorController(engine::AnimatorController::Load("Controller/NoThrow"));
    {
        // The inner scope ends this capture, so its expected warning can't reach the capture that
        // must stay free of animator lines.
        engine::LogCapture log;
        actor->actorAnim->ForcePlayAnimation("DEFENDER.Throw", 0, 0.0f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"DEFENDER.Throw\""));
    }
    actor->animator()->SetRuntimeAnimatorController(own);
    Seconds(0.1);
    engine::LogCapture log;
    // The last attempt at this state failed under the other controller; that result must not be
    // kept now that the state exists again.
    actor->actorAnim->ForcePlayAnimation("DEFENDER.Throw", 0, 0.5f);
    Seconds(0.1);
    EXPECT_FALSE(log.Contains("[Animator]"));
    EXPECT_EQ(actor->animator()->GetCurrentAnimatorStateInfo(0).fullPathHash, thrown);
}

TEST_F(ActorAnimationTest, TheDefenceResetGetsThePitcherAndCatcherReady) {
    Actor* pitcher = Make(P::ePP_P, Character());
    // Both parameters are set beforehand to give the reset something to undo.
    AniParamFunc::SetBool(pitcher, "bHit", true);
    AniParamFunc::SetTrigger(pitcher, "tSituationP");
    pitcher->Reset();
    EXPECT_EQ(AniParamFunc::GetInt(pitcher, "nPitcherThrowType"), 2);
    EXPECT_FALSE(AniParamFunc::GetBool(pitcher, "bHit"));
    EXPECT_FALSE(AniParamFunc::GetBool(pitcher, "tSituationP"));
    EXPECT_TRUE(AniParamFunc::GetBool(pitcher, "PitcherWait"));
    // After the reset the only trigger still waiting is the one the reset itself has set.
    EXPECT_EQ(pitcher->actorAnim->GetNoPlayedTrigger(), "PitcherWait");
    // A runner on first changes the throw type the next reset writes from 2 to 1. He needs no
    // scene object or setter, as being in the role is enough.
    Instance::SetupAI(Instance::CreateActor(false, 9, nullptr, P::ePP_RUNNER_1B, false,
                                            PlayerPitcherHand::R_Over, nullptr, 0, 0, 0));
    pitcher->Reset();
    EXPECT_EQ(AniParamFunc::GetInt(pitcher, "nPitcherThrowType"), 1);

    Actor* catcher = Make(P::ePP_C, Character(), 2);
    catcher->Reset();
    // The new state shows only after the animator has run for a frame.
    Frames(1);
    EXPECT_TRUE(
        catcher->animator()->GetCurrentAnimatorStateInfo(0).IsName("DEFENDER.CATCHER.C_WAIT.HD_wait"));
}

// The situation triggers belong to the role: a reset clears those of the actor the match holds in it.
TEST_F(ActorAnimationTest, TheResetClearsTheSituationTriggersOfTheRolesActor) {
    Actor* first = Make(P::ePP_P, Character(), 1);
    Actor* second = Make(P::ePP_P, Character(), 2);
    // Two actors were made for one role and the match holds one of them. The test asks which, and
    // does not rely on the order of creation.
    Actor* held = Instance::GetActor(P::ePP_P);
    ASSERT_TRUE(held == first || held == second);
    Actor* other = held == first ? second : first;
    for (Actor* pitcher : {first, second}) AniParamFunc::SetTrigger(pitcher, "tSituationP");
    // Resetting the actor that is not held clears the trigger of the held one and leaves its own
    // set.
    other->Reset();
    EXPECT_FALSE(AniParamFunc::GetBool(held, "tSituationP"));
    EXPECT_TRUE(AniParamFunc::GetBool(other, "tSituationP"));
    // Set again because the reset above has cleared it; now the held actor resets itself.
    AniParamFunc::SetTrigger(held, "tSituationP");
    held->Reset();
    EXPECT_FALSE(AniParamFunc::GetBool(held, "tSituationP"));
    EXPECT_TRUE(AniParamFunc::GetBool(other, "tSituationP"));
}

// Each controller declares the parameters in its own order: a reset writes those of the one played now.
TEST_F(ActorAnimationTest, TheResetWritesTheParametersOfTheControllerPlayedNow) {
    Actor* pitcher = Make(P::ePP_P, Character());
    // This first reset runs on the role's own controller, so parameter positions kept from it
    // would be wrong for the one loaded next.
    pitcher->Reset();
    engine::Resources::AddText("Controller/Reordered", R"({
      "parameters": [{"name": "fSpeed", "type": "Float"}, {"name": "PitcherWait", "type": "Trigger"},
                     {"name": "bHit", "type": "Bool"}, {"name": "nPitcherThrowType", "type": "Int"},
                     {"name": "SituationType", "type": "Int"}, {"name": "SituationDetailType", "type": "Int"},
                     {"name": "CatcherCatchType", "type": "Int"}, {"name": "CatcherCatchDetailType", "type": "Int"},
                     {"name": "bPitcherThrow", "type": "Bool"}, {"name": "bCatcherCatch", "type": "Bool"},
                     {"name": "bCatcherCatchEnd", "type": "Bool"}, {"name": "tSituationP", "type": "Trigger"},
                     {"name": "tSituationC", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [{"name": "A"}]}]})");
    pitcher->animator()->SetRuntimeAnimatorController(
        engine::AnimatorController::Load("Controller/Reordered"));
    // Values other than the defaults, so that the false and the 0 below can only come from the
    // reset.
    AniParamFunc::SetBool(pitcher, "bHit", true);
    AniParamFunc::SetInt(pitcher, "SituationType", 4);
    engine::LogCapture log;
    pitcher->Reset();
    // A write to a parameter that is missing or of another type would be expected to show up as an
    // animator line.
    EXPECT_FALSE(log.Contains("[Animator]"));
    EXPECT_EQ(AniParamFunc::GetInt(pitcher, "nPitcherThrowType"), 2);
    EXPECT_EQ(AniParamFunc::GetInt(pitcher, "SituationType"), 0);
    EXPECT_FALSE(AniParamFunc::GetBool(pitcher, "bHit"));
    EXPECT_TRUE(AniParamFunc::GetBool(pitcher, "PitcherWait"));
    EXPECT_EQ(AniParamFunc::GetFloat(pitcher, "fSpeed"), 0.0f);
}

// The moves a pitcher's reset drops are the triggers of the controller played now, wherever it
// declares them, and nothing else of it.
TEST_F(ActorAnimationTest, ThePitchersResetDropsTheMovesOfTheControllerPlayedNow) {
    Actor* pitcher = Make(P::ePP_P, Character());
    // The same check on the role's own controller first, before its place is taken by one with
    // other triggers.
    AniParamFunc::SetTrigger(pitcher, "tThrow");
    pitcher->Reset();
    EXPECT_FALSE(AniParamFunc::GetBool(pitcher, "tThrow"));
    // The triggers are scattered between ints, bools and a float, so a reset that relied on a
    // fixed range or on old positions would hit the wrong ones.
    engine::Resources::AddText("Controller/Moves", R"({
      "parameters": [{"name": "tStop", "type": "Trigger"}, {"name": "nPitcherThrowType", "type": "Int"},
                     {"name": "PitcherWait", "type": "Trigger"}, {"name": "bKeep", "type": "Bool"},
                     {"name": "tSituationP", "type": "Trigger"}, {"name": "fKeep", "type": "Float"},
                     {"name": "bKept", "type": "Bool"}, {"name": "tTurn", "type": "Trigger"},
                     {"name": "tSituationC", "type": "Trigger"}, {"name": "bHit", "type": "Bool"},
                     {"name": "SituationType", "type": "Int"}, {"name": "SituationDetailType", "type": "Int"},
                     {"name": "CatcherCatchType", "type": "Int"}, {"name": "CatcherCatchDetailType", "type": "Int"},
                     {"name": "bPitcherThrow", "type": "Bool"}, {"name": "bCatcherCatch", "type": "Bool"},
                     {"name": "bCatcherCatchEnd", "type": "Bool"}],
      "layers": [{"name": "Base", "states": [{"name": "A"}]}]})");
    pitcher->animator()->SetRuntimeAnimatorController(engine::AnimatorController::Load("Controller/Moves"));
    for (const char* move : {"tStop", "tTurn"}) AniParamFunc::SetTrigger(pitcher, move);
    // Both bools are unknown to the reset and must come through it unchanged.
    AniParamFunc::SetBool(pitcher, "bKeep", true);
    AniParamFunc::SetBool(pitcher, "bKept", true);
    engine::LogCapture log;
    pitcher->Reset();
    EXPECT_FALSE(log.Contains("[Animator]"));
    EXPECT_FALSE(AniParamFunc::GetBool(pitcher, "tStop"));
    EXPECT_FALSE(AniParamFunc::GetBool(pitcher, "tTurn"));
    EXPECT_TRUE(AniParamFunc::GetBool(pitcher, "bKeep"));
    EXPECT_TRUE(AniParamFunc::GetBool(pitcher, "bKept"));
    // Also a trigger, but the reset sets it after dropping the others, so it has to be found set.
    EXPECT_TRUE(AniParamFunc::GetBool(pitcher, "PitcherWait"));
}

// A pause sets the playback speed to 0 and the end of it brings back 1; the animator is not
// disabled, so parameters can still be written meanwhile.
TEST_F(ActorAnimationTest, PauseStopsPlayback) {
    Actor* actor = Make(P::ePP_CF, Character());
    Instance::Pause();
    EXPECT_EQ(actor->animator()->speed(), 0.0f);
    Instance::UnPause();
    EXPECT_EQ(actor->animator()->speed(), 1.0f);
}

}  // namespace

// The answer follows the controller's order of declaration and not the order of setting: tThrow is
// set first, yet tSituationC is reported until it is reset. A bool that is true doesn't count, and
// with no trigger waiting the name is empty.
TEST_F(ActorAnimationTest, TheWaitingTriggerIsTheFirstDeclaredAndNeverABool) {
    Actor* fielder = Make(P::ePP_1B, Character());
    AniParamFunc::SetBool(fielder, "LeftHand", true);
    EXPECT_EQ(fielder->actorAnim->GetNoPlayedTrigger(), "");
    AniParamFunc::SetTrigger(fielder, "tThrow");
    AniParamFunc::SetTrigger(fielder, "tSituationC");
    EXPECT_EQ(fielder->actorAnim->GetNoPlayedTrigger(), "tSituationC");
    AniParamFunc::ResetTrigger(fielder, "tSituationC");
    EXPECT_EQ(fielder->actorAnim->GetNoPlayedTrigger(), "tThrow");
}
