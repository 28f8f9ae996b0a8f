#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

// The common configuration of a run: it names every other record and switches maintenance, the
// updates and patch mode. Fields are the JSON keys; a missing key keeps the initial value.
struct CommonData {
    enum class Service { SERVICE = 0, FORCEUPDATE = 1, RECOMMENDUPDATE = 2 };

    std::string svrJsonName;
    std::string whitelistJsonName;
    std::string marketJsonName;
    std::string maintanceJsonName;
    bool maintance = false;
    // Kept as read: a value the game does not know is the caller's to refuse.
    int service = 0;
    std::string platform;
    bool patchMode = false;
};

// Throws nlohmann::json::exception for a value of the wrong kind or a text that is not an object.
void from_json(const nlohmann::json& json, CommonData& data);
