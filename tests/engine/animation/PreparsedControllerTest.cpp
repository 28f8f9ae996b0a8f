/*
 * Proves that the form PreparsedController writes for a controller text can stand in for parsing
 * that text, and is turned down when it does not belong to it. The tests get a form from Write,
 * then hand it to Read together with the text, or lay it on disk behind a content stamp for Load,
 * and compare the outcome with AnimatorController::Parse. A refusal comes back as a null
 * controller with no problem reported. The content root, the added texts and the call log are
 * global state, so the order in which a test sets, reads and restores them matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/ContentStamp.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/PreparsedController.h"
#include "tests/engine/animation/AnimTest.h"

namespace {

using animtest::AnimTest;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::PreparsedController;

// Fixture that turns one run of an animator into a list of strings, so that two controllers are
// compared by running both and comparing the lists.
class Preparsed : public AnimTest {
  protected:
    // What an animator does with the controller while its parameters are set at random, the same
    // way each time: its callbacks, where each layer stands and the events it fires (nothing
    // receives them, which is logged).
    static std::vector<std::string> Played(std::shared_ptr<const AnimatorController> controller) {
        using Type = engine::AnimatorControllerParameterType;
        // The call log is shared between runs, so it is emptied first; what is returned at the end
        // is a copy that the next run cannot clear.
        animtest::Calls().clear();
        // Capturing starts before the animator exists, so lines logged while the controller is
        // bound are part of the result too.
        engine::LogCapture log;
        auto* animator = engine::GameObject::Create("Actor")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        // Both runs start from the same seed and draw in the same order, so they set the same
        // parameters to the same values.
        uint32_t random = 7;
        auto next = [&](uint32_t below) {
            // A linear congruential step that wraps at 32 bits; the low 8 bits repeat quickly in
            // such a generator and are shifted out. From 7 the first draw is 1025555898, which is
            // 4006077 after the shift and picks index 1 of four parameters. The bound must not be
            // 0.
            random = random * 1664525u + 1013904223u;
            return (random >> 8) % below;
        };
        for (int frame = 0; frame < 900; ++frame) {
            Frames(1);
            for (int layer = 0; layer < animator->layerCount(); ++layer)
                animtest::Calls().push_back(fmt::format(
                    "{} {} {} {} {}", layer, StateName(animator, layer),
                    animator->GetCurrentAnimatorStateInfo(layer).normalizedTime,
                    animator->GetNextAnimatorStateInfo(layer).fullPathHash, animator->GetLayerWeight(layer)));
            const engine::Vector3 at = animator->transform()->position();
            animtest::Calls().push_back(fmt::format("at {} {} {}", at.x, at.y, at.z));
            // Frames 0, 7, 14 and so on up to 896 go on to set a parameter, 129 times in all. The
            // check for an empty list keeps next from dividing by zero with Test/ByAsset, which
            // declares no parameters.
            if (frame % 7 != 0 || controller->parameters().empty()) continue;
            const engine::AnimatorControllerParameter& p =
                controller->parameters()[next(static_cast<uint32_t>(controller->parameters().size()))];
            if (p.type == Type::Trigger) animator->SetTrigger(p.name);
            if (p.type == Type::Bool) animator->SetBool(p.name, next(2) == 1);
            // Whole numbers from 0 to 5, and floats from 0 to 2 in steps of a half, fall on both
            // sides of the thresholds in kEveryField, such as 0.7 for "f", so its conditions can
            // both hold and fail within a run.
            if (p.type == Type::Int) animator->SetInteger(p.name, static_cast<int>(next(6)));
            if (p.type == Type::Float) animator->SetFloat(p.name, static_cast<float>(next(5)) * 0.5f);
            // One more frame straight after the change, recorded before another value is drawn,
            // shows how the animator answers this one.
            Frames(1);
            for (int layer = 0; layer < animator->layerCount(); ++layer)
                animtest::Calls().push_back(
                    fmt::format("{} {} {} {}", layer, StateName(animator, layer),
                                animator->GetCurrentAnimatorStateInfo(layer).normalizedTime,
                                animator->GetNextAnimatorStateInfo(layer).fullPathHash));
        }
        // Torn down before the captured log is read, so lines logged by the teardown are compared
        // as well.
        engine::GameObject::DestroyImmediate(animator->gameObject());
        for (const engine::LogLine& line : log.lines()) animtest::Calls().push_back(line.text);
        return animtest::Calls();
    }
};

// A clip as an animator plays it.
std::string Described(const AnimationClip* clip) {
    // A slot without a clip reads as "none", so one that is empty on one side and filled on the
    // other shows up as a difference instead of a crash.
    if (!clip) return "none";
    // fmt prints a float with the shortest digits that read back to the same value, so equal
    // strings mean equal floats and not merely close ones.
    std::string text = fmt::format("{} {} {}", clip->name(), clip->length(), clip->isLooping());
    for (const engine::AnimationEvent& e : clip->events())
        text += fmt::format(" e{}:{}:{}:{}:{}", e.time, e.functionName, e.intParameter, e.floatParameter,
                            e.stringParameter);
    for (const engine::RootKey& k : clip->rootKeys())
        text += fmt::format(" r{}:{},{},{}:{}", k.time, k.position.x, k.position.y, k.position.z, k.turn);
    return text;
}

// Every field of the graph is authored off its default.
const char* kEveryField = R"({
  "parameters": [{"name": "t", "type": "Trigger"}, {"name": "b", "type": "Bool"},
                 {"name": "n", "type": "Int", "default": 1}, {"name": "f", "type": "Float", "default": 0.5}],
  "clips": [{"name": "c1", "length": 0.7, "loop": true,
             "events": [{"time": 0.3, "function": "E1", "int": 2, "float": 0.5, "string": "s"}]},
            {"name": "c2", "length": 1.3, "events": [{"time": 1.0, "function": "E2"}],
             "root": [{"time": 0, "position": [0, 0, 0]}, {"time": 1.3, "position": [0.5, 0, 1.3], "turn": 30}]}],
  "layers": [
    {"name": "Base", "default": "A",
     "anyState": [{"to": "C", "conditions": [{"parameter": "t"}], "duration": 0.1, "canTransitionToSelf": false}],
     "states": [
       {"name": "A", "clip": "c1", "speed": 1.5, "tag": "x",
        "transitions": [{"to": "B", "exitTime": 0.6, "duration": 0.3, "fixedDuration": false, "offset": 0.25,
                         "interruption": "Destination",
                         "conditions": [{"parameter": "f", "mode": "Greater", "threshold": 0.7}]}]},
       {"name": "B", "clip": "c2", "speedParameter": "f", "loop": true,
        "behaviours": [{"type": "Recorder", "label": "B"}],
        "transitions": [{"to": "A", "exitTime": 0.4, "duration": 0.2}, {"to": "M", "conditions": [{"parameter": "b"}]}]},
       {"name": "C", "duration": 0.45, "transitions": [{"to": "A", "exitTime": 1.0}]}],
     "machines": [{"name": "M", "behaviours": [{"type": "Recorder", "label": "M", "moves": true}],
                   "entry": [{"to": "M2", "conditions": [{"parameter": "n", "mode": "Equals", "threshold": 2}]}],
                   "states": [
                     {"name": "M1", "clip": "c2", "rootMotion": false,
                      "transitions": [{"exit": true, "conditions": [{"parameter": "n", "mode": "Less", "threshold": 1}]}]},
                     {"name": "M2", "clip": "c2", "transitions": [{"exit": true, "exitTime": 0.9}]}]}],
     "exits": [{"from": "M", "to": "B", "conditions": [{"parameter": "b", "mode": "IfNot"}]}]},
    {"name": "Upper", "weight": 0.5, "ikPass": true,
     "states": [
       {"name": "U", "clip": "c1", "speed": 0.8,
        "transitions": [{"to": "V", "exitTime": 0.5, "duration": 0.1,
                         "conditions": [{"parameter": "n", "mode": "NotEqual", "threshold": 3}]}]},
       {"name": "V", "duration": 0.6, "transitions": [{"to": "U", "exitTime": 0.75}]}]}]})";

// The fixture, one that takes a clip asset by name, one with every field, and the shipped
// controllers a match plays: the form gives their graph, clips and behaviours, and an animator plays
// it as it plays the parsed one.
TEST_F(Preparsed, ReadsBackWhatTheTextGivesAndPlaysAlike) {
    // Taken before the loop below moves the content root for the shipped controllers.
    const std::string fixtures = engine::Resources::contentRoot().string();
    engine::Resources::AddText("Test/ByAsset", R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "clip": "Fixture/Flash", "transitions": [{"to": "B", "exitTime": 0.5}]},
        {"name": "B", "clip": "Fixture/Flash", "speed": 2}]}]})");
    engine::Resources::AddText("Test/EveryField", kEveryField);
    const struct {
        std::string root;
        const char* name;
    } cases[] = {{fixtures, "Fixture/Pitcher"},
                 {fixtures, "Test/ByAsset"},
                 {fixtures, "Test/EveryField"},
                 {BASEBALL_CONTENT_DIR, "Player/Animator/InGame/Defence/Animator_DEF"},
                 {BASEBALL_CONTENT_DIR, "Player/Animator/InGame/Offense/Animator_OFF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Resources::SetContentRoot(c.root);
        // Dereferenced unchecked, so each named text has to exist, under the root just set or
        // among the added ones.
        const std::string text = *engine::Resources::LoadText(c.name);
        const std::string form = PreparsedController::Write(text);
        ASSERT_FALSE(form.empty());
        // Parse and Read share this list, so the check that it is empty covers both.
        std::vector<std::string> problems;
        const std::shared_ptr<const AnimatorController> parsed =
            AnimatorController::Parse(c.name, text, problems);
        const std::shared_ptr<const AnimatorController> read =
            PreparsedController::Read(c.name, text, form, problems);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(problems.empty());
        EXPECT_EQ(read->name(), c.name);
        // Writing the controller that was read must give the same bytes again. A graph field lost
        // or altered on the way shows up here without being compared by name.
        EXPECT_EQ(PreparsedController::Write(*read, text), form);
        // Asserted and not just expected, because the loop indexes both controllers by the parsed
        // one's count.
        ASSERT_EQ(read->clipSlots().size(), parsed->clipSlots().size());
        for (size_t slot = 0; slot < parsed->clipSlots().size(); ++slot)
            EXPECT_EQ(Described(read->clipInSlot(static_cast<int>(slot)).get()),
                      Described(parsed->clipInSlot(static_cast<int>(slot)).get()));
        ASSERT_EQ(read->behaviours().size(), parsed->behaviours().size());
        // The fields are compared by content through their pointers, since the two controllers
        // hold them separately.
        for (size_t b = 0; b < parsed->behaviours().size(); ++b)
            EXPECT_EQ(*read->behaviours()[b].fields, *parsed->behaviours()[b].fields);
        // The order in which the two arguments are evaluated is unspecified, which does no harm:
        // each run clears the log and returns its own list.
        EXPECT_EQ(Played(read), Played(parsed));
    }
}

// A form is taken only for its own text whole: any other text, a form cut short anywhere or a byte
// of it changed is declined, and the text is parsed instead.
TEST_F(Preparsed, IsDeclinedForAnotherTextOrADamagedForm) {
    const std::string text = *engine::Resources::LoadText("Fixture/Pitcher");
    const std::string form = PreparsedController::Write(text);
    std::vector<std::string> problems;
    // The views may point at temporaries such as a substring; these live until the end of the
    // statement that calls this.
    auto read = [&](std::string_view t, std::string_view f) {
        return PreparsedController::Read("Fixture/Pitcher", t, f, problems);
    };
    // The intact pair is accepted first, so the refusals that follow are due to the changes made
    // and not to a form that cannot be read at all.
    ASSERT_NE(read(text, form), nullptr);
    // A trailing blank leaves the JSON with the same meaning, so this refusal shows that the form
    // is tied to the text's bytes.
    EXPECT_EQ(read(text + " ", form), nullptr);
    for (size_t size = 0; size < form.size(); ++size)
        EXPECT_EQ(read(text, form.substr(0, size)), nullptr) << size;
    EXPECT_EQ(read(text, form + '\0'), nullptr);
    for (size_t at = 0; at < form.size(); ++at) {
        std::string damaged = form;
        // The mask is not zero, so the byte is sure to differ. The cast is needed because the
        // operands of ^ are promoted to int.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x41);
        EXPECT_EQ(read(text, damaged), nullptr) << at;
    }
    EXPECT_TRUE(problems.empty());
}

// The form the build writes is taken without reading the text while the text's file is the one it
// was made from; a text changed since, a form missing, damaged or of another file, or a text laid
// over by a content pack, leaves the controller to its text, and a missing text is still reported.
TEST_F(Preparsed, IsLoadedFromTheBuildsFormOnlyWhileItsTextIsCurrent) {
    namespace fs = std::filesystem;
    const std::string text = *engine::Resources::LoadText("Fixture/Pitcher");
    // The process id in the folder and in the asset name keeps test runs that go on at the same
    // time out of each other's files.
    const fs::path root = fs::temp_directory_path() / fmt::format("preparsed-load-{}", ::getpid());
    const std::string asset = fmt::format("PreparsedLoad{}/Pitcher", ::getpid());
    const fs::path file = root / (asset + ".json");
    const fs::path formFile = PreparsedController::PathOf(asset);
    fs::create_directories(file.parent_path());
    const fs::path previousRoot = engine::Resources::contentRoot();
    engine::Resources::SetContentRoot(root);
    // ASSERT macros return from the function they stand in, so they need a lambda returning void,
    // and a failure here leaves the lambda but not the test.
    auto writeText = [&](const std::string& t) { ASSERT_TRUE(engine::Files::WriteAtomic(file, t)); };
    // Puts the stamp of the text file as it is now in front of whatever form it is given, which
    // lets the cases below pair a stamp with a form it does not belong to.
    auto build = [&](std::string_view form) {
        const std::optional<engine::ContentStamp> source = engine::ContentStamp::Of(file);
        ASSERT_TRUE(source);
        ASSERT_TRUE(engine::Files::WriteAtomic(formFile, source->Bytes() + std::string(form)));
    };
    // Moves the file time by two whole seconds, a step that shows even where a file system stores
    // times coarsely.
    auto touch = [&] { fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2)); };
    std::vector<std::string> problems;
    auto loaded = [&] { return PreparsedController::Load(asset, problems) != nullptr; };

    writeText(text);
    EXPECT_FALSE(loaded()) << "no form";
    build(PreparsedController::Write(text));
    EXPECT_TRUE(loaded());
    touch();
    EXPECT_TRUE(loaded()) << "the same text, touched";
    std::string edited = text;
    // Blanks the last closing brace and appends a new one: still the same JSON, but one byte
    // longer and with other contents.
    edited[edited.rfind('}')] = ' ';
    edited += '}';
    writeText(edited);
    touch();
    EXPECT_FALSE(loaded()) << "another text";
    // Stamp and file agree here, so only what the form itself holds about its text can give it
    // away.
    build(PreparsedController::Write(text));
    EXPECT_FALSE(loaded()) << "a stamp of the edited file on the form of the old text";
    writeText(text);
    build(PreparsedController::Write(text));
    std::string damaged = *engine::Files::ReadAll(formFile);
    // The third byte from the end lies in the form, behind the stamp, so the stamp still matches.
    damaged[damaged.size() - 3] ^= 0x41;
    ASSERT_TRUE(engine::Files::WriteAtomic(formFile, damaged));
    EXPECT_FALSE(loaded()) << "damaged";
    ASSERT_TRUE(engine::Files::WriteAtomic(formFile, PreparsedController::Write(text)));
    EXPECT_FALSE(loaded()) << "no stamp";
    // A good form is in place before the text is laid over, and the overlay is the very same text,
    // so the overlay alone causes the refusal.
    build(PreparsedController::Write(text));
    engine::Resources::AddText(asset, text);
    EXPECT_FALSE(loaded()) << "laid over";
    engine::Resources::ClearOverrides();
    EXPECT_TRUE(loaded());
    EXPECT_TRUE(problems.empty());

    // The form file is still there, but it does not load without its text.
    fs::remove(file);
    EXPECT_FALSE(loaded()) << "no text";
    {
        engine::LogCapture log;
        EXPECT_EQ(AnimatorController::Load(asset), nullptr);
        EXPECT_TRUE(log.Contains(fmt::format("controller \"{}\" not found", asset)));
    }
    // The root is global, so it goes back to what it was for the tests that follow.
    engine::Resources::SetContentRoot(previousRoot);
    fs::remove_all(formFile.parent_path());
    fs::remove_all(root);
}

// Its problems are logged where it loads, from its text.
TEST_F(Preparsed, ATextWithProblemsHasNoForm) {
    // Three texts that give an empty form: a state naming a clip that "clips" does not define,
    // valid JSON that is not an object, and an event at 2 s in a clip of 1 s.
    EXPECT_EQ(PreparsedController::Write(
                  R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "gone"}]}]})"),
              "");
    EXPECT_EQ(PreparsedController::Write("[1, 2]"), "");
    EXPECT_EQ(PreparsedController::Write(
                  R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 2, "function": "F"}]}],
        "layers": [{"name": "Base", "states": [{"name": "A", "clip": "c"}]}]})"),
              "");
}

}  // namespace
