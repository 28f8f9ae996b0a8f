#include "platform/QVUser.h"

#include <nlohmann/json.hpp>

namespace {

std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// The plug-in writes its flags as JSON booleans on some builds and as "1"/"true" on others.
bool Flag(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    const std::string text = Text(j, key);
    return text == "1" || text == "true" || text == "True";
}

}  // namespace

std::optional<QVUser> QVUser::FromJson(std::string_view json) {
    if (json.empty()) return std::nullopt;
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    QVUser u;
    const std::pair<const char*, std::string*> texts[] = {
        {"id", &u.uid},
        {"platformUID", &u.platformUID},
        {"provider", &u.provider},
        {"gameID", &u.gameID},
        {"email", &u.email},
        {"name", &u.name},
        {"pictureURL", &u.pictureURL},
        {"gender", &u.gender},
        {"market", &u.market},
        {"accessTokenPlatform", &u.accessToken},
        {"refreshTokenPlatform", &u.refreshToken},
        {"locale", &u.locale},
        {"pushToken", &u.pushToken},
        {"gameToken", &u.gameToken},
        {"facebookID", &u.facebookID},
        {"googlePlusID", &u.googlePlusID},
        {"googlePlayID", &u.googlePlayID},
        {"facebookEmail", &u.facebookEmail},
        {"googlePlusEmail", &u.googlePlusEmail},
        {"googlePlayEmail", &u.googlePlayEmail},
        {"appleID", &u.appleID},
        {"blockReason", &u.blockReason},
        {"blockStartDate", &u.blockStartDate},
        {"blockEndDate", &u.blockEndDate},
    };
    for (const auto& [key, field] : texts) *field = Text(j, key);
    u.isLinked = Flag(j, "isLinked");
    u.isAgreedPush = Flag(j, "isAgreedPush");
    u.isAgreedNightPush = Flag(j, "isAgreedNightPush");
    u.stream = std::string(json);
    return u;
}
