/*
 * Drives small object trees through whole frames and checks which callbacks run, in what order,
 * and what transforms, clock and input read afterwards. Recorder components append "tag.Callback"
 * to the shared list g_calls, which a test compares with an expected sequence and clears between
 * phases, so a check covers just the calls since the last clear. The fixture empties the list
 * before a test starts. Requests such as Destroy, LoadScene, SetKey or SetPointer are made between
 * frames and show their effect after Frames(count, dt), so the checks depend on where the Frames
 * calls stand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tests/support/World.h"

namespace {

std::vector<std::string> g_calls;

// Puts its tag in front of the callback's name, so one list shows how several objects interleave:
// tags a and b give "a.Update", "b.Update".
class Recorder : public engine::Component {
  public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}

  protected:
    void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag_ + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag_ + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(tag_ + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_calls.push_back(tag_ + ".Quit"); }

  private:
    std::string tag_;
};

using Calls = std::vector<std::string>;

class Lifecycle : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(Lifecycle, AwakeAndEnableRunInsideAddComponentThenStartBeforeFirstUpdate) {
    auto* go = engine::GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    // One frame of 0.02 s is exactly one fixed step, so a single FixedUpdate is due. Start comes
    // before even that one.
    Frames(1, 0.02);
    EXPECT_EQ(g_calls, (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    auto* go = engine::GameObject::Create("A");
    // The object sleeps before the component is added; the other way round, AddComponent would log
    // Awake and OnEnable at once, as in the test above.
    go->SetActive(false);
    go->AddComponent<Recorder>("a");
    Frames(1);
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    // SetActive runs the put-off calls itself, without a frame in between. Start is absent because
    // it waits for a frame.
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndHierarchyFlagsFollow) {
    auto* parent = engine::GameObject::Create("P");
    auto* child = engine::GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>("c");
    g_calls.clear();
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(g_calls, (Calls{"c.OnDisable"}));
    Frames(1);
    EXPECT_EQ(g_calls, (Calls{"c.OnDisable"}));  // no updates while inactive
    parent->SetActive(true);
    EXPECT_EQ(g_calls.back(), "c.OnEnable");
}

TEST_F(Lifecycle, ATreeWakesAndSleepsInPreOrderPastItsSleepingBranches) {
    auto* root = engine::GameObject::Create("R");
    root->AddComponent<Recorder>("r");
    auto* a = engine::GameObject::Create("A", root->transform());
    engine::GameObject::Create("A1", a->transform())->AddComponent<Recorder>("a1");
    // The parent's component is added after its child's. An order taken from the adding of
    // components would put a1 before a; the expected lists below have a first.
    a->AddComponent<Recorder>("a");
    auto* off = engine::GameObject::Create("Off", root->transform());
    off->SetActive(false);
    off->AddComponent<Recorder>("off");
    auto* off1 = engine::GameObject::Create("Off1", off->transform());
    off1->AddComponent<Recorder>("off1");
    engine::GameObject::Create("B", root->transform())->AddComponent<Recorder>("b");
    g_calls.clear();
    root->SetActive(false);
    // Both Off recorders are missing: a branch that was already asleep has nothing to disable.
    EXPECT_EQ(g_calls, (Calls{"r.OnDisable", "a.OnDisable", "a1.OnDisable", "b.OnDisable"}));
    g_calls.clear();
    root->SetActive(true);
    // OnEnable comes back without Awake, which ran once when the components were added to awake
    // objects.
    EXPECT_EQ(g_calls, (Calls{"r.OnEnable", "a.OnEnable", "a1.OnEnable", "b.OnEnable"}));
    EXPECT_TRUE(a->transform()->GetChild(0)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(off1->activeInHierarchy());
    g_calls.clear();
    off->SetActive(true);
    // This is the first wake for the branch, so Awake comes along. Off finishes its Awake and
    // OnEnable pair before the walk goes down to Off1.
    EXPECT_EQ(g_calls, (Calls{"off.Awake", "off.OnEnable", "off1.Awake", "off1.OnEnable"}));
    EXPECT_TRUE(off1->activeInHierarchy());
}

// Wakes another object from inside its own wake-up.
class Waker : public engine::Component {
  public:
    explicit Waker(engine::GameObject* other) : other_(other) {}

  protected:
    void OnEnable() override {
        g_calls.push_back("waker.OnEnable");
        other_->SetActive(true);
    }

  private:
    // Held as a plain pointer and not owned; the object must still exist when OnEnable runs.
    engine::GameObject* other_;
};

TEST_F(Lifecycle, ASleepingBranchWokenFromInsideItsParentsWakeUpWakesOnceWithAllBelowIt) {
    auto* root = engine::GameObject::Create("R");
    auto* off = engine::GameObject::Create("Off", root->transform());
    off->SetActive(false);
    off->AddComponent<Recorder>("off");
    auto* deep =
        engine::GameObject::Create("Deep", engine::GameObject::Create("Mid", off->transform())->transform());
    deep->AddComponent<Recorder>("deep");
    // Root must sleep before the Waker is added, or OnEnable would run inside AddComponent and
    // wake Off too early. After is created under the sleeping root, so its first wake belongs to
    // the same walk.
    root->SetActive(false);
    root->AddComponent<Waker>(off);
    engine::GameObject::Create("After", root->transform())->AddComponent<Recorder>("after");
    g_calls.clear();
    root->SetActive(true);
    // Off and Deep wake inside the Waker's OnEnable, while root's own wake-up is still going on.
    // When that walk comes to Off it must pass it by; a second visit would repeat their OnEnable
    // calls ahead of After.
    EXPECT_EQ(g_calls, (Calls{"waker.OnEnable", "off.Awake", "off.OnEnable", "deep.Awake", "deep.OnEnable",
                              "after.Awake", "after.OnEnable"}));
    EXPECT_TRUE(deep->activeInHierarchy());
    g_calls.clear();
    root->SetActive(false);
    EXPECT_EQ(g_calls, (Calls{"off.OnDisable", "deep.OnDisable", "after.OnDisable"}));
    EXPECT_FALSE(deep->activeInHierarchy());
}

TEST_F(Lifecycle, HierarchyFlagsFollowEveryAncestorAndAMoveToAnotherParent) {
    auto* root = engine::GameObject::Create("R");
    auto* mid = engine::GameObject::Create("M", root->transform());
    auto* leaf = engine::GameObject::Create("L", mid->transform());
    auto* asleep = engine::GameObject::Create("S");
    asleep->SetActive(false);
    mid->SetActive(false);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(leaf->activeInHierarchy());  // its parent is still off
    mid->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
    // Mid and leaf are both on themselves; the sleeping new parent alone turns the leaf's combined
    // flag off, and leaving it for the top level turns the flag on again.
    mid->transform()->SetParent(asleep->transform());
    EXPECT_FALSE(leaf->activeInHierarchy());
    mid->transform()->SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
}

// World poses are kept between reads: a change anywhere up the chain must still reach them.
TEST_F(Lifecycle, WorldPosesFollowAChangeAnywhereUpTheChain) {
    auto* root = engine::GameObject::Create("R");
    auto* mid = engine::GameObject::Create("M", root->transform());
    auto* leaf = engine::GameObject::Create("L", mid->transform());
    mid->transform()->SetLocalPosition({1, 0, 0});
    leaf->transform()->SetLocalPosition({0, 0, 1});
    auto expect = [&](engine::Vector3 want) {
        const engine::Vector3 p = leaf->transform()->position();
        EXPECT_NEAR(p.x, want.x, 1e-5f);
        EXPECT_NEAR(p.y, want.y, 1e-5f);
        EXPECT_NEAR(p.z, want.z, 1e-5f);
    };
    expect({1, 0, 1});
    // A quarter turn about y carries +x to -z and +z to +x, so (1, 0, 1) becomes (1, 0, -1).
    root->transform()->SetLocalEulerAngles({0, 90, 0});
    expect({1, 0, -1});
    EXPECT_NEAR(leaf->transform()->rotation().eulerAngles().y, 90.0f, 1e-3f);
    root->transform()->SetLocalScale({2, 2, 2});
    expect({2, 0, -2});
    // With false the local pose is kept, so mid stands at (1, 0, 0) without turn or scale and the
    // leaf is back at (1, 0, 1).
    mid->transform()->SetParent(nullptr, false);
    expect({1, 0, 1});
    EXPECT_NEAR(leaf->transform()->rotation().eulerAngles().y, 0.0f, 1e-3f);
}

// Reading a deep pose leaves the poses above it unread; changes to them must reach it all the same.
TEST_F(Lifecycle, ADeepPoseReadAloneFollowsChangesToPosesNeverRead) {
    auto* top = engine::GameObject::Create("T");
    engine::Transform* chain = top->transform();
    // Four links, one unit along x apart, put the deepest at x = 4. After the loop chain points at
    // that deepest one.
    for (int i = 0; i < 4; ++i) {
        chain = engine::GameObject::Create("C", chain)->transform();
        chain->SetLocalPosition({1, 0, 0});
    }
    // The second link of the four. Its own pose stays unread until the last check, which makes it
    // a gap between the top and the pose kept below.
    engine::Transform* middle = chain->parent()->parent();
    EXPECT_NEAR(chain->position().x, 4.0f, 1e-5f);
    // Swaps this link's step of (1, 0, 0) for (0, 2, 0): x falls from 4 to 3 and y rises to 2.
    middle->SetLocalPosition({0, 2, 0});
    EXPECT_NEAR(chain->position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(chain->position().y, 2.0f, 1e-5f);
    top->transform()->SetLocalPosition({0, 0, 5});
    EXPECT_NEAR(chain->position().z, 5.0f, 1e-5f);
    EXPECT_NEAR(middle->position().z, 5.0f, 1e-5f);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenTestAbsent) {
    auto* go = engine::GameObject::Create("A");
    auto* child = engine::GameObject::Create("B", go->transform());
    auto* rec = go->AddComponent<Recorder>("a");
    child->AddComponent<Recorder>("b");
    engine::Handle<engine::GameObject> handle(go);
    engine::Handle<Recorder> component(rec);
    // Takes Start out of the way, so the frame compared below holds the steady calls. At the
    // default 1/60 s it also leaves 0.0167 s in the accumulator, short of a 0.02 s step; the next
    // frame brings it to 0.0333 s and so runs one FixedUpdate.
    Frames(1);
    g_calls.clear();
    engine::GameObject::Destroy(go);
    EXPECT_TRUE(handle);
    EXPECT_EQ(g_calls, Calls{});
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    // The frame still runs both; the destroys come at its end, children first.
    EXPECT_EQ(g_calls, (Calls{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                              "b.LateUpdate", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
    // A new object reusing the slot is not found through the old handle.
    auto* fresh = engine::GameObject::Create("C");
    EXPECT_FALSE(handle);
    EXPECT_NE(handle.get(), fresh);
}

// A sleeping object that is destroyed never wakes on the way out: neither the children of a
// destroyed object nor an object taken from a sleeping parent.
TEST_F(Lifecycle, DestroyingASleepingTreeWakesNothingAndLeavesTheParentsListClean) {
    auto* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    auto* tree = engine::GameObject::Create("Tree", holder->transform());
    auto* leaf = engine::GameObject::Create("Leaf", tree->transform());
    tree->AddComponent<Recorder>("t");
    leaf->AddComponent<Recorder>("l");
    auto* other = engine::GameObject::Create("Other", holder->transform());
    // Nothing here has had its Awake, so the teardown owes no OnDisable or OnDestroy either and
    // the list stays empty.
    engine::GameObject::DestroyImmediate(tree);
    EXPECT_EQ(g_calls, Calls{});
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(holder->transform()->GetChild(0), other->transform());
    // Waking the holder would log t or l if either were still linked below it; Other has no
    // recorder and stays silent.
    holder->SetActive(true);
    Frames(1);
    EXPECT_EQ(g_calls, Calls{});
}

TEST_F(Lifecycle, DestroyingAnAwakeTreeTearsDownChildrenFirstAndKeepsSiblingOrder) {
    auto* root = engine::GameObject::Create("Root");
    auto* first = engine::GameObject::Create("First", root->transform());
    auto* middle = engine::GameObject::Create("Middle", root->transform());
    auto* last = engine::GameObject::Create("Last", root->transform());
    // The leaves share one tag, so the list shows that a leaf is disabled and destroyed before the
    // next one, but not which leaf goes first.
    for (int i = 0; i < 3; ++i)
        engine::GameObject::Create("Leaf", middle->transform())->AddComponent<Recorder>("l");
    middle->AddComponent<Recorder>("m");
    g_calls.clear();
    engine::Handle<engine::GameObject> leaf(middle->transform()->GetChild(0)->gameObject());
    engine::GameObject::DestroyImmediate(middle);
    EXPECT_FALSE(leaf);
    EXPECT_EQ(g_calls, (Calls{"l.OnDisable", "l.OnDestroy", "l.OnDisable", "l.OnDestroy", "l.OnDisable",
                              "l.OnDestroy", "m.OnDisable", "m.OnDestroy"}));
    ASSERT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(root->transform()->GetChild(0), first->transform());
    EXPECT_EQ(root->transform()->GetChild(1), last->transform());
}

TEST_F(Lifecycle, PauseQuitAndSceneLoadsKeepPersistentObjects) {
    auto* kept = engine::GameObject::Create("[App]");
    kept->AddComponent<Recorder>("k");
    engine::GameObject::DontDestroyOnLoad(kept);
    auto* scene = engine::GameObject::Create("Scene");
    scene->AddComponent<Recorder>("s");
    engine::Handle<engine::GameObject> keptHandle(kept), sceneHandle(scene);
    g_calls.clear();
    engine::Engine::Pause(true);
    EXPECT_EQ(g_calls, (Calls{"k.Pause", "s.Pause"}));
    // The switch is checked after a frame has run. It destroys the scene's object and spares the
    // one marked with DontDestroyOnLoad.
    engine::SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(sceneHandle);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Next");
    EXPECT_FLOAT_EQ(engine::Time::timeSinceLevelLoad(), 0.0f);
    g_calls.clear();
    engine::Engine::Quit();
    EXPECT_EQ(g_calls, (Calls{"k.Quit", "k.OnDisable", "k.OnDestroy"}));
}

TEST_F(Lifecycle, FixedStepsComeFromAnAccumulatorOfScaledTime) {
    auto* go = engine::GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    struct Case {
        double dt;
        float scale;
        int frames;
        int fixedSteps;
    };
    // Steps are the scaled time divided by 0.02 s, whole steps only. 60 frames of 1/60 s make 1 s
    // and 50 steps; 2 of 0.05 s make 2 steps with 0.01 s carried over, then 3; 3 of 0.01 s make 1
    // with 0.01 s left. Scale 0 gives none, and scale 0.5 halves 50 to 25.
    const Case cases[] = {{1.0 / 60.0, 1.0f, 60, 50},
                          {0.05, 1.0f, 2, 5},
                          {0.01, 1.0f, 3, 1},
                          {1.0 / 60.0, 0.0f, 30, 0},
                          {1.0 / 60.0, 0.5f, 60, 25}};
    for (const Case& c : cases) {
        // Clears away the previous row's object. A second Recorder tagged a would have its
        // FixedUpdate calls counted too.
        engine::Engine::Reset();
        go = engine::GameObject::Create("A");
        go->AddComponent<Recorder>("a");
        g_calls.clear();
        engine::Time::SetTimeScale(c.scale);
        Frames(c.frames, c.dt);
        int fixed = static_cast<int>(std::count(g_calls.begin(), g_calls.end(), "a.FixedUpdate"));
        EXPECT_EQ(fixed, c.fixedSteps) << "dt " << c.dt << " scale " << c.scale;
    }
}

TEST_F(Lifecycle, ClockCountsWholeTicks) {
    engine::Time::SetTimeScale(0.5f);
    Frames(30);
    // 30 frames of 1/60 s are half a second, and scale 0.5 makes a quarter of it. The counts are
    // compared as whole numbers, so a tick lost to rounding in some frame would fail here.
    EXPECT_EQ(engine::Time::unscaledTicks(), engine::Time::TicksPerSecond / 2);
    EXPECT_EQ(engine::Time::scaledTicks(), engine::Time::TicksPerSecond / 4);
    EXPECT_EQ(engine::Time::frameCount(), 30);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 60.0f);
}

// The step each phase reads: the fixed step inside FixedUpdate, the scaled frame step around it,
// also in a frame that runs several fixed steps and after a change of scale.
TEST_F(Lifecycle, DeltaTimeIsTheFixedStepInsideFixedUpdateAndTheScaledFrameAroundIt) {
    // Keeps the step it read instead of the callback's name. Update and LateUpdate write to one
    // list, so a frame adds two entries there, while fixed gains one per fixed step.
    struct Steps : engine::Component {
        std::vector<float> fixed, frame;
        void FixedUpdate() override { fixed.push_back(engine::Time::deltaTime()); }
        void Update() override { frame.push_back(engine::Time::deltaTime()); }
        void LateUpdate() override { frame.push_back(engine::Time::deltaTime()); }
    };
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    auto* steps = engine::GameObject::Create("A")->AddComponent<Steps>();
    engine::Time::SetTimeScale(0.5f);
    Frames(2, 0.1);
    engine::Time::SetTimeScale(2.0f);
    Frames(1, 0.1);
    // 0.1 s at scale 0.5 is 0.05 s: 2 steps in the first frame with 0.01 s left, then 3 from 0.06
    // s. At scale 2 the third frame has 0.2 s, which is 10 steps.
    EXPECT_EQ(steps->fixed, std::vector<float>(2 + 3 + 10, engine::Time::fixedDeltaTime()));
    const std::vector<float> frame{0.05f, 0.05f, 0.05f, 0.05f, 0.2f, 0.2f};
    EXPECT_EQ(steps->frame, frame);
    EXPECT_EQ(engine::Time::deltaTime(), 0.2f);
}

TEST_F(Lifecycle, KeyDownLastsOneFrameAndHeldKeysStayDown) {
    struct Frame {
        bool down;
        bool held;
    };
    // A tap needs no release call: it reads down on the next frame and up on the one after. SetKey
    // leaves F2 held until told otherwise.
    engine::Input::TapKey(engine::KeyCode::Escape);
    engine::Input::SetKey(engine::KeyCode::F2, true);
    Frames(1);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::F2));
    Frames(1);
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::F2));
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::F2));
}

// Frames without a key skip the keys; a key asked for after a run of them still reads down, held
// and up on the frames it should, and none is left over after that.
TEST_F(Lifecycle, AKeyAfterFramesWithoutKeysReadsDownHeldAndUpInTurn) {
    using engine::Input;
    using engine::KeyCode;
    Frames(5);
    Input::SetKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    // No new request is made here; the key stays held by itself over the three frames, and down
    // does not come back.
    Frames(3);
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    Input::SetKey(KeyCode::Return, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
    Frames(4);
    Input::TapKey(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

// Frames without pointer or finger pass over them; what is asked after a run of them still reads
// in turn, frame by frame: each row is what a frame reads after the request before it.
TEST_F(Lifecycle, APointerAfterIdleFramesReadsDownMovedUpAndScrollInTurn) {
    using engine::Input;
    using engine::TouchPhase;
    using engine::Vector2;
    // One step of the table: ask is run, one frame follows, then the other fields are compared.
    // The rows build on one another, as position and pressed state carry over, so their order
    // matters.
    struct Row {
        const char* name;
        std::function<void()> ask;
        bool down, held, up;
        Vector2 position, scroll;
        // Phases of the touches reported in that frame. A pressed pointer counts as a touch as
        // well, so the mouse rows list Began, Stationary, Moved and Ended.
        std::vector<TouchPhase> touches;
    };
    const Vector2 p{3, 4}, q{5, 1};
    const std::vector<Row> rows = {
        {"moved, not pressed", [&] { Input::SetPointer(p, false); }, false, false, false, p, {}, {}},
        {"idle", [] {}, false, false, false, p, {}, {}},
        {"pressed", [&] { Input::SetPointer(p, true); }, true, true, false, p, {}, {TouchPhase::Began}},
        {"held still", [] {}, false, true, false, p, {}, {TouchPhase::Stationary}},
        {"dragged", [&] { Input::SetPointer(q, true); }, false, true, false, q, {}, {TouchPhase::Moved}},
        {"released", [&] { Input::SetPointer(q, false); }, false, false, true, q, {}, {TouchPhase::Ended}},
        {"after release", [] {}, false, false, false, q, {}, {}},
        {"scrolled",
         [] {
             // Scroll lasts for one frame: the row after it expects an empty delta again.
             Input::ScrollPointer({0, 2});
         },
         false,
         false,
         false,
         q,
         {0, 2},
         {}},
        {"after scroll", [] {}, false, false, false, q, {}, {}},
        {"finger down",
         [&] { Input::SetTouch(1, p, true); },
         false,
         false,
         false,
         q,
         {},
         {TouchPhase::Began}},
        {"finger up", [&] { Input::SetTouch(1, p, false); }, false, false, false, q, {}, {TouchPhase::Ended}},
        {"after finger", [] {}, false, false, false, q, {}, {}},
    };
    Frames(5);
    for (const Row& row : rows) {
        row.ask();
        Frames(1);
        EXPECT_EQ(Input::GetMouseButtonDown(0), row.down) << row.name;
        EXPECT_EQ(Input::GetMouseButton(0), row.held) << row.name;
        EXPECT_EQ(Input::GetMouseButtonUp(0), row.up) << row.name;
        EXPECT_EQ(Input::mousePosition(), row.position) << row.name;
        EXPECT_EQ(Input::mouseScrollDelta(), row.scroll) << row.name;
        // A finger set through SetTouch shows up here but leaves the mouse alone: the finger rows
        // keep position q and three false button flags.
        std::vector<TouchPhase> phases;
        for (const engine::Touch& touch : Input::touches()) phases.push_back(touch.phase);
        EXPECT_EQ(phases, row.touches) << row.name;
    }
}

// Keys and pointer go quiet at different frames: while either is still busy the other still reads
// its changes, and one going quiet does not drop what the other was asked.
TEST_F(Lifecycle, KeysAndPointerGoingQuietInTurnStillReadEachOther) {
    using engine::Input;
    using engine::KeyCode;
    const engine::Vector2 p{3, 4}, q{5, 1};
    Input::SetKey(KeyCode::Return, true);
    Input::SetPointer(p, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::SetPointer(p, false);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Three frames with the key held and the pointer idle: the hold must not be lost, and the
    // pointer's up must not last.
    Frames(3);
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // Both change before the same frame, the pointer coming out of its idle run and the key out of
    // a hold, and both are read there.
    Input::SetKey(KeyCode::Return, false);
    Input::SetPointer(q, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frames(2);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::TapKey(KeyCode::Escape);
    Input::SetPointer(q, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(Lifecycle, TransformTreeKeepsWorldOrLocalPoseAndSiblingOrder) {
    auto* a = engine::GameObject::Create("A");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    auto* b = engine::GameObject::Create("B");
    // B stands 5 along the world's z from A. With true its world position is kept, so the local
    // one has to be worked out: A is turned 90 degrees about y, which makes the world offset (0,
    // 0, 5) into (-5, 0, 0).
    b->transform()->SetPosition({10, 0, 5});
    b->transform()->SetParent(a->transform(), true);
    engine::Vector3 p = b->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    EXPECT_NEAR(b->transform()->localPosition().x, -5, 1e-4);  // +z of the world is -x of A's frame
    auto* c = engine::GameObject::Create("C");
    // With false the local (1, 0, 0) is kept and read in A's frame, where +x points to the world's
    // -z: the world position is (10, 0, -1).
    c->transform()->SetLocalPosition({1, 0, 0});
    c->transform()->SetParent(a->transform(), false);
    EXPECT_NEAR(c->transform()->position().z, -1, 1e-4);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // The refusal is reported by the return value and leaves the tree as it was, which the
    // look-ups below rely on.
    EXPECT_FALSE(a->transform()->SetParent(c->transform()));  // no cycles
    EXPECT_EQ(a->transform()->Find("B"), b->transform());
    EXPECT_EQ(engine::GameObject::Find("A/C"), c);
    // The look-up by path passes over sleeping objects, so the same path finds nothing now.
    c->SetActive(false);
    EXPECT_EQ(engine::GameObject::Find("A/C"), nullptr);
}

}  // namespace
