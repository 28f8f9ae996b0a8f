#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace testsupport {

// A fresh host world per test, stepped by hand: Frames(n) runs n frames of 1/60 s.
class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::ClearOverrides();
    }
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
    }
    static void Seconds(double s, double dt = 1.0 / 60.0) { engine::Engine::Run(s, dt); }
};

// A temporary folder removed with the object; also made the persistent data folder while it lives.
class TempDataDir {
  public:
    TempDataDir();
    ~TempDataDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace testsupport
