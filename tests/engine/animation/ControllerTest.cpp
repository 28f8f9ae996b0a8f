/*
 * Feeds controller JSON through loading, checking and binding, and judges the result by parameter
 * values, state lengths, fired events and log lines. Text is mostly registered as a resource under
 * a made-up path, loaded from there and bound to an Animator, whose state is then read back. The
 * parameter tests reach the same values by name, by hash and by index. The override tests replace
 * clips by name and watch when a bound animator takes them up. The check tests give broken, deeply
 * nested or oversized text and expect a report or a log line. Events land in the shared Calls()
 * list, which is compared whole, so an extra call fails a test too.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/animation/AnimatorControllerCheck.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "tests/engine/animation/AnimTest.h"

namespace {

using animtest::AnimTest;
using animtest::Calls;
using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorControllerParameterType;

// Declaration order gives the indices the tests rely on: f 0, n 1, b 2, t 3, u 4, which makes 5
// the first index out of range. The single bare state is there because a controller without layers
// does not load.
const char* kParameters = R"({
  "parameters": [{"name": "f", "type": "Float", "default": 1.5}, {"name": "n", "type": "Int", "default": -2},
                 {"name": "b", "type": "Bool", "default": true}, {"name": "t", "type": "Trigger"},
                 {"name": "u", "type": "Trigger"}],
  "layers": [{"name": "Base", "states": [{"name": "A"}]}]})";

class Parameters : public AnimTest {};

TEST_F(Parameters, StartAtTheirDefaultsInDeclarationOrder) {
    Animator* a = MakeFromText(kParameters);
    // An assertion, not an expectation, since the lines below read by index up to 4.
    ASSERT_EQ(a->parameterCount(), 5);
    EXPECT_EQ(a->GetParameter(0).name, "f");
    EXPECT_EQ(a->GetParameter(1).type, AnimatorControllerParameterType::Int);
    EXPECT_EQ(a->GetParameter(3).type, AnimatorControllerParameterType::Trigger);
    EXPECT_EQ(a->GetParameter(4).nameHash, Animator::StringToHash("u"));
    EXPECT_FLOAT_EQ(a->GetFloat("f"), 1.5f);
    EXPECT_EQ(a->GetInteger("n"), -2);
    EXPECT_TRUE(a->GetBool("b"));
    EXPECT_FALSE(a->GetBool("t"));
}

TEST_F(Parameters, ReadBackExactlyWhatWasWrittenByNameAndByHash) {
    Animator* a = MakeFromText(kParameters);
    // Compared with ==, so the stored value must be exact, not merely near. Doubling the largest
    // float gives infinity, which still equals itself. -0.0f equals 0.0f here, so a lost sign
    // would go unseen; the index test below compares bits for that.
    for (float f : {0.1f, -3.75f, 1e-7f, std::numeric_limits<float>::max(), -0.0f}) {
        a->SetFloat("f", f);
        EXPECT_EQ(a->GetFloat(Animator::StringToHash("f")), f);
        a->SetFloat(Animator::StringToHash("f"), f * 2.0f);
        EXPECT_EQ(a->GetFloat("f"), f * 2.0f);
    }
    for (int n : {INT_MIN, -1, 0, 123456789, INT_MAX}) {
        a->SetInteger("n", n);
        EXPECT_EQ(a->GetInteger(Animator::StringToHash("n")), n);
    }
    a->SetBool(Animator::StringToHash("b"), false);
    EXPECT_FALSE(a->GetBool("b"));
    // Both triggers are set so that resetting one by name can be seen to leave the other alone.
    a->SetTrigger("t");
    a->SetTrigger(Animator::StringToHash("u"));
    EXPECT_TRUE(a->GetBool("t"));
    a->ResetTrigger("t");
    EXPECT_FALSE(a->GetBool("t"));
    EXPECT_TRUE(a->GetBool("u"));
    // Set again so that ResetAllTriggers has two set triggers to clear, not just u.
    a->SetTrigger("t");
    a->ResetAllTriggers();
    EXPECT_FALSE(a->GetBool("t"));
    EXPECT_FALSE(a->GetBool("u"));
}

TEST_F(Parameters, AnUndeclaredNameOrAnotherKindIsLoggedAndIgnored) {
    Animator* a = MakeFromText(kParameters);
    // Begun once the controller is bound, so that the lines looked for come from the calls below.
    engine::LogCapture log;
    a->SetFloat("missing", 2.0f);
    EXPECT_TRUE(log.Contains("parameter \"missing\" does not exist"));
    a->SetInteger("f", 3);
    EXPECT_TRUE(log.Contains("parameter \"f\" is a Float, not a Int"));
    // The refused integer write left the declared default of 1.5 in place.
    EXPECT_FLOAT_EQ(a->GetFloat("f"), 1.5f);
    // A hash that matches nothing reads as 0, and the log can give only its number, as no name is
    // known.
    EXPECT_EQ(a->GetInteger(12345), 0);
    EXPECT_TRUE(log.Contains("parameter #12345 does not exist"));
}

// An index found once writes its parameter; one of another kind, out of range or missing writes
// nothing, and a missing name is logged when it is looked up.
TEST_F(Parameters, AnIndexFoundOnceWritesItsParameterAndNoOther) {
    Animator* a = MakeFromText(kParameters);
    using Kind = AnimatorControllerParameterType;
    const int f = a->ParameterIndex("f", Kind::Float);
    const int n = a->ParameterIndex("n", Kind::Int);
    const int b = a->ParameterIndex("b", Kind::Bool);
    const int t = a->ParameterIndex("t", Kind::Trigger);
    // Indices are places in the declaration order, counted over all kinds together, not per kind.
    EXPECT_EQ(std::vector<int>({f, n, b, t}), std::vector<int>({0, 1, 2, 3}));
    a->SetFloatAt(f, -0.0f);
    a->SetIntegerAt(n, INT_MIN);
    a->SetBoolAt(b, false);
    // A trigger is written and read through the same indexed calls as a bool.
    a->SetBoolAt(t, true);
    // Compared as bits because -0.0f == 0.0f: a write that dropped the sign would pass a plain
    // float comparison.
    EXPECT_EQ(std::bit_cast<uint32_t>(a->GetFloat("f")), std::bit_cast<uint32_t>(-0.0f));
    EXPECT_EQ(a->GetInteger("n"), INT_MIN);
    EXPECT_FALSE(a->GetBool("b"));
    EXPECT_TRUE(a->GetBool("t"));
    EXPECT_TRUE(a->GetBoolAt(t));
    a->SetBoolAt(b, true);
    EXPECT_TRUE(a->GetBoolAt(b));
    // Only a bool or a trigger can read as set. At this point f holds -0.0f and n holds INT_MIN,
    // both with a non-zero bit pattern, so reading their raw storage as a bool would show up as
    // true.
    for (int index : {f, n, -1, 5, INT_MAX}) EXPECT_FALSE(a->GetBoolAt(index)) << index;
    // Indices out of range are skipped and do not end the search: t comes last and is still found.
    EXPECT_TRUE(a->AnySetAt(std::vector<int>{-1, 5, INT_MAX, t}));
    a->SetBoolAt(b, false);
    EXPECT_TRUE(a->AnySetAt(std::vector<int>{b, t}));
    a->SetBoolAt(t, false);
    EXPECT_FALSE(a->GetBool("t"));
    EXPECT_FALSE(a->GetBoolAt(t));
    // With b and t both cleared nothing in the list is set, and the bad indices add nothing; an
    // empty list is likewise false.
    EXPECT_FALSE(a->AnySetAt(std::vector<int>{b, t, -1, 5, INT_MAX}));
    EXPECT_FALSE(a->AnySetAt({}));

    engine::LogCapture log;
    // A failed lookup gives kNone and logs why, whether the name is missing or its kind differs.
    EXPECT_EQ(a->ParameterIndex("missing", Kind::Int), engine::AnimatorController::kNone);
    EXPECT_TRUE(log.Contains("parameter \"missing\" does not exist"));
    EXPECT_EQ(a->ParameterIndex("f", Kind::Int), engine::AnimatorController::kNone);
    EXPECT_TRUE(log.Contains("parameter \"f\" is a Float, not a Int"));
    // Each list holds the indices of the other kinds and some outside 0 to 4, so that not one of
    // these writes may land. The values checked below are those left from the first half of the
    // test.
    for (int index : {n, b, t, -1, 5, INT_MAX}) a->SetFloatAt(index, 9.0f);
    for (int index : {f, b, t, -1, 5}) a->SetIntegerAt(index, 9);
    for (int index : {f, n, -1, 5}) a->SetBoolAt(index, true);
    // EXPECT_FLOAT_EQ takes both zeros as equal, so this shows only that 9 did not arrive.
    EXPECT_FLOAT_EQ(a->GetFloat("f"), -0.0f);
    EXPECT_EQ(a->GetInteger("n"), INT_MIN);
    EXPECT_FALSE(a->GetBool("b"));
    EXPECT_FALSE(a->GetBool("t"));
    EXPECT_FALSE(a->GetBool("u"));
}

TEST_F(Parameters, TheNameHashIsTheControllersOwn) {
    EXPECT_EQ(Animator::StringToHash(""), 0);
    // The top bit of this value is set, so a signed 32-bit hash with the same bits is negative;
    // the cast compares them as unsigned.
    EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("123456789")),
              0xCBF43926u);  // the CRC-32 check value
    // The hash covers the full dotted path, so a state's path and its last part are different
    // keys.
    EXPECT_NE(Animator::StringToHash("DEFENDER.CATCHER.C_WAIT.HD_wait"), Animator::StringToHash("HD_wait"));
}

// Many parameters, their hashes in no order, each found by name and by hash; a second "p3" is
// reported and the first kept.
TEST_F(Parameters, EachOfManyIsFoundAndOneDeclaredTwiceIsReported) {
    // Each of the sixteen entries ends in a comma, as the second "p3" is appended after them.
    // Defaults equal to the number in the name show which parameter a lookup really reached.
    std::string declared;
    for (int i = 0; i < 16; ++i)
        declared += "{\"name\": \"p" + std::to_string(i) +
                    "\", \"type\": \"Int\", \"default\": " + std::to_string(i) + "}, ";
    // The repeated "p3" is a Float, so if it took the place of the first, the integer read of "p3"
    // below would meet the wrong kind.
    engine::Resources::AddText("Test/Many", "{\"parameters\": [" + declared +
                                                R"({"name": "p3", "type": "Float"}],
      "layers": [{"name": "Base", "states": [{"name": "A"}]}]})");
    const std::vector<std::string> problems = engine::AnimatorControllerCheck::Check("Test/Many");
    // Exactly one problem: the repetition is reported once and nothing else is wrong with the
    // text. It must hold before problems[0] is read.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("declares the parameter \"p3\" twice"), std::string::npos);
    Animator* a = Make("Test/Many");
    // 16, not 17: the repeated declaration takes no place of its own.
    ASSERT_EQ(a->parameterCount(), 16);
    for (int i = 0; i < 16; ++i) {
        const std::string name = "p" + std::to_string(i);
        EXPECT_EQ(a->GetInteger(name), i) << name;
        // Written by hash and read back by name, so both routes must reach the same place. The new
        // values, 100 to 115, differ from all the defaults: p3 goes from 3 to 103.
        a->SetInteger(Animator::StringToHash(name), 100 + i);
        EXPECT_EQ(a->GetInteger(name), 100 + i) << name;
    }
    engine::LogCapture log;
    // One past the last declared name, which is p15, and a longer form of the declared "p1".
    EXPECT_EQ(a->GetInteger("p16"), 0);
    EXPECT_TRUE(log.Contains("parameter \"p16\" does not exist"));
}

// Names alike in their length and first, middle and last letters are each their own parameter,
// and one that is not declared is missing however alike it looks.
TEST_F(Parameters, NamesAlikeInAFewLettersAreTold) {
    // The first two names have five letters and share p, b and q at places 0, 2 and 4; "pQbQq",
    // asked for below, fits the same pattern without being declared.
    Animator* a = MakeFromText(R"({
      "parameters": [{"name": "pAbcq", "type": "Int"}, {"name": "pZbYq", "type": "Int"}, {"name": "x", "type": "Int"}],
      "layers": [{"name": "Base", "states": [{"name": "A"}]}]})");
    a->SetInteger("pAbcq", 1);
    a->SetInteger("pZbYq", 2);
    EXPECT_EQ(a->GetInteger(Animator::StringToHash("pAbcq")), 1);
    EXPECT_EQ(a->GetInteger(Animator::StringToHash("pZbYq")), 2);
    engine::LogCapture log;
    a->SetInteger("pQbQq", 3);
    EXPECT_TRUE(log.Contains("parameter \"pQbQq\" does not exist"));
    // The write to the look-alike name must not have landed on either of its neighbours.
    EXPECT_EQ(a->GetInteger("pAbcq"), 1);
    EXPECT_EQ(a->GetInteger("pZbYq"), 2);
    EXPECT_EQ(a->GetInteger("x"), 0);
}

// A name is found on the controller bound now, whatever was asked by that name before: after a
// rebinding that moves it, between names that look alike, missing from one controller, or long.
TEST_F(Parameters, ANameIsFoundOnTheControllerBoundNow) {
    // Places here are pa 0, pXq 1, pYq 2 and the long name 3.
    engine::Resources::AddText("Test/First", R"({
      "parameters": [{"name": "pa", "type": "Float"}, {"name": "pXq", "type": "Float"}, {"name": "pYq", "type": "Int"},
                     {"name": "aParameterNameLongerThanAnyOther", "type": "Int"}],
      "layers": [{"name": "Base", "states": [{"name": "A"}]}]})");
    // The shared names change places: pa goes from 0 to 2 and pYq from 2 to 1, while pXq is gone.
    // A place remembered from the first controller would therefore hit another parameter,
    // sometimes of another kind.
    engine::Resources::AddText("Test/Second", R"({
      "parameters": [{"name": "c", "type": "Float"}, {"name": "pYq", "type": "Int"}, {"name": "pa", "type": "Float"}],
      "layers": [{"name": "Base", "states": [{"name": "A"}]}]})");
    Animator* a = Make("Test/First");
    // The second round asks for the same names again, so that an answer kept from the first round
    // is put to the test as well. pXq and pYq alternate because they differ only in their middle
    // letter.
    for (int round = 0; round < 2; ++round) {
        a->SetFloat("pa", 1.0f);
        a->SetFloat("pXq", 2.0f);
        a->SetInteger("pYq", 3);
        EXPECT_EQ(a->GetFloat(Animator::StringToHash("pa")), 1.0f);
        EXPECT_EQ(a->GetFloat("pXq"), 2.0f);
        EXPECT_EQ(a->GetInteger("pYq"), 3);
        // The value changes with the round, so the second read cannot be satisfied by what the
        // first round wrote.
        a->SetInteger("aParameterNameLongerThanAnyOther", 4 + round);
        EXPECT_EQ(a->GetInteger("aParameterNameLongerThanAnyOther"), 4 + round);
    }
    a->SetRuntimeAnimatorController(engine::AnimatorController::Load("Test/Second"));
    a->SetFloat("pa", 7.0f);
    a->SetInteger("pYq", 8);
    EXPECT_EQ(a->GetFloat(Animator::StringToHash("pa")), 7.0f);
    EXPECT_EQ(a->GetInteger(Animator::StringToHash("pYq")), 8);
    EXPECT_EQ(a->GetFloat("c"), 0.0f) << "the name's place on the first controller is another's here";
    // Each round has a fresh log: a missing name must be reported every time it is asked for, not
    // just the first time.
    for (int round = 0; round < 2; ++round) {
        engine::LogCapture log;
        a->SetFloat("pXq", 4.0f);
        EXPECT_TRUE(log.Contains("parameter \"pXq\" does not exist")) << round;
    }
    a->SetRuntimeAnimatorController(engine::AnimatorController::Load("Test/First"));
    // Binding starts again from the defaults, so the 2.0 written before the switch is gone.
    EXPECT_EQ(a->GetFloat("pXq"), 0.0f);
    a->SetFloat("pXq", 5.0f);
    EXPECT_EQ(a->GetFloat(Animator::StringToHash("pXq")), 5.0f);
}

// "run" is clip slot 0 and "idle" slot 1. Run, the first state, is the one playing after binding.
// Its event carries 1 while the replacement clip's carries 2, so the recorded number tells which
// clip was played.
const char* kRunner = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "clips": [{"name": "run", "length": 1, "events": [{"time": 0.5, "function": "Tick", "int": 1}]},
            {"name": "idle", "length": 2, "loop": true}],
  "layers": [{"name": "Base", "states": [{"name": "Run", "clip": "run"}, {"name": "Idle", "clip": "idle"}]}]})";

// Receives the clips' "Tick" events, registered under the name that their "function" field gives,
// and records the integer each one carries.
class Ticker : public engine::Component {
  protected:
    void Awake() override {
        RegisterMethod("Tick", [](const engine::AnimationEvent& e) {
            Calls().push_back("Tick:" + std::to_string(e.intParameter));
        });
    }
};

class Overrides : public AnimTest {
  protected:
    // The base set-up runs first, and both texts are registered before anything is loaded, because
    // loading finds them by path.
    void SetUp() override {
        AnimTest::SetUp();
        engine::Resources::AddText(
            "Test/LongRun", R"({"length": 2, "events": [{"time": 1.5, "function": "Tick", "int": 2}]})");
        engine::Resources::AddText("Test/Runner", kRunner);
        source = engine::AnimatorController::Load("Test/Runner");
        override = std::make_shared<engine::AnimatorOverrideController>(source);
    }
    std::shared_ptr<const engine::AnimatorController> source;
    // A legal member name: override has its special meaning only after a member function's
    // declarator or in a similar place.
    std::shared_ptr<engine::AnimatorOverrideController> override;
};

TEST_F(Overrides, ListTheirClipsWithNamesAndLengths) {
    // A replacement is keyed by the name of the source's clip, "run", not by that of the clip put
    // in.
    ASSERT_TRUE(override->SetClip("run", AnimationClip::Load("Test/LongRun")));
    auto clips = override->animationClips();
    ASSERT_EQ(clips.size(), 2u);
    // The replacement keeps its own name. Its JSON gives none, so it goes by its resource path.
    EXPECT_EQ(clips[0]->name(), "Test/LongRun");
    EXPECT_FLOAT_EQ(clips[0]->length(), 2.0f);
    EXPECT_EQ(clips[1]->name(), "idle");
    auto overrides = override->GetOverrides();
    // One pair for each source clip, in slot order: the source's name, then the replacement, or
    // null where there is none.
    EXPECT_EQ(overrides[0].first, "run");
    EXPECT_NE(overrides[0].second, nullptr);
    EXPECT_EQ(overrides[1].second, nullptr);
    EXPECT_EQ(override->runtimeAnimatorController(), source);
    engine::LogCapture log;
    // An unknown name is refused and logged even when the clip given is null, which for a known
    // name means taking the replacement away.
    EXPECT_FALSE(override->SetClip("walk", nullptr));
    EXPECT_TRUE(log.Contains("has no clip \"walk\""));
}

TEST_F(Overrides, AReplacedClipChangesTheStatesLengthAndEvents) {
    override->SetClip("run", AnimationClip::Load("Test/LongRun"));
    auto* a = engine::GameObject::Create("Runner")->AddComponent<Animator>();
    a->gameObject()->AddComponent<Ticker>();
    a->SetRuntimeAnimatorController(override);
    // 120 frames are 2 s at 60 a second, enough to pass the replacement's event at 1.5 s once. The
    // source clip's event at 0.5 s must not fire, hence no "Tick:1" in the list.
    Frames(120);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Tick:2"}));
}

TEST_F(Overrides, RebindTakesNewClipsWhilePlayingAtTheSameNormalisedTime) {
    auto* a = engine::GameObject::Create("Runner")->AddComponent<Animator>();
    a->gameObject()->AddComponent<Ticker>();
    a->SetRuntimeAnimatorController(override);
    // 15 frames are 0.25 s, a quarter of the 1 s clip and still short of its event at 0.5 s.
    Frames(15);
    override->SetClip("run", AnimationClip::Load("Test/LongRun"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 1.0f);  // until rebound
    a->Rebind();
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    // The fraction is kept, not the seconds: 0.25 of the new 2 s clip is 0.5 s in.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    // From 0.5 s these 2 s run past the new event at 1.5 s, and the old clip's event is never
    // reached.
    Frames(120);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Tick:2"}));
    // A null clip removes the replacement, and the source's 1 s clip returns at the next Rebind.
    override->SetClip("run", nullptr);
    a->Rebind();
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

// Animators bound to controllers that give the same clips share what the states take from them;
// each must still play the clips its own controller gives as it stands when bound.
TEST_F(Overrides, AnimatorsOfOneSourcePlayTheClipsTheirOwnOverrideGives) {
    using Override = std::shared_ptr<engine::AnimatorOverrideController>;
    auto longRun = [] { return AnimationClip::Load("Test/LongRun"); };
    struct Case {
        const char* name;
        // Runs once the first animator is bound and before the second is, so what it does to the
        // first override must not show in the first animator until that is rebound.
        std::function<void(const Override& first, const Override& second)> between;  // the two bindings
        // The lengths expected right after both bindings: 1 for the source's clip, 2 for the
        // replacement.
        float first;
        float second;
    };
    const std::vector<Case> cases = {
        {"neither replaces", [](const Override&, const Override&) {}, 1.0f, 1.0f},
        {"the second replaces", [&](const Override&, const Override& b) { b->SetClip("run", longRun()); },
         1.0f, 2.0f},
        {"the first's replacement given back",
         [](const Override& a, const Override&) { a->SetClip("run", nullptr); }, 2.0f, 1.0f},
        {"replaced by the source's own clip",
         [&](const Override&, const Override& b) { b->SetClip("run", source->clipInSlot(0)); }, 2.0f, 1.0f},
        {"both replace", [&](const Override&, const Override& b) { b->SetClip("run", longRun()); }, 2.0f,
         2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Override a = std::make_shared<engine::AnimatorOverrideController>(source);
        Override b = std::make_shared<engine::AnimatorOverrideController>(source);
        // An expected first length of 2 also means that the first override holds the long clip
        // before its binding. In "the first's replacement given back", the first animator binds at
        // 2 s, the clip is then taken away, the second binds at 1 s, and the final Rebind brings
        // the first down to 1 s.
        if (c.first != 1.0f) a->SetClip("run", longRun());
        auto* first = engine::GameObject::Create("First")->AddComponent<Animator>();
        first->SetRuntimeAnimatorController(a);
        c.between(a, b);
        auto* second = engine::GameObject::Create("Second")->AddComponent<Animator>();
        second->SetRuntimeAnimatorController(b);
        // Bound straight to the source, to show that the overrides' clips do not leak into it.
        auto* plain = engine::GameObject::Create("Plain")->AddComponent<Animator>();
        plain->SetRuntimeAnimatorController(source);
        EXPECT_FLOAT_EQ(first->GetCurrentAnimatorStateInfo(0).length, c.first);
        EXPECT_FLOAT_EQ(second->GetCurrentAnimatorStateInfo(0).length, c.second);
        EXPECT_FLOAT_EQ(plain->GetCurrentAnimatorStateInfo(0).length, 1.0f);
        first->Rebind();  // takes a's clips as they are now
        EXPECT_FLOAT_EQ(first->GetCurrentAnimatorStateInfo(0).length, a->clipInSlot(0)->length());
    }
}

// A controller parsed again (maybe at the address of one gone) plays its own clips, not those of
// the one before.
TEST_F(Overrides, AControllerMadeAgainPlaysItsOwnClips) {
    for (float length : {1.0f, 3.0f, 0.5f}) {
        SCOPED_TRACE(length);
        std::vector<std::string> problems;
        auto graph =
            engine::AnimatorController::Parse("Test/Again",
                                              fmt::format(R"({{"clips": [{{"name": "run", "length": {}}}],
                 "layers": [{{"name": "Base", "states": [{{"name": "Run", "clip": "run"}}]}}]}})",
                                                          length),
                                              problems);
        ASSERT_TRUE(graph);
        EXPECT_TRUE(problems.empty());
        auto* a = engine::GameObject::Create("Runner")->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(graph);
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, length);
        // Unbinds the animator so that it need not hold the controller past this round; only then
        // can the next one be given the same address.
        a->SetRuntimeAnimatorController(nullptr);
    }
}

class Check : public AnimTest {};

TEST_F(Check, ReportsUndeclaredParametersMissingStatesClipsAndUnregisteredBehaviours) {
    // Holds seven separate faults: a clip, a speed parameter, a behaviour type, a condition's
    // parameter and a transition target that do not exist, a Float condition without a mode, and a
    // last transition with neither condition nor exit time.
    engine::Resources::AddText("Test/Broken", R"({
      "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Speed", "type": "Float"}],
      "layers": [{"name": "Base", "states": [
        {"name": "A", "clip": "Test/NoSuchClip", "speedParameter": "Sped",
         "behaviours": [{"type": "Recorder"}, {"type": "Unknown"}],
         "transitions": [{"to": "B", "conditions": [{"parameter": "Goo"}]}, {"to": "Nowhere", "exitTime": 1},
                         {"to": "B", "conditions": [{"parameter": "Speed"}]}, {"to": "B"}]},
        {"name": "B"}]}]})");
    std::vector<std::string> problems = engine::AnimatorControllerCheck::Check("Test/Broken");
    // Looks for a part of a message, so the words around it, such as where the fault lies, are
    // free to change.
    auto mentions = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("clip \"Test/NoSuchClip\" not found"));
    EXPECT_TRUE(mentions("the parameter \"Sped\" is not declared"));
    EXPECT_TRUE(mentions("the parameter \"Goo\" is not declared"));
    EXPECT_TRUE(mentions("the transition's target \"Nowhere\" does not exist"));
    EXPECT_TRUE(mentions("the condition on \"Speed\" needs a mode for a Float"));
    EXPECT_TRUE(mentions("a transition needs a condition or an exit time"));
    EXPECT_TRUE(mentions("behaviour type \"Unknown\" is not registered"));
    EXPECT_FALSE(mentions("\"Recorder\""));
    // The exact count catches a fault reported twice, or a complaint about a sound record.
    EXPECT_EQ(problems.size(), 7u);
}

TEST_F(Check, TheFixtureControllerIsSound) {
    // The list is compared whole, so a further controller found under the content root has to be
    // added here.
    EXPECT_EQ(engine::AnimatorControllerCheck::FindControllers(engine::Resources::contentRoot().string()),
              (std::vector<std::string>{"Fixture/Pitcher"}));
    EXPECT_TRUE(engine::AnimatorControllerCheck::Check("Fixture/Pitcher").empty());
}

TEST_F(Check, AMalformedControllerIsNullAndSaysWhy) {
    engine::LogCapture log;
    // Cut off inside the states array, so it is not JSON at all; the next text is valid JSON but
    // has no layers. Both load as null, with different lines.
    engine::Resources::AddText("Test/Truncated", R"({"layers": [{"name": "Base", "states": [)");
    EXPECT_EQ(engine::AnimatorController::Load("Test/Truncated"), nullptr);
    EXPECT_TRUE(log.Contains("controller \"Test/Truncated\" is not a JSON object"));
    engine::Resources::AddText("Test/Empty", R"({"parameters": []})");
    EXPECT_EQ(engine::AnimatorController::Load("Test/Empty"), nullptr);
    EXPECT_TRUE(log.Contains("has no layers"));
}

// Wraps inner in depth pairs of open and close: Nested(2, "[", "1", "]") gives "[[1]]", and depth
// 0 gives inner alone. A loop rather than recursion, since the depths asked for run to 50000.
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Nesting that would overflow the stack of a reader walking it, or of a line printing it, is refused
// whole with one line; a controller past the record limit stops at it.
TEST_F(Check, DeepOrHugeControllersAndClipsAreRefusedWithOneLine) {
    // One case nests where the controller's own structure does, each machine adding an object and
    // an array; the other nests inside a plain value, a parameter's default. The limit has to hold
    // for both.
    struct Case {
        const char* name;
        std::string text;
        const char* line;
    } cases[] = {
        {"Test/DeepMachines",
         R"({"layers": [{"name": "Base", "states": [{"name": "A"}], "machines": [)" +
             Nested(20000, R"({"name": "m", "machines": [)", "", "]}") + "]}]}",
         "is not a JSON object (nested deeper than 100 levels)"},
        {"Test/DeepParameter",
         R"({"parameters": [{"name": "p", "type": "Float", "default": )" + Nested(50000, "[", "1", "]") +
             R"(}], "layers": [{"name": "Base", "states": [{"name": "A"}]}]})",
         "is not a JSON object (nested deeper than 100 levels)"},
    };
    for (const Case& c : cases) {
        // A new log for each case, so that the count of one line below is that case's alone.
        engine::LogCapture log;
        engine::Resources::AddText(c.name, c.text);
        EXPECT_EQ(engine::AnimatorController::Load(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
        EXPECT_EQ(log.lines().size(), 1u) << c.name;
    }

    engine::LogCapture log;
    // Clips have the same depth limit but word the refusal differently.
    engine::Resources::AddText("Test/DeepEvent", R"({"length": 1, "events": [{"time": 0.5, "function": )" +
                                                     Nested(50000, "[", "1", "]") + "}]}");
    EXPECT_EQ(AnimationClip::Load("Test/DeepEvent"), nullptr);
    EXPECT_TRUE(log.Contains("clip \"Test/DeepEvent\" is not valid JSON (nested deeper than 100 levels)"));

    std::string states;
    // 10001 states, one more than the limit even before other records are counted. The comma goes
    // before each state but the first.
    for (int i = 0; i < 10001; ++i)
        states += (i ? "," : "") + std::string(R"({"name": "s)") + std::to_string(i) + "\"}";
    engine::Resources::AddText("Test/Huge", R"({"layers": [{"name": "Base", "states": [)" + states + "]}]}");
    auto huge = engine::AnimatorController::Load("Test/Huge");
    // Unlike deep nesting, too many records do not make the load fail: the controller is kept,
    // with fewer states than were written.
    ASSERT_NE(huge, nullptr);
    EXPECT_TRUE(log.Contains("has more than 10000 parameters, machines, states, transitions and behaviours"));
    EXPECT_LT(huge->states().size(), 10001u);
}

// A bad record is quoted by a short excerpt, not printed whole.
TEST_F(Check, ABadRecordIsQuotedByAnExcerpt) {
    engine::LogCapture log;
    engine::Resources::AddText("Test/LongParameter",
                               R"({"parameters": [{"type": "Float", "note": ")" + std::string(5000, 'x') +
                                   R"("}], "layers": [{"name": "Base", "states": [{"name": "A"}]}]})");
    // The nameless parameter is reported, yet the rest of the controller still loads.
    EXPECT_NE(engine::AnimatorController::Load("Test/LongParameter"), nullptr);
    // Must hold first: over an empty log the loop below would check nothing. The record holds 5000
    // characters of note, so a line quoting it whole could not stay under 300.
    ASSERT_TRUE(log.Contains("has a parameter without a name or a known type: "));
    for (const engine::LogLine& line : log.lines()) EXPECT_LT(line.text.size(), 300u) << line.text;
}

}  // namespace
