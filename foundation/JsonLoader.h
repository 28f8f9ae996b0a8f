#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>

// JSON text to record. T is read with its nlohmann from_json. Text that parses to null throws
// std::runtime_error("[ JSON LOADER ] jsonClass is Null!"); the reader's own errors
// (nlohmann::json::exception) reach the caller unchanged.
class JsonLoader {
  public:
    template <typename T>
    static T Load(std::string_view json) {
        nlohmann::json parsed = nlohmann::json::parse(json);
        if (parsed.is_null()) throw std::runtime_error("[ JSON LOADER ] jsonClass is Null!");
        return parsed.get<T>();
    }
    // Load, with none in place of any error: text that is not JSON, null, or a value of the wrong
    // kind.
    template <typename T>
    static std::optional<T> TryLoad(std::string_view json) {
        try {
            return Load<T>(json);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};
