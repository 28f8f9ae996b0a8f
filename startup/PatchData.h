#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

// One bundle of the patch manifest: its server folder, its file name (also its name on disk and
// its key in the bundle registry), the MD5 of the file (32 lower-case hexadecimal digits), a second
// hash and the file's size.
struct PatchData {
    // The largest bundle a manifest may list: a size beyond it is a manifest to refuse, not a
    // download to start.
    static constexpr std::int64_t kMaxBytes = std::int64_t{1} << 30;

    std::string dir;
    std::string bundleName;
    std::string hash1;
    std::string hash2;
    std::int64_t bytes = 0;

    bool isEqual(const PatchData& other) const { return hash1 == other.hash1 && hash2 == other.hash2; }
    bool operator==(const PatchData&) const = default;
};

void from_json(const nlohmann::json& json, PatchData& data);
void to_json(nlohmann::json& json, const PatchData& data);
