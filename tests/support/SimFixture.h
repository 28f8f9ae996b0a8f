#pragma once
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "match/ball/BallPhysics.h"
#include "match/sim/core/Instance.h"
#include "tests/support/World.h"

// A fresh host world with the match ball and a fresh simulation registry per test, with the game's
// layer names.
class SimTest : public testsupport::WorldTest {
  protected:
    void SetUp() override;
    void TearDown() override {
        Zelt::Mechanism::Instance::Destroy();
        WorldTest::TearDown();
        engine::LayerMask::Reload();
    }
};
