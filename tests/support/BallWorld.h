#pragma once
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "match/ball/Attribute.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsConstantsTBL.h"
#include "match/ball/BallPhysicsUtil.h"
#include "tables/AIDefenseConstTBL.h"
#include "tests/support/BallLaunch.h"
#include "tests/support/World.h"

namespace engine {
class GameObject;
}

// Small collision worlds for the ball path: the game's layer names, the path constants filled by
// hand, and helpers that place ground, walls, the home-run checker and the mound.
class BallWorld : public testsupport::WorldTest {
  protected:
    struct Constants {
        float keep = 0.99998f, minPower = 0.35f, maxPower = 0.9f, firstX = 1.2f, laterX = 1.1f,
              steepness = 1.2f, throwDecrease = 6.0f, infieldFlyTime = 2.0f;
    };

    void SetUp() override;
    void TearDown() override {
        WorldTest::TearDown();
        engine::LayerMask::Reload();
    }

    static void SetConstants(const Constants& c) {
        const float values[] = {c.keep,   c.minPower,  c.maxPower,     c.firstX,
                                c.laterX, c.steepness, c.throwDecrease};
        for (int i = 0; i < 7; ++i) BallPhysicsConstantsTBL::Inst().AddData(i, values[i]);
        AIDefenseConstTBL::Inst().AddData(static_cast<int>(AIDefenseConstantsType::INFIELDFLY_CALL_TIME),
                                          c.infieldFlyTime);
    }

    static engine::GameObject* Surface(const char* name, int layer, MeshAttribute attribute);
    static void Ground();
    // A wall across +z at distance z, of the given height, 200 m wide.
    static engine::GameObject* WallAt(float z, float height,
                                      MeshAttribute attribute = MeshAttribute::FS_Fence, int layer = 13);
    // The invisible checker standing on a wall top, up to 60 m.
    static void CheckerAt(float z, float bottom);

    // A ball object with its path, launched like a batted ball of speed v (m/s) from `start`.
    BallPhysics* Ball();
    static float GameForce(float speed) {
        return BallPhysicsUtil::RevertForce(speed * BallPhysicsUtil::cfBallMass);
    }
    static bool Launch(BallPhysics* ball, float speed, float elevation, float heading = 0.0f,
                       engine::Vector3 start = {0, 1, 0}, bool throwBall = false) {
        return testsupport::LaunchBall(ball, speed, elevation, heading, start, throwBall);
    }

    std::vector<ObjectReportType> reports;
};
