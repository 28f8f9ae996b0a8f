/*
 * Converts a bundle record to and from JSON under the same five keys, so a written record reads
 * back equal.
 */
#include "startup/PatchData.h"

#include <nlohmann/json.hpp>

#include "startup/ConfigJson.h"

void from_json(const nlohmann::json& json, PatchData& data) {
    ConfigJson::RequireObject(json);
    ConfigJson::Read(json, "dir", data.dir);
    ConfigJson::Read(json, "bundleName", data.bundleName);
    ConfigJson::Read(json, "hash1", data.hash1);
    ConfigJson::Read(json, "hash2", data.hash2);
    ConfigJson::Read(json, "bytes", data.bytes);
    // Sizes from 0 to exactly 1 GiB pass; one byte more throws. PatchJson::Parse catches this and
    // refuses the whole manifest.
    if (data.bytes < 0) throw nlohmann::json::out_of_range::create(406, "a bundle size below 0", &json);
    if (data.bytes > PatchData::kMaxBytes)
        throw nlohmann::json::out_of_range::create(406, "a bundle size above 1 GiB", &json);
}

void to_json(nlohmann::json& json, const PatchData& data) {
    json = {{"dir", data.dir},
            {"bundleName", data.bundleName},
            {"hash1", data.hash1},
            {"hash2", data.hash2},
            {"bytes", data.bytes}};
}
