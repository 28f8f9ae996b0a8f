#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// Where downloaded content comes from.
enum class CDN { FTP = 0, HTTP = 1, total = 2 };
template <>
struct EnumNames<CDN> {
    static constexpr std::pair<CDN, std::string_view> entries[] = {
        {CDN::FTP, "FTP"}, {CDN::HTTP, "HTTP"}, {CDN::total, "total"}};
};

// Whether content packs are downloaded whole or as patches.
enum class BundleMode { full = 0, patch = 1, total = 2 };
template <>
struct EnumNames<BundleMode> {
    static constexpr std::pair<BundleMode, std::string_view> entries[] = {
        {BundleMode::full, "full"}, {BundleMode::patch, "patch"}, {BundleMode::total, "total"}};
};

// The local record "app_config". Field names are its JSON keys; a missing key keeps the default.
// Enumerations are written as their decimal value or their member name.
struct AppConfigData {
    std::string gameVersion;
    std::string aosVersion;
    std::string iosVersion;
    std::string oneVersion;
    CDN patchMode = CDN::HTTP;
    BundleMode bundleMode = BundleMode::full;
    bool useBundleLoadLog = false;
    bool useErrorLogPopup = false;
};

// Throws nlohmann::json::exception for a value of the wrong kind or an unknown enumeration member.
void from_json(const nlohmann::json& json, AppConfigData& data);
