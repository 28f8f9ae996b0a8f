#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

// The lobby server's address record.
struct SvrData {
    std::string address;  // host name or IP address
    std::uint16_t port = 0;
};

void from_json(const nlohmann::json& json, SvrData& data);
