/*
 * Fills the record key by key after checking that the JSON is an object; a value of the wrong kind
 * throws midway, leaving the fields read before it already changed.
 */
#include "startup/CommonData.h"

#include <nlohmann/json.hpp>

#include "startup/ConfigJson.h"

void from_json(const nlohmann::json& json, CommonData& data) {
    ConfigJson::RequireObject(json);
    ConfigJson::Read(json, "svrJsonName", data.svrJsonName);
    ConfigJson::Read(json, "whitelistJsonName", data.whitelistJsonName);
    ConfigJson::Read(json, "marketJsonName", data.marketJsonName);
    ConfigJson::Read(json, "maintanceJsonName", data.maintanceJsonName);
    ConfigJson::Read(json, "maintance", data.maintance);
    ConfigJson::Read(json, "service", data.service);
    ConfigJson::Read(json, "platform", data.platform);
    ConfigJson::Read(json, "patchMode", data.patchMode);
}
