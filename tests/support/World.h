#pragma once
#include <gtest/gtest.h>

#include <filesystem>

namespace testsupport {

// A new host world in place of the current one, and every game singleton dropped. The world goes
// first: its objects' OnDestroy may still reach a singleton.
void FreshWorld();

// A fresh world and fresh singletons per test, stepped by hand: Frames(n) runs n frames of
// 1/60 s. The world is renewed when the fixture is made, so members may hold singletons, and
// again after the test.
class WorldTest : public ::testing::Test {
  protected:
    WorldTest() { FreshWorld(); }
    void TearDown() override { FreshWorld(); }
    static void Frames(int n, double dt = 1.0 / 60.0);
    static void Seconds(double s, double dt = 1.0 / 60.0);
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
