#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The platform user ids let in during maintenance.
struct WhiteListData {
    std::optional<std::vector<std::string>> whiteList;

    // The list holds the key exactly (case-sensitive).
    bool isOK(std::string_view key) const;
    void Add(std::string key);
};

void from_json(const nlohmann::json& json, WhiteListData& data);
