/*
 * Checks two components of a Ball object by stepping a test world frame by frame. Each test sets
 * fields on a component, advances frames and reads state back, so the number of frames run is part
 * of what is asserted.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "tests/support/World.h"

namespace {

using HostParts = testsupport::WorldTest;

TEST_F(HostParts, AnimationPlaysItsClipBeforeTheFirstFrameUntilStopped) {
    auto* object = engine::GameObject::Create("Ball");
    auto* animation = object->AddComponent<engine::Animation>();
    animation->clip = "Spin";
    Frames(1);
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(animation->Play(""));
}

TEST_F(HostParts, TrailKeepsRecentPositionsWhileEmittingAndClears) {
    auto* object = engine::GameObject::Create("Ball");
    auto* trail = object->AddComponent<engine::TrailRenderer>();
    trail->time = 0.105f;
    // Three frames run with an emitting trail, yet nothing is stored until SetFramesDrawn(true).
    Frames(3);
    EXPECT_EQ(trail->positionCount(), 0) << "no position is kept where no frames are drawn";
    engine::Screen::SetFramesDrawn(true);
    for (int i = 0; i < 30; ++i) {
        object->transform()->SetPosition({0, 0, static_cast<float>(i)});
        Frames(1);
    }
    // Positions no older than 0.105 s: this frame and the six before it.
    EXPECT_EQ(trail->positionCount(), 7);
    // Index 6 is the newest point: z values 23 to 29 remain, oldest first.
    EXPECT_EQ(trail->GetPosition(6).z, 29.0f);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = false;
    Frames(3);
    EXPECT_EQ(trail->positionCount(), 0);
    // Emission is switched back on here, so the inactive object alone must keep the trail empty.
    object->SetActive(false);
    trail->emitting = true;
    Frames(3);
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
