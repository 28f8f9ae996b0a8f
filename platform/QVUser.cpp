#include "platform/QVUser.h"

#include <nlohmann/json.hpp>

namespace {

// A value's text form as the plug-in's own readers give it: booleans are "True" and "False".
std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    if (it->is_boolean()) return it->get<bool>() ? "True" : "False";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// The consent flags are the texts "1" and "true"; any other value, a JSON boolean too, is no.
bool Flag(const nlohmann::json& j, const char* key) {
    const std::string text = Text(j, key);
    return text == "1" || text == "true";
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
    // Linked is any text at all: the plug-in sends the key only for a linked account.
    u.isLinked = !Text(j, "isLinked").empty();
    u.isAgreedPush = Flag(j, "isAgreedPush");
    u.isAgreedNightPush = Flag(j, "isAgreedNightPush");
    u.stream = std::string(json);
    return u;
}
