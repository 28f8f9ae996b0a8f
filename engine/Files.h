#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes. Writes go to a temporary file beside the target, are flushed to
// disk and then renamed over it, and the folder is synced after the rename, so a crash, a power cut
// or a full disk leaves either the previous file or the new one intact.
// A file's bytes, read-only: mapped, so that reading the head of a long file touches only its first
// pages, or read whole.
class MappedFile {
  public:
    // `readWhole`: the caller reads every byte, so they are read in one call into memory of the
    // process's own, which costs less than mapping them in and out again.
    static std::optional<MappedFile> Open(const std::filesystem::path& path, bool readWhole = false);
    static std::optional<MappedFile> Open(const char* path, bool readWhole = false);
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&&) = delete;
    ~MappedFile();

    std::string_view bytes() const { return {read_ ? read_.get() : static_cast<const char*>(data_), size_}; }

  private:
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
    MappedFile(std::unique_ptr<char[]> read, std::size_t size) : read_(std::move(read)), size_(size) {}
    void* data_ = nullptr;          // mapped
    std::unique_ptr<char[]> read_;  // or read
    std::size_t size_;
};

class Files {
  public:
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
    static std::optional<std::string> ReadAll(const char* path);
    // The file's bytes when `path` names a regular file, told in `isRegular` (nothing else under
    // the name is opened for long); nothing as well when that file cannot be read.
    static std::optional<std::string> ReadIfRegular(const char* path, bool& isRegular);
    // At most `most` bytes from the start of the file, and its whole size in `fileSize`, when `path`
    // names a regular file, told in `isRegular` as by ReadIfRegular.
    static std::optional<std::string> ReadHead(const char* path, std::size_t most, std::uint64_t& fileSize,
                                               bool& isRegular);
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    static bool Append(const std::filesystem::path& path, std::string_view text);
};

}  // namespace engine
