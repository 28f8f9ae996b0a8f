/*
 * Answers questions about the device and the build straight from the engine. It keeps no state, so
 * every call asks the engine again.
 */
#include "platform/EnvironmentKit.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/SystemInfo.h"

namespace service {

int EnvironmentKit::LanguageCode() { return static_cast<int>(engine::Application::systemLanguage()); }

std::string EnvironmentKit::DeviceName() { return engine::SystemInfo::deviceModel(); }

std::string EnvironmentKit::VersionName() { return engine::Application::version(); }

std::string EnvironmentKit::VersionNameShort() {
    std::string version = VersionName();
    // Only the dots go, from a local copy: "1.10.0" becomes "1100", and any letters or dashes
    // stay.
    std::erase(version, '.');
    return version;
}

Market EnvironmentKit::MarketCode() {
    return engine::Application::platform() == engine::RuntimePlatform::Android ? Market::Android
                                                                               : Market::Other;
}

}  // namespace service
