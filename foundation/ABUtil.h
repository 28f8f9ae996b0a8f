#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The patch path's helpers: file digests, size texts and the keys that tie an asset path to its
// bundle ("Player/Model/P001/Body" lies in the bundle player_model_p001 as "Body") and to its
// place in the loaded-object cache.
class ABUtil {
  public:
    // MD5 of the bytes, 32 lower-case hexadecimal digits.
    static std::string FileHash(std::string_view bytes);
    // The same of a file, read block by block; nothing when it cannot be read.
    static std::optional<std::string> FileHashOf(const std::filesystem::path& file);
    // "1000bytes", "0.98KB", "1.43MB", "2.00GB"; larger counts as bytes again.
    static std::string GetPatchSize(std::int64_t bytes);
    // Every "/"-part of the path but the last, joined with "/", lower-cased, "/" as "_"; empty
    // for a path without "/".
    static std::string MakeBundleKey(std::string_view path);
    // The whole path lower-cased, "/" as "_".
    static std::string MakeRescKey(std::string_view path);
    // The last "/"-part of a path of at least two parts, else nothing.
    static std::optional<std::string> MakeAssetName(std::string_view path);
};
