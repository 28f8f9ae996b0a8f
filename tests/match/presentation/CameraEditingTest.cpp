/*
 * Checks that camera settings go from a table row to the live engine components and back again.
 * The depth of field test imports a setting, gives it a target and steps the engine so that the
 * effect on the post-process volume is updated. The camera test imports a shot, moves the camera
 * by hand and exports it, expecting the live values in the result.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/PostProcessVolume.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "match/presentation/CameraSetting.h"
#include "match/presentation/DepthOfFieldSetting.h"
#include "tests/support/World.h"

namespace {

using engine::Vector3;

class CameraEditingTest : public testsupport::WorldTest {};

// The eye stands at the origin looking along z and the figure is at (3, 1, 12). Its depth along
// the view is 12, while the straight distance would be about 12.4, so the test tells the two
// apart.
TEST_F(CameraEditingTest, TheSceneDepthOfFieldFocusesOnItsTargetAlongTheParentCamerasView) {
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->AddComponent<engine::Camera>();
    engine::GameObject* post = engine::GameObject::Create("Post", eye->transform());
    // The volume and its depth of field exist before the setting is added, because the setting
    // looks for them; the bare object at the end shows what happens without them.
    post->AddComponent<engine::PostProcessVolume>()->profile.depthOfField.emplace();
    auto* setting = post->AddComponent<DepthOfFieldSetting>();
    engine::GameObject* figure = engine::GameObject::Create("Figure");
    figure->transform()->SetPosition({3, 1, 12});
    engine::Engine::Step(0.02);
    // A reference into the volume's own profile, so the checks after each step read what the
    // setting wrote there.
    const engine::PostProcessVolume::DepthOfField& effect =
        *post->GetComponent<engine::PostProcessVolume>()->profile.depthOfField;
    EXPECT_FALSE(effect.active) << "off until settings come";
    EXPECT_FALSE(setting->Export().has_value());

    // The imported distance of 7 is there to be overruled: with Object focus and a target, the
    // distance comes from the figure.
    setting->Import(CameraData::DOF{FocusType::Object, {}, 7.0f, 2.8f, 85.0f});
    setting->target = figure;
    engine::Engine::Step(0.02);
    EXPECT_TRUE(effect.active);
    EXPECT_FLOAT_EQ(effect.focusDistance, 12.0f) << "the target's depth along the camera's forward";
    EXPECT_FLOAT_EQ(effect.aperture, 2.8f);
    EXPECT_FLOAT_EQ(effect.focalLength, 85.0f);
    ASSERT_TRUE(setting->Export().has_value());
    EXPECT_FLOAT_EQ(setting->Export()->focusDistance, 12.0f);
    setting->Reset();
    engine::Engine::Step(0.02);
    EXPECT_FALSE(effect.active);
    // Neither the imported 7 nor the followed 12 outlives the reset.
    EXPECT_FLOAT_EQ(effect.focusDistance, 5.0f);

    // Capture starts before the component is added, so an error logged on adding or in the first
    // step is caught.
    engine::LogCapture log;
    engine::GameObject::Create("Bare")->AddComponent<DepthOfFieldSetting>();
    engine::Engine::Step(0.02);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PostProcessing : DepthOfField find failed! : Bare"));
}

// Position and field of view are changed after the import and must come back changed; the number,
// name, type, near plane, damping and offset must come back as they went in.
TEST_F(CameraEditingTest, AnImportedShotIsExportedFromWhereTheCameraStandsNow) {
    CameraData row;
    row.no = 7;
    row.name = "Behind the plate";
    row.type = "BehindCatch";
    row.position = {0, 2, -6};
    row.rotation = {10, 0, 0};
    row.fov = 35.0f;
    row.near = 0.5f;
    row.offset = {0, 1, 0};
    row.damping = 4.0f;
    engine::GameObject* go = engine::GameObject::Create("Shot");
    auto* setting = go->AddComponent<CameraSetting>();
    EXPECT_FALSE(setting->isValid());
    setting->Import(row);
    ASSERT_TRUE(setting->isValid());
    auto* camera = go->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr) << "the camera is added when missing";
    EXPECT_EQ(camera->fieldOfView, 35.0f);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{0, 2, -6}));
    // Moved by eye, then written back.
    go->transform()->SetLocalPosition({1, 3, -8});
    camera->fieldOfView = 40.0f;
    const CameraData out = setting->Export();
    EXPECT_EQ(out.no, 7);
    EXPECT_EQ(out.name, "Behind the plate");
    EXPECT_EQ(out.type, "BehindCatch");
    EXPECT_EQ(out.position, (Vector3{1, 3, -8}));
    // Compared with a tolerance because the angle passes through the transform's rotation and may
    // come back slightly rounded.
    EXPECT_NEAR(out.rotation.x, 10.0f, 1e-3f);
    EXPECT_EQ(out.fov, 40.0f);
    EXPECT_EQ(out.near, 0.5f);
    EXPECT_EQ(out.damping, 4.0f);
    EXPECT_EQ(out.offset, (Vector3{0, 1, 0}));
    setting->Replay(true);  // no clip named: nothing to play
    EXPECT_EQ(go->GetComponent<engine::Animation>(), nullptr);
}

}  // namespace
