#include "platform/QVSDKSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Resources.h"

namespace Zelt::Platform {

namespace {

std::optional<QVSDKSettings>& cached() {
    static std::optional<QVSDKSettings> settings;
    return settings;
}

QVSDKSettings Load() {
    QVSDKSettings s;
    std::optional<std::string> text = engine::Resources::LoadText("QVSDK_Settings");
    if (!text) return s;
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return s;
    auto str = [&](const char* key, std::string& field) {
        if (auto it = j.find(key); it != j.end() && it->is_string()) field = it->get<std::string>();
    };
    auto flag = [&](const char* key, bool& field) {
        if (auto it = j.find(key); it != j.end() && it->is_boolean()) field = it->get<bool>();
    };
    str("gameKey", s.gameKey);
    str("googleGameID", s.googleGameID);
    str("googleClientID", s.googleClientID);
    str("googleURLTypes", s.googleURLTypes);
    str("facebookID", s.facebookID);
    str("facebookDisplayName", s.facebookDisplayName);
    str("serviceMode", s.serviceMode);
    flag("landscapeMode", s.landscapeMode);
    flag("isGooglePlayBuild", s.isGooglePlayBuild);
    return s;
}

}  // namespace

const QVSDKSettings& QVSDKSettings::Instance() {
    if (!cached()) cached() = Load();
    return *cached();
}

void QVSDKSettings::Reload() { cached() = Load(); }

}  // namespace Zelt::Platform
