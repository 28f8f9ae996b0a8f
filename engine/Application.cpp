#include "engine/Application.h"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path DefaultDataPath() {
    if (const char* dir = std::getenv("BASEBALL_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "baseball";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "baseball";
    return std::filesystem::temp_directory_path() / "baseball";
}

std::filesystem::path& DataPath() {
    static std::filesystem::path path = DefaultDataPath();
    return path;
}

RuntimePlatform g_platform = RuntimePlatform::Editor;
bool g_development = BASEBALL_DEVELOPMENT;

}  // namespace

const std::filesystem::path& Application::persistentDataPath() { return DataPath(); }
void Application::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }
RuntimePlatform Application::platform() { return g_platform; }
void Application::SetPlatform(RuntimePlatform platform) { g_platform = platform; }
bool Application::isDevelopmentBuild() { return g_development; }
void Application::SetDevelopmentBuild(bool development) { g_development = development; }

}  // namespace engine
