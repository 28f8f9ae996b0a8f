#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// MD5 digests as 32 lower-case hexadecimal digits without separators.
class Md5 {
  public:
    static std::string Hex(std::string_view bytes);
    // The digest of a file, read in small blocks so a large file never sits in memory whole;
    // nothing when the file cannot be read.
    static std::optional<std::string> FileHex(const std::filesystem::path& file);
};

}  // namespace engine
