#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A content file as the build read it, written at the head of what the build makes from it. While
// the file keeps its path, size and modification time it is the one the build read, as surely as
// the build's own check that what it made is current, so it need not be read again to be compared.
struct ContentStamp {
    std::string path;
    uint64_t size = 0;
    int64_t modified = 0;  // nanoseconds

    // The stamp of the file as it is now; nothing when it is no readable regular file.
    static std::optional<ContentStamp> Of(const std::string& file);
    std::string Bytes() const;
    // The stamp at the head of the bytes, taken off them; nothing when they start with none.
    static std::optional<ContentStamp> Take(std::string_view& bytes);
    bool operator==(const ContentStamp&) const = default;
};

// The check a form the build makes from a content file keeps of its bytes, to decline a damaged one.
uint64_t FormChecksum(std::string_view bytes);

}  // namespace engine
