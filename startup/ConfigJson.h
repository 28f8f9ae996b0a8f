#pragma once
#include <nlohmann/json.hpp>

// The reading rules the configuration records share: a missing key keeps the field's initial
// value, a present one must be of the field's kind (else nlohmann::json::exception).
class ConfigJson {
  public:
    static void RequireObject(const nlohmann::json& json) {
        if (!json.is_object())
            throw nlohmann::json::type_error::create(302, "a configuration record is a JSON object", &json);
    }
    template <typename T>
    static void Read(const nlohmann::json& json, const char* key, T& field) {
        if (auto it = json.find(key); it != json.end()) field = it->get<T>();
    }
};
