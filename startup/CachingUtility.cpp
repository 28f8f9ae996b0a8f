/*
 * Maps bundle names and version hashes to folders below the persistent data path and answers
 * questions about them from the disk alone. No index is kept in memory, so each call sees the
 * folders as they are at that moment.
 */
#include "startup/CachingUtility.h"

#include <charconv>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "foundation/ABUtil.h"

namespace fs = std::filesystem;

fs::path CachingUtility::cachingPath() { return engine::Application::persistentDataPath(); }

bool CachingUtility::ReadyCache() {
    std::error_code ec;
    // The result is ignored because create_directories also returns false when the folder already
    // exists; the check below decides.
    fs::create_directories(cachingPath(), ec);
    return fs::is_directory(cachingPath(), ec);
}

std::vector<CachingProperty> CachingUtility::GetCachingFolder() {
    std::vector<CachingProperty> versions;
    std::error_code ec;
    // A missing cache folder sets `ec` and gives an end iterator, so the result is empty.
    for (const auto& bundle : fs::directory_iterator(cachingPath(), ec)) {
        if (!bundle.is_directory(ec)) continue;
        for (const auto& version : fs::directory_iterator(bundle.path(), ec)) {
            if (!version.is_directory(ec)) continue;
            const std::string name = bundle.path().filename().string();
            // `path` is the bundle's folder, not the version's: ui/ab12 gives name "ui", a path
            // ending in /ui and hash "ab12".
            versions.push_back(
                {"-1", name, (cachingPath() / name).generic_string(), version.path().filename().string()});
        }
    }
    return versions;
}

fs::path CachingUtility::DataFile(std::string_view name, std::string_view hash) {
    // Joins the names unchecked; IsCached tests them first, and other callers with downloaded
    // names must do the same.
    return cachingPath() / std::string(name) / std::string(hash) / "__data";
}

bool CachingUtility::IsCached(std::string_view name, std::string_view hash) {
    // Names and hashes come from a downloaded list: only plain names make a path.
    if (!engine::Resources::IsBareName(name) || !engine::Resources::IsBareName(hash)) return false;
    std::error_code ec;
    return fs::is_regular_file(DataFile(name, hash), ec);
}

std::int64_t CachingUtility::GetDownLoadDataSize(const std::vector<AssetBundlePatchData>* list) {
    std::int64_t total = 0;
    if (!list) return total;
    for (const AssetBundlePatchData& entry : *list) {
        std::int64_t bytes = 0;
        // Parsing stops at the first non-digit, and a failed parse or an overflow leaves 0:
        // "2048", "x" and "12k" add up to 2060.
        std::from_chars(entry.bytes.data(), entry.bytes.data() + entry.bytes.size(), bytes);
        total += bytes;
    }
    return total;
}

std::string CachingUtility::GetDataSize(std::int64_t bytes) { return ABUtil::GetPatchSize(bytes); }

bool CachingUtility::Verify(std::string_view bundleName, std::string_view fileSize, std::string_view hash) {
    if (!engine::Resources::IsBareName(bundleName)) return false;
    std::error_code ec;
    const fs::path folder = cachingPath() / std::string(bundleName);
    if (!fs::is_directory(folder, ec)) return false;
    for (const auto& version : fs::directory_iterator(folder, ec)) {
        if (!version.is_directory(ec) || version.path().string().find(hash) == std::string::npos) continue;
        // Sizes are compared as text, so "0100" does not match a file of 100 bytes.
        for (const auto& file : fs::directory_iterator(version.path(), ec))
            if (file.path().string().find("__data") != std::string::npos)
                return fileSize == std::to_string(file.file_size(ec));
        // Later matching folders are not tried, even when this one held no data file.
        break;
    }
    return fileSize == "0";
}
