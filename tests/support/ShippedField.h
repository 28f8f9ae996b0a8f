#pragma once
#include "tests/support/BallWorld.h"

namespace testsupport {

// Ground and a fence 100 m out, the shipped tables, the match's ball and fresh match singletons;
// each test has a fresh world, so the tables load per test.
class ShippedField : public BallWorld {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs the defence for that long in frames of 1/60 s, as the match layer does.
    static void Play(float seconds);
};

}  // namespace testsupport
