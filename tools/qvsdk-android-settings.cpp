// qvsdk-android-settings: writes the platform SDK's identifiers of the build settings
// ("QVSDK_Settings" of the content) into the Android project files of an asset folder, before an
// Android build: `qvsdk-android-settings ASSET_DIR [--content DIR]`.
#include <cstdio>
#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "engine/Resources.h"
#include "platform/QVSDKAndroidSettings.h"

int main(int argc, char** argv) {
    std::filesystem::path assets;
    std::filesystem::path content = BASEBALL_CONTENT_DIR;
    bool usage = false;
    for (int i = 1; i < argc && !usage; ++i) {
        const std::string arg = argv[i];
        if (arg == "--content" && i + 1 < argc)
            content = argv[++i];
        else if (assets.empty() && !arg.starts_with("--"))
            assets = arg;
        else
            usage = true;
    }
    if (usage || assets.empty()) {
        std::fprintf(stderr, "usage: qvsdk-android-settings ASSET_DIR [--content DIR]\n");
        return 2;
    }
    engine::Resources::SetContentRoot(content);
    if (!Zelt::Platform::QVSDKAndroidSettings::UpdateAndroidSettings(assets)) {
        std::fprintf(stderr, "qvsdk-android-settings: %s was not fully updated (see the log above)\n",
                     assets.string().c_str());
        return 1;
    }
    return 0;
}
