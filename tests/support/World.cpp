#include "tests/support/World.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "engine/Application.h"

namespace testsupport {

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
    engine::Application::SetPersistentDataPath(previous_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
