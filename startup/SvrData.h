#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

// The lobby server's address record.
struct SvrData {
    std::string address;  // host name or IP address
    std::uint16_t port = 0;
    // The certificate authority (a PEM file) the server's certificate must chain to; empty keeps
    // the one the client has.
    std::string certificate;
};

void from_json(const nlohmann::json& json, SvrData& data);
