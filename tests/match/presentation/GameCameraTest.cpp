/*
 * Drives a GameCamera through scripted camera tables and checks the pose, lens, look and depth of
 * field that result. A shot starts when ActiveCamera picks a row of the requested type. The row's
 * action then decides what moves on each Step, which advances the engine by 0.02 s and afterwards
 * runs the camera's LateTick. The tables are shared instances, so SetUp fills and reads them again
 * before each test and then builds the camera object that Initialize looks up. Most expectations
 * are recomputed from the table numbers written in SetUp, so a changed number there must be
 * followed into the tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Mathf.h"
#include "engine/PostProcessVolume.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "foundation/AssetLoader.h"
#include "match/ball/BallPhysics.h"
#include "match/presentation/BatterViewCameraTBL.h"
#include "match/presentation/CameraDataTBL.h"
#include "match/presentation/DepthOfFieldSetter.h"
#include "match/presentation/FPSDisplay.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/PitcherThrowCameraTBL.h"
#include "match/presentation/PitcherViewCameraTBL.h"
#include "match/presentation/SmoothFov.h"
#include "match/presentation/SmoothLookAt.h"
#include "match/presentation/SmoothMove.h"
#include "match/presentation/SmoothTimer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"
#include "tables/HitCameraMovementTBL.h"
#include "tables/HitImpactCameraTBL.h"
#include "tables/PlayerTypes.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;

// Builds one row of the camera table. The type fills both the second and fourth columns, so a
// shot's name equals its type. The position and rotation arrive with their own commas and take
// three columns each: Shot(3, "TraceTarget", "CAM_TT", "0,2,0") starts
// "3,CAM_TT,TraceTarget,CAM_TT,0,2,0,0,0,0".
std::string Shot(int no, const char* action, const char* type, const char* pos = "0,2,-6",
                 const char* rot = "0,0,0") {
    // Of the fixed tail, the tests rely on 50 as the row's field of view, on 0,1,0 as the offset
    // added to a traced target, and on 4 as the damping of the trace.
    return std::to_string(no) + "," + type + "," + action + "," + type + "," + pos + "," + rot +
           ",50,0.3,1000,True,True,-,0,1,0,4\n";
}

// A camera object with its volume, and small camera and value tables: a view move of one second
// from (1, 2, 20) to (3, 4, 22), zooming 40 to 20, looking at (0, 1, 0). The frames are drawn, so
// every step of a move is put.
class GameCameraTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        // This is static state, and two tests below end with it off, so it is switched on again
        // before each test.
        engine::Screen::SetFramesDrawn(true);
        engine::Resources::AddText(
            "TBL/Machanism/CameraData",
            Shot(1, "PitcherView", "CAM_PV") + Shot(2, "BatterView", "CAM_BV") +
                Shot(3, "TraceTarget", "CAM_TT", "0,2,0") + Shot(4, "TraceHomerun", "CAM_HR") +
                Shot(5, "None", "CAM_TRIO") + Shot(6, "None", "CAM_TRIO") + Shot(7, "None", "CAM_TRIO") +
                Shot(8, "None", "CAM_DOF_OBJ") + Shot(9, "None", "CAM_DOF_POS", "0,0,0") +
                Shot(10, "HitImpact", "CAM_HI") + Shot(11, "WildPitch", "CAM_WP") +
                Shot(12, "BatterLink", "CAM_BL") + Shot(13, "TraceHit", "CAM_TH"));
        // These rows repeat the number and type of shots 8 and 9 above. Other shots have no row
        // here, which the depth of field test uses to see the effect switched off.
        engine::Resources::AddText(
            "TBL/Machanism/CameraData_DOF",
            "8,CAM_DOF_OBJ,Object,0,0,0,5,2.8,85\n9,CAM_DOF_POS,Position,0,1,10,3,4,70\n");
        // One value a line: the seconds, the start, the end, the two fields of view, then the look
        // point. Both view tables share it, so their tests differ just in how x is mirrored.
        const std::string view = "1\n1\n2\n20\n3\n4\n22\n40\n20\n0\n1\n0\n";
        engine::Resources::AddText("TBL/KQ/PitcherViewCamera", view);
        engine::Resources::AddText("TBL/KQ/BatterViewCamera", view);
        // The zoom takes 0.5 s, which is 25 steps, and ends at a field of view of 15.
        engine::Resources::AddText("TBL/KQ/PitcherThrowCamera", "0.5\n15\n");
        // Move 1 s after a freeze of 0.5 s, round a point at (2, 1, -3) 4 m out, zooming to 30.
        engine::Resources::AddText("TBL/KQ/HitImpactCamera", "1\n0.5\n2\n1\n-3\n30\n4\n0.1\n");
        // Stands after the texts are put and before the tables read them, the same order the
        // reload tests keep when they replace a text.
        AssetLoader::UnLoadResc();
        ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
        ASSERT_TRUE(PitcherViewCameraTBL::Inst().Initialize());
        ASSERT_TRUE(BatterViewCameraTBL::Inst().Initialize());
        ASSERT_TRUE(PitcherThrowCameraTBL::Inst().Initialize());
        ASSERT_TRUE(HitImpactCameraTBL::Inst().Initialize());
        std::string movement;
        // No expectation names a value from these nineteen rows; the table has to load, and any
        // row that is read gives the same 1.
        for (int row = 0; row < 19; ++row) movement += "1\n";
        engine::Resources::AddText("TBL/KQ/HitCameraMovement", movement);
        ASSERT_TRUE(HitCameraMovementTBL::Inst().Initialize());
        // The object needs this name and both components before camera.Initialize runs, because
        // that call finds the camera rather than being handed it.
        engine::GameObject* go = engine::GameObject::Create("BatterCamera");
        eye = go->AddComponent<engine::Camera>();
        // The profile gets its depth of field setting here, so that the setter has one to switch
        // and the tests can read it back.
        go->AddComponent<engine::PostProcessVolume>()->profile.depthOfField.emplace();
        camera.Initialize();
        // Proves that the pointer the tests read is the camera that GameCamera moves.
        ASSERT_EQ(camera.cam(), eye);
    }
    // One physics step and one frame, then the camera's after-frame work.
    void Step() {
        // The engine goes first so that the camera works with this frame's time and target
        // positions. At 0.02 s a step, 50 steps make one second.
        engine::Engine::Step(0.02);
        camera.LateTick();
    }
    // Uses the timer's own curve, so the tests check when and between what values a move runs, not
    // the shape of the ease. The clamp is on the eased value, not on t.
    static float Eased(float t) { return engine::Mathf::Clamp01(SmoothTimer::Ease(t)); }
    Vector3 position() const { return eye->transform()->position(); }

    engine::Camera* eye = nullptr;
    GameCamera camera;
};

TEST_F(GameCameraTest, TheViewKindsEaseTheirMoveAndZoomOverTheMoveTime) {
    for (const char* type : {"CAM_PV", "CAM_BV"}) {
        // The pass before left a shot running; clearing it makes the second type start from the
        // same state as the first.
        camera.ClearCamera();
        ASSERT_TRUE(camera.ActiveCamera(type, nullptr));
        // No pitcher: the pitcher's view keeps its x; no batter counts as right-handed, mirrored.
        const float sign = std::string(type) == "CAM_PV" ? 1.0f : -1.0f;
        // For CAM_BV the mirrored move runs from (-1, 2, 20) to (-3, 4, 22); y and z are the same
        // for both types.
        const Vector3 start{1 * sign, 2, 20}, end{3 * sign, 4, 22};
        EXPECT_EQ(position(), start) << type << " is placed at the start at once";
        for (int step = 1; step <= 50; ++step) {
            Step();
            // Progress is steps times 0.02 over a move of one second, so step 25 is halfway in
            // time and step 50 is the end.
            const float s = Eased(static_cast<float>(step) * 0.02f);
            EXPECT_NEAR(position().x, start.x + (end.x - start.x) * s, 1e-4f) << type << " step " << step;
            EXPECT_NEAR(position().z, start.z + (end.z - start.z) * s, 1e-4f) << type << " step " << step;
            EXPECT_NEAR(eye->fieldOfView, 40.0f + (20.0f - 40.0f) * s, 1e-4f) << type << " step " << step;
        }
        // The comparison is exact: the last step must put the end itself, without leaving a
        // rounding remainder of the ease.
        EXPECT_EQ(position(), end);
        // The timer is asked whether it still runs one step after the end, so the test leaves open
        // whether it stops on step 50 or 51.
        Step();
        EXPECT_FALSE(camera.camMove()->isRunning());
        EXPECT_EQ(position(), end) << "a finished move stays";
        // The fixed look point: the camera faces (0, 1, 0).
        const Vector3 toward = (Vector3{0, 1, 0} - position()).normalized();
        EXPECT_NEAR(Vector3::Dot(eye->transform()->forward(), toward), 1.0f, 1e-4f);
    }
}

// A look at the point of the last one from the same pose is passed over; each change below must
// turn the camera again.
TEST_F(GameCameraTest, ALookAgainTurnsTheCameraAfterAnyChangeOfItsPoseOrPoint) {
    // Hides the fixture's eye, which is the camera component; in this test the name means its
    // transform.
    engine::Transform* eye = this->eye->transform();
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    // With a parent, the camera's world pose can change without its own transform being written,
    // which two of the rows below need.
    eye->SetParent(rig->transform(), true);
    eye->SetPosition({0, 2, -10});
    Vector3 point{0, 1, 0};
    // The point is captured by reference, so the row that replaces it also changes what is
    // checked. The limit allows about a quarter of a degree.
    auto faces = [&] {
        const Vector3 toward = (point - eye->position()).normalized();
        return Vector3::Dot(eye->forward(), toward) > 1.0f - 1e-5f;
    };
    struct Row {
        const char* change;
        std::function<void()> act;
    };
    // The rows run in order on one camera and their changes add up: the parent moves while the
    // camera still has the place given by the second row. Reordering them changes the poses
    // tested.
    const std::vector<Row> rows = {
        {"nothing", [] {}},
        {"the camera moved",
         [&] {
             eye->SetPosition({4, 2, -10});
         }},
        {"the camera turned away", [&] { eye->SetRotation(engine::Quaternion::Euler(0, 90, 0)); }},
        {"its parent moved",
         [&] {
             rig->transform()->SetPosition({-6, 0, 3});
         }},
        {"its parent turned", [&] { rig->transform()->SetRotation(engine::Quaternion::Euler(0, 45, 0)); }},
        {"another point",
         [&] {
             point = {5, 0, 5};
         }},
        {"moved and turned back where it was",
         [&] {
             // The place ends as it was but the turn does not, so a check that compares positions
             // alone would wrongly skip this look.
             const Vector3 at = eye->position();
             eye->SetPosition(at + Vector3{1, 0, 0});
             eye->SetRotation(engine::Quaternion::Euler(10, 0, 0));
             eye->SetPosition(at);
         }},
    };
    for (const Row& row : rows) {
        // The first look aims the camera and becomes the last one known; the second has to notice
        // what the row's act changed in between.
        camera.SetLookAt(point);
        row.act();
        camera.SetLookAt(point);
        EXPECT_TRUE(faces()) << row.change;
    }
}

TEST_F(GameCameraTest, TheThrowKindZoomsFromWhereItIsAndLeavesThePoseAlone) {
    ASSERT_TRUE(camera.ActiveCamera("CAM_TRIO", nullptr));
    // Differs from the row's 50, so the zoom passes only if it starts from the lens as it stands.
    eye->fieldOfView = 45.0f;
    const Vector3 before = position();
    // Starts the kind on the running shot, whose own row has the action None.
    camera.ForceAction(CameraActionType::PitcherThrow, nullptr);
    for (int step = 1; step <= 25; ++step) {
        Step();
        // Step 5 is 0.1 s into 0.5 s, so the ease is taken at 0.2 on the way from 45 down to 15.
        EXPECT_NEAR(eye->fieldOfView, 45.0f + (15.0f - 45.0f) * Eased(step * 0.02f / 0.5f), 1e-4f) << step;
        EXPECT_EQ(position(), before);
    }
    EXPECT_EQ(eye->fieldOfView, 15.0f);
}

TEST_F(GameCameraTest, TheTraceKindTurnsTowardItsTargetByTheRowsDamping) {
    engine::GameObject* runner = engine::GameObject::Create("Runner");
    runner->transform()->SetPosition({10, 0, 10});
    ASSERT_TRUE(camera.ActiveCamera("CAM_TT", runner));
    const Vector3 point = Vector3{10, 0, 10} + Vector3{0, 1, 0};  // the row's offset
    auto angle = [&] { return Vector3::Angle(eye->transform()->forward(), point - position()); };
    float last = angle();
    // The camera at (0, 2, 0) faces +z while the point is at (10, 1, 10), about 45 degrees off.
    // The guard makes sure there is a real turn to measure.
    ASSERT_GT(last, 30.0f);
    const engine::Quaternion start = eye->transform()->rotation();
    Step();
    const engine::Quaternion look = engine::Quaternion::LookRotation(point - position());
    // One step covers 0.02 * 4 = 0.08 of the remaining turn, measured from the rotation held
    // before the step.
    const engine::Quaternion expected = engine::Quaternion::Slerp(start, look, 0.02f * 4.0f);
    EXPECT_NEAR(Vector3::Angle(eye->transform()->forward(), expected * Vector3::forward()), 0.0f, 0.01f);
    for (int step = 0; step < 100; ++step) {
        Step();
        // With about 0.92 of the angle left after each step, it soon gets so small that rounding
        // could break a strict decrease, so the comparison stops at 0.1 degrees.
        if (last > 0.1f) {
            EXPECT_LT(angle(), last) << step;
        }
        last = angle();
    }
    EXPECT_LT(last, 1.0f);
}

// Unlike the damped trace, this kind has to face its target fully after a single step when frames
// are drawn.
TEST_F(GameCameraTest, TheHitTraceTurnsToItsTargetOnlyWhereFramesAreDrawn) {
    for (const bool drawn : {true, false}) {
        engine::Screen::SetFramesDrawn(drawn);
        camera.ClearCamera();
        engine::GameObject* runner = engine::GameObject::Create("Runner");
        runner->transform()->SetPosition({10, 0, 10});
        ASSERT_TRUE(camera.ActiveCamera("CAM_TH", runner)) << drawn;
        // Read after the shot has started, so it holds the aim that the start left, and any later
        // turn shows as a difference.
        const engine::Quaternion before = eye->transform()->rotation();
        Step();
        // No ball in play: the trace looks at its target at the default height.
        const Vector3 toward = (Vector3{10, GameCamera::defaultTargetY, 10} - position()).normalized();
        if (drawn) {
            EXPECT_NEAR(Vector3::Dot(eye->transform()->forward(), toward), 1.0f, 1e-4f);
        } else {
            EXPECT_EQ(eye->transform()->rotation(), before) << "nothing is aimed where nothing is drawn";
        }
        engine::GameObject::Destroy(runner);
    }
}

// What the play reads of the camera (its place, its near plane) ends the same where no frame is
// drawn; the aim and the lens, which only shape the picture, keep the row's.
TEST_F(GameCameraTest, WhereNoFrameIsDrawnAShotEndsInTheSamePlaceButNeitherAimsNorZooms) {
    engine::GameObject* runner = engine::GameObject::Create("Runner");
    runner->transform()->SetPosition({10, 0, 10});
    for (const char* type : {"CAM_PV", "CAM_TH", "CAM_HI"}) {
        // Both arrays are indexed by the flag: element 1 is the drawn run and element 0 the
        // undrawn one.
        Vector3 place[2];
        float near[2] = {};
        for (const bool drawn : {true, false}) {
            engine::Screen::SetFramesDrawn(drawn);
            camera.ClearCamera();
            ASSERT_TRUE(camera.ActiveCamera(type, runner)) << type;
            const engine::Quaternion aim = eye->transform()->rotation();
            // 150 steps are 3 s, longer than the view move of 1 s and the hit impact's 0.5 s
            // freeze plus 1 s swing, so the places compared are final ones.
            for (int step = 0; step < 150; ++step) Step();
            place[drawn] = position();
            near[drawn] = eye->nearClipPlane;
            if (!drawn) {
                EXPECT_EQ(eye->fieldOfView, 50.0f) << type << ": the row's lens";
                EXPECT_EQ(eye->transform()->rotation(), aim) << type << ": the row's aim";
                // Where nothing is drawn, the zoom and look helpers are absent altogether, not
                // just idle.
                EXPECT_EQ(camera.camSmoothFov(), nullptr) << type;
                EXPECT_EQ(camera.camPosLook(), nullptr) << type;
            }
        }
        // Exact equality is meant: the two runs must end in an identical place, because the play
        // reads it.
        EXPECT_EQ(place[false], place[true]) << type;
        EXPECT_EQ(near[false], near[true]) << type;
    }
    engine::GameObject::Destroy(runner);
}

// The shot keeps its row when the table is read again under it; the next shot takes the new rows.
TEST_F(GameCameraTest, AReloadOfTheTableLeavesTheRunningShotsRowWhole) {
    ASSERT_TRUE(camera.ActiveCamera("CAM_TRIO", nullptr));
    const int no = camera.curCameraData()->no;
    // The new text has no CAM_TRIO row, so the running shot's data can survive only if the camera
    // keeps it apart from the table.
    engine::Resources::AddText("TBL/Machanism/CameraData", Shot(20, "None", "CAM_NEW", "0,5,-9"));
    AssetLoader::UnLoadResc();
    ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
    // The second pass reloads while the kept row is already one that the table no longer holds.
    for (int reload = 0; reload < 2; ++reload) {
        camera.ReloadCameraData();
        ASSERT_NE(camera.curCameraData(), nullptr);
        EXPECT_EQ(camera.curCameraData()->no, no) << reload;
        EXPECT_EQ(camera.curCameraData()->type, "CAM_TRIO") << reload;
    }
    camera.ClearCamera();
    ASSERT_TRUE(camera.ActiveCamera("CAM_NEW", nullptr));
    ASSERT_NE(camera.curCameraData(), nullptr);
    EXPECT_EQ(camera.curCameraData()->no, 20);
    EXPECT_EQ(position(), (Vector3{0, 5, -9}));
}

// Each row's turn is made when the rows are read: a shot must take its own row's, also after a reload.
TEST_F(GameCameraTest, EveryShotTakesTheTurnOfItsOwnRow) {
    // Only row 21 changes between the passes, so a turn left over from the first reading would
    // show up in the second.
    for (const char* rot : {"10,20,30", "-45,0,5"}) {
        engine::Resources::AddText("TBL/Machanism/CameraData",
                                   Shot(21, "None", "CAM_TURN", "0,2,-6", rot) +
                                       Shot(22, "None", "CAM_TURN", "1,2,-6", "0,90,0") +
                                       Shot(23, "None", "CAM_TURN", "2,2,-6", "0,0,-60"));
        AssetLoader::UnLoadResc();
        ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
        camera.ReloadCameraData();
        std::map<int, int> picked;
        // The pick among the three rows is random. With even odds, 60 shots miss a given row about
        // once in 4e10 runs, so the size check below is practically certain to see them all.
        for (int i = 0; i < 60; ++i) {
            camera.ClearCamera();
            ASSERT_TRUE(camera.ActiveCamera("CAM_TURN", nullptr));
            const CameraData* row = camera.curCameraData();
            ASSERT_NE(row, nullptr);
            ++picked[row->no];
            // Compared exactly with the turn made from the picked row's own angles, so taking a
            // neighbour's turn fails.
            EXPECT_EQ(eye->transform()->localRotation(), engine::Quaternion::Euler(row->rotation))
                << rot << " row " << row->no;
        }
        EXPECT_EQ(picked.size(), 3u) << rot;
    }
}

TEST_F(GameCameraTest, TheHomeRunKindLooksAtItsTargetEveryFrame) {
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ASSERT_TRUE(camera.ActiveCamera("CAM_HR", ball));
    for (int step = 0; step < 10; ++step) {
        // The ball is moved before the step, so the camera must use this frame's place: at step 4
        // it aims at (12, 9, 40), without the row's offset of (0, 1, 0).
        ball->transform()->SetPosition({static_cast<float>(step) * 3, 5.0f + step, 40});
        Step();
        const Vector3 toward = (ball->transform()->position() - position()).normalized();
        EXPECT_NEAR(Vector3::Dot(eye->transform()->forward(), toward), 1.0f, 1e-4f) << step;
    }
}

TEST_F(GameCameraTest, TheSameTypeTwiceKeepsTheShotAndALockIgnoresEveryRequestButTheClockRuns) {
    ASSERT_TRUE(camera.ActiveCamera("CAM_PV", nullptr));
    Step();
    const Vector3 moving = position();
    // False means that the request was ignored. The running move must go on from where it is and
    // not jump back to its start.
    EXPECT_FALSE(camera.ActiveCamera("CAM_PV", nullptr));
    EXPECT_TRUE(camera.camMove()->isRunning()) << "nothing restarted";
    EXPECT_EQ(position(), moving);
    camera.SetLock(true);
    EXPECT_FALSE(camera.ActiveCamera("CAM_TRIO", nullptr));
    EXPECT_EQ(camera.cameraType(), "CAM_PV");
    // The lock refuses requests but must not stop the shot's time, so the clock is compared across
    // one locked step.
    const float clock = camera.curCamTime();
    Step();
    EXPECT_GT(camera.curCamTime(), clock);
    camera.SetLock(false);
    EXPECT_TRUE(camera.ActiveCamera("CAM_TRIO", nullptr));
    // A request that is accepted starts the clock at exactly zero, even though the shot before it
    // had been running.
    EXPECT_EQ(camera.curCamTime(), 0.0f);
    EXPECT_EQ(camera.actionType(), CameraActionType::None);
}

TEST_F(GameCameraTest, ATypeOfThreeRowsPicksEachAboutEqually) {
    std::map<int, int> picked;
    for (int i = 0; i < 3000; ++i) {
        camera.ClearCamera();
        ASSERT_TRUE(camera.ActiveCamera("CAM_TRIO", nullptr));
        ++picked[camera.curCameraData()->no];
    }
    ASSERT_EQ(picked.size(), 3u);
    // With even odds the count has a standard deviation of about 26, so 120 leaves more than four
    // of them on either side.
    for (const auto& [no, count] : picked) EXPECT_NEAR(count, 1000, 120) << no;
}

TEST_F(GameCameraTest, ATypeWithoutRowsLeavesThePoseAndTakesNoKind) {
    eye->transform()->SetPosition({7, 7, 7});
    // The result is true although no row was found: it tells that the type was taken, not that a
    // shot has data. Callers must check the row themselves.
    EXPECT_TRUE(camera.ActiveCamera("CAM_MISSING", nullptr));
    EXPECT_EQ(position(), (Vector3{7, 7, 7}));
    EXPECT_EQ(camera.actionType(), CameraActionType::None);
    EXPECT_EQ(camera.CurACamera(), nullptr);
    EXPECT_EQ(FPSDisplay::cameraType, "") << "no row, no label";
}

TEST_F(GameCameraTest, TheFrameRateOverlayShowsTheShotsNameUntilTheShotEnds) {
    ASSERT_TRUE(camera.ActiveCamera("CAM_PV", nullptr));
    EXPECT_EQ(FPSDisplay::cameraType, "CAM_PV") << "the row's name (the shots here are named by type)";
    // The label is static, so it outlives the camera's shot unless clearing resets it.
    camera.ClearCamera();
    EXPECT_EQ(FPSDisplay::cameraType, "");
}

// Tests one place on each side of the rule, and does not pin down where the border between them
// lies.
TEST_F(GameCameraTest, TheCatcherArmShowsUnlessTheCameraStandsRightBehindThePlate) {
    ASSERT_TRUE(camera.ActiveCamera("CAM_TRIO", nullptr));
    eye->transform()->SetPosition({0, 1, -2});
    EXPECT_FALSE(camera.isActiveCatcherArm());
    eye->transform()->SetPosition({0, 2, -6});
    EXPECT_TRUE(camera.isActiveCatcherArm());
}

TEST_F(GameCameraTest, DepthOfFieldFollowsTheShotAndIsOffForAnObjectFocusWithoutObject) {
    DepthOfFieldSetter* dof = camera.dofSetter();
    ASSERT_NE(dof, nullptr);
    // The focus object is null, so there is no distance to measure, and the effect has to be off,
    // not left with an old value.
    ASSERT_TRUE(camera.ActiveCamera("CAM_DOF_OBJ", nullptr));
    EXPECT_FALSE(dof->dof()->active);
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({0, 2, 6});
    camera.ClearCamera();
    ASSERT_TRUE(camera.ActiveCamera("CAM_DOF_OBJ", target));
    EXPECT_TRUE(dof->dof()->active);
    EXPECT_EQ(dof->dof()->aperture, 2.8f);
    // Camera at z -6 and target at z 6 on the same x and y give 6 - (-6) = 12.
    EXPECT_NEAR(dof->dof()->focusDistance, 12.0f, 1e-4f) << "along the camera's forward, from (0, 2, -6)";
    // No ClearCamera is needed here, as a different type replaces the running shot. The straight
    // distance to the point would be about 10.05; the expected 10 shows that only the part along
    // the forward axis counts.
    ASSERT_TRUE(camera.ActiveCamera("CAM_DOF_POS", nullptr));
    EXPECT_NEAR(dof->dof()->focusDistance, 10.0f, 1e-4f) << "from the origin to (0, 1, 10) along +z";
    ASSERT_TRUE(camera.ActiveCamera("CAM_TRIO", nullptr));
    EXPECT_FALSE(dof->dof()->active);
}

TEST_F(GameCameraTest, WithoutTheCameraObjectTheCameraIsUnusable) {
    // The fixture's eye belongs to this object, so nothing after this line may use eye or
    // position().
    engine::GameObject::Destroy(engine::GameObject::Find("BatterCamera"));
    engine::Engine::Step(0.0);
    engine::LogCapture log;
    // A second camera is needed because the fixture's own one found its object during SetUp. The
    // capture above has to exist before Initialize logs the error.
    GameCamera missing;
    missing.Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[CAMERA] object find failed!"));
    // The request is still accepted without an object, but no mover comes into being, so asking
    // for a shot must not touch the missing camera.
    EXPECT_TRUE(missing.ActiveCamera("CAM_PV", nullptr));
    EXPECT_EQ(missing.camMove(), nullptr);
}

TEST_F(GameCameraTest, TheHitImpactKindHoldsForTheFreezeThenSwingsRoundBesideTheContact) {
    eye->transform()->SetPosition({0, 1, -2});
    eye->fieldOfView = 50.0f;
    ASSERT_TRUE(camera.ActiveCamera("CAM_HI", nullptr));
    ASSERT_EQ(camera.actionType(), CameraActionType::HitImpact);
    // No batter counts as right-handed: the point is mirrored to x -2; no contact point is the
    // plate's, raised to 0.2 m.
    const Vector3 mid{-2, 1, -3}, contact{0, 0.2f, 0};
    // From the contact through the mirrored point and 4 m further: (-2, 0.8, -3) has a length of
    // about 3.69, which gives about (-4.17, 1.87, -6.25).
    const Vector3 away = mid + (mid - contact).normalized() * 4.0f;
    // The distance is taken along the slanted line, but the height stays that of the table's
    // point, so the end is about (-4.17, 1, -6.25).
    const Vector3 end{away.x, mid.y, away.z};
    const Vector3 start = position();
    // The 0.5 s freeze takes 25 steps, during which neither place nor lens may change, not even by
    // rounding.
    for (int step = 1; step <= 25; ++step) {
        Step();
        EXPECT_EQ(position(), start) << "frozen, step " << step;
        EXPECT_EQ(eye->fieldOfView, 50.0f);
    }
    for (int step = 1; step <= 50; ++step) {
        Step();
        // The step count begins again at 1 because the swing's time starts when the freeze ends.
        const float s = Eased(static_cast<float>(step) * 0.02f);
        EXPECT_NEAR(position().x, start.x + (end.x - start.x) * s, 1e-4f) << step;
        EXPECT_NEAR(position().z, start.z + (end.z - start.z) * s, 1e-4f) << step;
    }
    EXPECT_EQ(position(), end);
    EXPECT_EQ(eye->fieldOfView, 30.0f);
}

TEST_F(GameCameraTest, TheWildPitchKindLooksFromInFrontOfThePlateToTheFirstBounceAndFollowsItsTarget) {
    engine::GameObject* ball = engine::GameObject::Create("LooseBall");
    ball->transform()->SetPosition({3, 0, -5});
    eye->transform()->SetPosition({0, 2, -6});
    ASSERT_TRUE(camera.ActiveCamera("CAM_WP", ball));
    ASSERT_EQ(camera.actionType(), CameraActionType::WildPitch);
    ASSERT_NE(camera.camLookAt(), nullptr);
    EXPECT_EQ(camera.camLookAt()->target.get(), ball->transform()) << "the camera follows the loose ball";
    // Without a ball in play its first bounce is the plate: the look glides there from (0, 1, 3).
    Step();
    const Vector3 first = eye->transform()->forward();
    // Seen from (0, 2, -6), the first look point lies about 6 degrees below level and the plate
    // about 18, so the glide clearly passes the limit of one degree.
    for (int step = 0; step < 60; ++step) Step();
    EXPECT_GT(Vector3::Angle(first, eye->transform()->forward()), 1.0f) << "the look has moved on";
    EXPECT_EQ(position(), (Vector3{0, 2, -6})) << "the kind only turns the camera";
}

TEST_F(GameCameraTest, TheBatterLinkKindStaysFiveMetresOutFromTheBattersNeckAtHeadHeight) {
    // The ball object and the match instance come before the batter. Here there must be a real
    // batter, since the kind reads his neck; the other kinds are tested without one.
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    Zelt::Mechanism::Instance::Initialize(false);
    Zelt::Mechanism::Actor* batter = Zelt::Mechanism::Instance::CreateActor(
        false, 1, nullptr, E_PLAYER_POSITION::ePP_BATTER, false, PlayerPitcherHand::R_Over, nullptr, 0, 0, 1);
    ASSERT_NE(batter, nullptr);
    Zelt::Mechanism::Instance::SetupAI(batter);
    batter->model = std::make_unique<Zelt::Mechanism::ActorObject>();
    engine::GameObject* neck = engine::GameObject::Create("Neck");
    neck->transform()->SetPosition({1, 1.4f, 0.5f});
    // The model is filled by hand with just a neck, the one part this test places and moves.
    batter->model->neck = neck;
    engine::GameObject* pitcher = engine::GameObject::Create("Pitcher");
    pitcher->transform()->SetPosition({0, 0, 18});
    // The target only gives the direction: the camera stands on the line from the pitcher through
    // the neck, on the far side of the batter.
    ASSERT_TRUE(camera.ActiveCamera("CAM_BL", pitcher));
    ASSERT_EQ(camera.actionType(), CameraActionType::BatterLink);
    // Each frame it glides a tenth of a second toward that place.
    for (int step = 0; step < 200; ++step) Step();
    // (1, 1.4, -17.5) scaled to 5 m is about (0.28, 0.40, -4.98), so the camera settles near x
    // 1.28 and z -4.48. The height part is not used; y is a fixed 1.5.
    const Vector3 out = (Vector3{1, 1.4f, 0.5f} - Vector3{0, 0, 18}).normalized() * 5.0f;
    EXPECT_NEAR(position().x, 1 + out.x, 1e-3f);
    EXPECT_NEAR(position().y, 1.5f, 1e-3f);
    EXPECT_NEAR(position().z, 0.5f + out.z, 1e-3f);
    neck->transform()->SetPosition({3, 1.4f, 0.5f});
    // 200 steps are 4 s, forty times the glide's tenth of a second, so what remains of the way is
    // far below the tolerance.
    for (int step = 0; step < 200; ++step) Step();
    const Vector3 moved = (Vector3{3, 1.4f, 0.5f} - Vector3{0, 0, 18}).normalized() * 5.0f;
    EXPECT_NEAR(position().x, 3 + moved.x, 1e-3f) << "it keeps to the batter as he moves";
    // The match instance is reached through static calls and would otherwise outlive this test.
    Zelt::Mechanism::Instance::Destroy();
}

}  // namespace
