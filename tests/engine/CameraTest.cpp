/*
 * Checks conversions between world, viewport and screen points for perspective and orthographic
 * cameras. The screen size feeds the camera's aspect, so tests set or read it through the static
 * Screen, and the fixture restores it after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;

class CameraTest : public testsupport::WorldTest {
  protected:
    void TearDown() override {
        // The resolution is static state that would otherwise carry over into the next test.
        engine::Screen::Reset();
        WorldTest::TearDown();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, APerspectiveCameraMapsItsViewOntoTheScreen) {
    engine::Screen::SetResolution(1280, 720);
    engine::Camera* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    camera->fieldOfView = 90.0f;
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 5}), {640, 360, 5}, 1e-3f);
    // At depth 5 a 90-degree view is 10 m high: its top edge is 5 m up.
    ExpectNear(camera->WorldToViewportPoint({0, 5, 5}), {0.5f, 1.0f, 5}, 1e-5f);
    // Pixel (1280, 0) is the bottom right corner. At depth 5 the half height is 5, and the half
    // width is 5 * 1280 / 720, about 8.89, hence y = -5.
    ExpectNear(camera->ScreenToWorldPoint({1280, 0, 5}), {5 * 1280.0f / 720.0f, -5, 5}, 1e-3f);
}

TEST_F(CameraTest, TheCamerasPoseMovesTheViewAndTheRoundTripHolds) {
    engine::GameObject* rig = engine::GameObject::Create("Cam");
    rig->transform()->SetPosition({3, 2, 1});
    rig->transform()->SetRotation(engine::Quaternion::Euler(10, 40, 0));
    engine::Camera* camera = rig->AddComponent<engine::Camera>();
    const Vector3 world{7, 3, 12};
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, 1e-3f);
    // A point straight ahead of the rig lands at the screen centre whatever the pose, with its
    // distance, 4, as depth.
    ExpectNear(camera->WorldToScreenPoint(rig->transform()->position() + rig->transform()->forward() * 4.0f),
               {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 4}, 1e-3f);
}

TEST_F(CameraTest, AnOrthographicCameraIgnoresDepth) {
    engine::Screen::SetResolution(800, 800);
    engine::Camera* camera = engine::GameObject::Create("UI")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 2.0f;
    // The size is half the view height, and a square screen makes the half width 2 as well, so (2,
    // -2) is the bottom right corner at either depth.
    ExpectNear(camera->WorldToViewportPoint({2, -2, 1}), {1, 0, 1}, 1e-5f);
    ExpectNear(camera->WorldToViewportPoint({2, -2, 50}), {1, 0, 50}, 1e-5f);
}

}  // namespace
