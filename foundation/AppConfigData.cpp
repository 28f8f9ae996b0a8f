/*
 * Fills the record field by field from JSON, leaving a field alone when its key is absent. A throw
 * midway keeps the fields already read.
 */
#include "foundation/AppConfigData.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "foundation/ParseEnum.h"

namespace {

template <NamedEnum E>
void ReadEnum(const nlohmann::json& json, const char* key, E& value) {
    auto it = json.find(key);
    if (it == json.end()) return;
    // The number 1 becomes "1", so numbers and strings share one parse; other kinds, such as a
    // boolean, throw in get.
    std::string text =
        it->is_number_integer() ? std::to_string(it->get<long long>()) : it->get<std::string>();
    std::optional<E> parsed = ParseEnum<E>(text);
    if (!parsed)
        throw nlohmann::json::other_error::create(501, fmt::format("unknown {0}: {1}", key, it->dump()),
                                                  &json);
    value = *parsed;
}

template <typename T>
void ReadValue(const nlohmann::json& json, const char* key, T& value) {
    // A key present with null is not a missing key: get throws for it.
    if (auto it = json.find(key); it != json.end()) value = it->get<T>();
}

}  // namespace

void from_json(const nlohmann::json& json, AppConfigData& data) {
    ReadValue(json, "gameVersion", data.gameVersion);
    ReadValue(json, "aosVersion", data.aosVersion);
    ReadValue(json, "iosVersion", data.iosVersion);
    ReadValue(json, "oneVersion", data.oneVersion);
    ReadEnum(json, "patchMode", data.patchMode);
    ReadEnum(json, "bundleMode", data.bundleMode);
    ReadValue(json, "useBundleLoadLog", data.useBundleLoadLog);
    ReadValue(json, "useErrorLogPopup", data.useErrorLogPopup);
}
