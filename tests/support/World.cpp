#include "tests/support/World.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "foundation/SingletonRegistry.h"

namespace testsupport {

void FreshWorld() {
    engine::Engine::Reset();
    SingletonRegistry::DropAll();
}

void WorldTest::Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
}

void WorldTest::Seconds(double s, double dt) { engine::Engine::Run(s, dt); }

TempDataDir::TempDataDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("baseball-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    previous_ = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(path_);
}

TempDataDir::~TempDataDir() {
    // Settings changed here are written here now: left pending, the store would write them to
    // this folder at its next use, after it is gone, and leave it behind.
    engine::SettingsStore::Save();
    engine::Application::SetPersistentDataPath(previous_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
