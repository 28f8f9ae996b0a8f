#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/AppData.h"
#include "foundation/AppMaster.h"
#include "foundation/NumberText.h"
#include "foundation/SingletonRegistry.h"
#include "model/CardManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kUsage =
    "usage: baseball [options]\n"
    "\n"
    "Runs the game headless on its built-in content: brings up the app root, loads every\n"
    "table and manager, steps a few frames and exits. Exits with 1 and one line on stderr when\n"
    "the content it needs does not load.\n"
    "\n"
    "options:\n"
    "  --data-dir DIR     persistent data folder (settings, GameLog.txt)\n"
    "  --content-dir DIR  built-in content folder (default: the source tree's content/)\n"
    "  --frames N         frames to step after start-up (default 10)\n"
    "  --quiet            print only warnings and errors\n"
    "  --help             this text\n";

struct Options {
    int frames = 10;
    bool quiet = false;
};

bool ParseFrames(std::string_view text, int& out) {
    std::optional<int> v = NumberText::ParseInt(text);
    if (!v || *v < 0 || *v > 1'000'000) return false;
    out = *v;
    return true;
}

// Returns the exit code to stop with, or -1 to run.
int ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--data-dir" && value(v)) {
            engine::Application::SetPersistentDataPath(std::string(v));
        } else if (arg == "--content-dir" && value(v)) {
            engine::Resources::SetContentRoot(std::string(v));
        } else if (arg == "--frames" && value(v) && ParseFrames(v, options.frames)) {
        } else {
            std::fprintf(stderr, "baseball: bad option %.*s\n\n%s", static_cast<int>(arg.size()), arg.data(),
                         kUsage);
            return 2;
        }
    }
    return -1;
}

void Stop() {
    AppData::Destroy();
    engine::Engine::Quit();
    SingletonRegistry::DropAll();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int code = ParseArgs(argc, argv, options); code >= 0) return code;
    if (options.quiet) engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Application::SetPlatform(engine::RuntimePlatform::Headless);

    const std::filesystem::path& content = engine::Resources::contentRoot();
    std::error_code ec;
    if (!std::filesystem::is_directory(content / "TBL", ec)) {
        std::fprintf(stderr,
                     "baseball: %s holds no game content (no TBL folder of tables); nothing was started\n",
                     content.string().c_str());
        return 1;
    }

    AppMaster::appMgr();
    AppMaster::Initialize();
    AppData::Initialize();
    if (const std::vector<std::string>& failed = TableManager::Inst().lstFailed(); !failed.empty()) {
        std::fprintf(
            stderr,
            "baseball: %zu of %zu tables did not load from %s (the first: %s); see the errors above\n",
            failed.size(), TableManager::Inst().lstTable().size(), content.string().c_str(),
            failed.front().c_str());
        Stop();
        return 1;
    }

    // The account's cards, one per player of the built-in content.
    engine::Log::Output("baseball: {0} cards built", CardManager::Inst().BuildAll());

    for (int i = 0; i < options.frames; ++i) engine::Engine::Step(1.0 / 60.0);
    engine::Log::Output("baseball: app root up, {0} frames stepped", options.frames);

    Stop();
    return 0;
}
