/*
 * Checks the components that move, zoom and turn a camera over time, by setting them and counting
 * fixed engine steps of 0.02 s. A timed mover waits its delay, blends along an arctangent ease and
 * stops on its target. Whether frames are drawn is a shared screen flag: with drawing on, the
 * steps of a blend are put on the object, and with it off just the final value is. Several tests
 * run both ways and expect a move to end at the same step and place.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "match/flow/Instance.h"
#include "match/presentation/SmoothFov.h"
#include "match/presentation/SmoothLookAt.h"
#include "match/presentation/SmoothMove.h"
#include "match/presentation/SmoothNear.h"
#include "match/presentation/SmoothTimer.h"
#include "match/presentation/SmoothZoomIn.h"
#include "match/situation/GameInfo.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;

// The movers as a drawn match has them: every step of a move is put.
class CameraMoverTest : public testsupport::WorldTest {
  protected:
    // The fixture is built anew for each test, so a test that turns drawing off does not leave it
    // off for the next one here.
    CameraMoverTest() { engine::Screen::SetFramesDrawn(true); }
    // One step is 0.02 s, so 50 steps make one second.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(0.02);
    }
};

// At fraction 0 the curve gives 0.5 + 0.5 atan(-pi/2), about -0.002, and at 1 about 1.002. A blend
// that did not clamp would start slightly behind its origin and finish slightly past its target.
TEST_F(CameraMoverTest, TheEaseRunsAFractionPastBothEndsAndIsClampedWhenBlending) {
    EXPECT_LT(SmoothTimer::Ease(0.0f), 0.0f);
    EXPECT_NEAR(SmoothTimer::Ease(0.0f), -0.002f, 0.0005f);
    EXPECT_NEAR(SmoothTimer::Ease(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(SmoothTimer::Ease(1.0f), 1.002f, 0.0005f);
}

TEST_F(CameraMoverTest, TheEaseAnswersEachFractionAsItsOwnAfterAnyOther) {
    // Asked again, after another, and back: always 0.5 + 0.5 atan(pi t - pi/2) of the fraction.
    constexpr float kPi = 3.14159265f;
    // The list repeats a fraction at once, comes back to it after another and puts -0 beside 0, so
    // an answer held over from an earlier call would show.
    const float fractions[] = {0.25f, 0.25f, 0.75f, 0.25f, -0.0f, 0.0f, 1.0f, 0.75f, 0.75f, 0.5f};
    for (size_t i = 0; i < std::size(fractions); ++i) {
        const float t = fractions[i];
        const float own = 0.5f + 0.5f * std::atan(kPi * t - kPi / 2.0f);
        // Comparing bits demands the very same rounding as the formula and, unlike comparing
        // floats, also tells -0 from 0.
        EXPECT_EQ(std::bit_cast<uint32_t>(SmoothTimer::Ease(t)), std::bit_cast<uint32_t>(own))
            << "fraction " << t << " at " << i;
    }
}

// With a delay of 1 s and a duration of 2 s, step 50 ends the wait, step 51 is the first to move,
// step 100 is half way and the move is due to end at 3 s.
TEST_F(CameraMoverTest, AMoveWaitsItsDelayThenStopsAtItsTargetAfterItsDuration) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    auto* move = go->AddComponent<SmoothMove>();
    move->Set({0, 0, 0}, {10, 0, 0}, 1.0f, 2.0f);
    Steps(50);
    EXPECT_EQ(go->transform()->position(), (Vector3{0, 0, 0})) << "nothing moves before the delay";
    Steps(1);
    EXPECT_GT(go->transform()->position().x, 0.0f);
    Steps(49);
    EXPECT_NEAR(go->transform()->position().x, 5.0f, 0.01f) << "half way at half the duration";
    // This makes 151 steps, or 3.02 s: one step to spare past the end, so rounding in the summed
    // time cannot leave the move running.
    Steps(51);
    EXPECT_FALSE(move->isRunning());
    // An exact match, which holds because the eased end value of about 1.002 is clamped to 1.
    EXPECT_EQ(go->transform()->position(), (Vector3{10, 0, 0}));
    go->transform()->SetPosition({1, 1, 1});
    Steps(5);
    EXPECT_EQ(go->transform()->position(), (Vector3{1, 1, 1})) << "a stopped mover leaves the object alone";
}

TEST_F(CameraMoverTest, WhereNoFramesAreDrawnAMovePutsOnlyItsLastBlend) {
    // Drawing goes off before either Set, so both movers run their whole course undrawn.
    engine::Screen::SetFramesDrawn(false);
    engine::GameObject* go = engine::GameObject::Create("Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    auto* move = go->AddComponent<SmoothMove>();
    auto* fov = go->AddComponent<SmoothFov>();
    camera->fieldOfView = 50.0f;
    move->Set({0, 0, 0}, {10, 0, 0}, 0.0f, 1.0f);
    fov->Set(50.0f, 10.0f, 0.0f, 1.0f);
    Steps(25);
    EXPECT_TRUE(move->isRunning());
    // At 0.5 s of 1 s, a drawn move would stand near x = 5 and a drawn zoom near 30 degrees.
    EXPECT_EQ(go->transform()->position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(camera->fieldOfView, 50.0f);
    Steps(26);
    EXPECT_FALSE(move->isRunning());
    EXPECT_EQ(go->transform()->position(), (Vector3{10, 0, 0})) << "it ends where a drawn move ends";
    EXPECT_EQ(camera->fieldOfView, 10.0f);
}

TEST_F(CameraMoverTest, AnUndrawnMoveEndsAtTheStepADrawnOneEndsThroughPausesAndARestart) {
    // The undrawn move sleeps through its steps: a pause must wake it to count as the drawn one.
    static Match::GameInfo* info = nullptr;
    Match::GameInfo paused;
    info = &paused;
    // The lambda captures nothing and reads the static pointer, which lets the test supply its own
    // game info and switch the pause at will.
    Match::GameInfo::SetCurrent([] { return info; });
    engine::GameObject* drawnGo = engine::GameObject::Create("Drawn");
    engine::GameObject* undrawnGo = engine::GameObject::Create("Undrawn");
    auto* drawn = drawnGo->AddComponent<SmoothMove>();
    auto* undrawn = undrawnGo->AddComponent<SmoothMove>();
    // The flag is switched right before each Set, so the two movers start under different
    // settings. It stays off afterwards while both are stepped together.
    auto start = [&] {
        engine::Screen::SetFramesDrawn(true);
        drawn->Set({0, 0, 0}, {10, 0, 0}, 0.3f, 0.5f);
        engine::Screen::SetFramesDrawn(false);
        undrawn->Set({0, 0, 0}, {10, 0, 0}, 0.3f, 0.5f);
    };
    start();
    // A move needs 0.3 s plus 0.5 s, which is 40 steps. The restart comes after 21 steps, before
    // the first move can end, and the later short parts add 8 more, so the end falls inside the
    // last part of 60.
    const struct {
        int steps;
        bool pause;
        bool restart;
    } script[] = {{2, true, false}, {5, false, false}, {3, true, false}, {10, false, false},
                  {1, true, false}, {4, false, true},  {2, true, false}, {1, false, false},
                  {1, true, false}, {60, false, false}};
    int step = 0;
    for (const auto& part : script) {
        if (part.restart) start();
        paused.pause = part.pause;
        for (int i = 0; i < part.steps; ++i, ++step) {
            Steps(1);
            // Compared after each step, so an end that comes a single step early or late is
            // caught, not just a wrong final place.
            ASSERT_EQ(undrawn->isRunning(), drawn->isRunning()) << "step " << step;
        }
    }
    // The hook would otherwise keep pointing at the local game info after the test returns.
    Match::GameInfo::SetCurrent(&Match::Instance::gameInfo);
    EXPECT_FALSE(undrawn->isRunning());
    EXPECT_EQ(undrawnGo->transform()->position(), drawnGo->transform()->position());
    EXPECT_EQ(undrawnGo->transform()->position(), (Vector3{10, 0, 0}));
}

// The zoom is cut off at 0.2 s of 0.5 s and then stepped to 0.8 s, well past its normal end. It
// must still report running, because without a camera it has nothing to finish on.
TEST_F(CameraMoverTest, AZoomWhoseCameraGoesMidMoveNeverEndsDrawnOrNot) {
    for (const bool drawn : {true, false}) {
        engine::Screen::SetFramesDrawn(drawn);
        engine::GameObject* go = engine::GameObject::Create("Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        auto* fov = go->AddComponent<SmoothFov>();
        fov->Set(50.0f, 10.0f, 0.0f, 0.5f);
        Steps(10);
        // Destroys the camera component alone; the object and its zoom stay alive.
        engine::GameObject::DestroyImmediate(camera);
        Steps(30);
        EXPECT_TRUE(fov->isRunning()) << (drawn ? "drawn" : "undrawn");
        engine::GameObject::DestroyImmediate(go);
    }
}

// With smoothing off, one step is enough to turn the whole way from facing z to facing the ball on
// x, so a single step tells the two cases apart.
TEST_F(CameraMoverTest, TheLookAtTurnsTheCameraOnlyWhereFramesAreDrawn) {
    for (const bool drawn : {true, false}) {
        engine::Screen::SetFramesDrawn(drawn);
        engine::GameObject* go = engine::GameObject::Create("Camera");
        engine::GameObject* ball = engine::GameObject::Create("Ball");
        ball->transform()->SetPosition({10, 0, 0});
        auto* look = go->AddComponent<SmoothLookAt>();
        look->smooth = false;
        const engine::Quaternion before = go->transform()->rotation();
        look->SetTarget(ball);
        Steps(1);
        const Vector3 facing = go->transform()->forward();
        if (drawn)
            EXPECT_NEAR(facing.x, 1.0f, 1e-5f) << "it faces the ball";
        else
            EXPECT_EQ(go->transform()->rotation(), before) << "where no frames are drawn it stands";
        engine::GameObject::DestroyImmediate(go);
        engine::GameObject::DestroyImmediate(ball);
    }
}

// A duration of zero does not mean an instant jump: the field of view stays at 50 and does not go
// to 10.
TEST_F(CameraMoverTest, AMoverOfNoDurationNeverRunsAndStopHaltsOne) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    auto* fov = go->AddComponent<SmoothFov>();
    auto* near = go->AddComponent<SmoothNear>();
    camera->fieldOfView = 50.0f;
    fov->Set(50.0f, 10.0f, 0.0f, 0.0f);
    Steps(10);
    EXPECT_EQ(camera->fieldOfView, 50.0f);
    near->Set(5.0f, 7.0f, 0.0f, 0.5f);
    Steps(5);
    // After 0.1 s of 0.5 s the near plane is a little above 5. Stop must freeze it there, not
    // finish the move to 7.
    const float partWay = camera->nearClipPlane;
    EXPECT_GT(partWay, 5.0f);
    near->Stop();
    Steps(20);
    EXPECT_EQ(camera->nearClipPlane, partWay);
}

TEST_F(CameraMoverTest, TheZoomsIgnoreASetWithoutACamera) {
    engine::GameObject* go = engine::GameObject::Create("NoCamera");
    auto* fov = go->AddComponent<SmoothFov>();
    fov->Set(50.0f, 10.0f, 0.0f, 1.0f);
    EXPECT_FALSE(fov->isRunning());
}

// The cases fit 50 degrees less 0.8 per metre, with a floor of 10. Height is left out: a ball 30
// up overhead still gives 50.
TEST_F(CameraMoverTest, TheZoomNarrowsWithTheGroundDistanceToItsTarget) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    auto* zoom = go->AddComponent<SmoothZoomIn>();
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    Steps(1);
    EXPECT_EQ(camera->fieldOfView, 60.0f) << "nothing to follow";
    zoom->SetTarget(ball);
    // Ground distances are 0, 50, 25 and 200: (30, 5, 40) is 50 away on the ground and gives 10,
    // 25 gives 30, and 200 is held at 10.
    const struct {
        Vector3 at;
        float fov;
    } cases[] = {{{0, 30, 0}, 50.0f}, {{30, 5, 40}, 10.0f}, {{0, 0, 25}, 30.0f}, {{0, 0, 200}, 10.0f}};
    for (const auto& c : cases) {
        ball->transform()->SetPosition(c.at);
        Steps(1);
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.fov) << c.at.x << "," << c.at.y << "," << c.at.z;
    }
}

}  // namespace
