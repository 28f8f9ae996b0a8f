#pragma once
#include <filesystem>
#include <string_view>

namespace Zelt::Platform {

// Writes the SDK's identifiers from the build settings (QVSDKSettings) into the Android project's
// files under the project's asset folder; run in the development environment before an Android
// build. Each file is written whole with two-space indentation and "\r\n" line breaks, and is left
// as it was when it cannot be read as XML. The API key is written, never logged.
class QVSDKAndroidSettings {
  public:
    static constexpr std::string_view AndroidManifestFile = "Plugins/Android/AndroidManifest.xml";
    static constexpr std::string_view GoogleServicesXmlFile =
        "Plugins/Android/Firebase/res/values/google-services.xml";
    static constexpr std::string_view GoogleServicesJsonFile = "Plugins/Android/google-services.json";
    static constexpr std::string_view GoogleGameIDMetaDataName = "com.google.android.gms.games.APP_ID";
    static constexpr std::string_view GoogleAppGameIDMetaDataName = "com.google.android.gms.appstate.APP_ID";
    static constexpr std::string_view FacebookIDMetaDataName = "com.facebook.sdk.ApplicationId";
    static constexpr std::string_view BuildTypeMetaDataName = "BUILD_TYPE";
    // The build-type entry's value: marks a build made by the engine for the plug-in.
    static constexpr std::string_view BuildTypeValue = "engine";

    // Both files of the asset folder; the manifest's folder is made when missing. True when both
    // were written.
    static bool UpdateAndroidSettings(const std::filesystem::path& assetFolder);
    // The application's meta-data entries: the Google game ids and the Facebook id when the
    // settings have them, the build type always; each replaces the entry of its name. False (with
    // "Error parsing " and the path in the error log) when the file has no manifest's application.
    static bool UpdateManifest(const std::filesystem::path& fullPath);
    // The Google services strings of the resource file at `fullPath`, from the settings' Google
    // game id and the JSON file `jsonPath`; nothing changes when the JSON is empty or broken or
    // the file has no resources element.
    static bool UpdateGoogleServices(const std::filesystem::path& fullPath,
                                     const std::filesystem::path& jsonPath);
};

}  // namespace Zelt::Platform
