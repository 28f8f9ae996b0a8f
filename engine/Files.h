#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes. Writes go to a temporary file beside the target, are flushed to
// disk and then renamed over it, and the folder is synced after the rename, so a crash, a power cut
// or a full disk leaves either the previous file or the new one intact.
class Files {
  public:
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    static bool Append(const std::filesystem::path& path, std::string_view text);
};

}  // namespace engine
