#pragma once
#include <string>

namespace Zelt::Platform {

// The platform SDK's build settings, read on first use from the built-in resource
// "QVSDK_Settings" (JSON, keys named as the fields); a blank record when none loads.
class QVSDKSettings {
  public:
    static const QVSDKSettings& Instance();
    // Reads the resource again (tests change it).
    static void Reload();

    std::string gameKey;
    std::string googleGameID;
    std::string googleClientID;
    std::string googleURLTypes;
    std::string facebookID;
    std::string facebookDisplayName;
    std::string serviceMode;
    bool landscapeMode = true;
    bool isGooglePlayBuild = true;
};

}  // namespace Zelt::Platform
