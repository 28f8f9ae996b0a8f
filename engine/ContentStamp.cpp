#include "engine/ContentStamp.h"

#include <sys/stat.h>

#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kTag = "BBSRC1\n";

template <typename T>
bool TakePlain(std::string_view& bytes, T& value) {
    if (bytes.size() < sizeof value) return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return true;
}

template <typename T>
void AppendPlain(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::optional<ContentStamp> ContentStamp::Of(const std::string& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return ContentStamp{file, static_cast<uint64_t>(info.st_size),
                        static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

std::string ContentStamp::Bytes() const {
    std::string bytes(kTag);
    AppendPlain(bytes, uint64_t{path.size()});
    bytes += path;
    AppendPlain(bytes, size);
    AppendPlain(bytes, modified);
    return bytes;
}

std::optional<ContentStamp> ContentStamp::Take(std::string_view& bytes) {
    std::string_view rest = bytes;
    if (rest.substr(0, kTag.size()) != kTag) return std::nullopt;
    rest.remove_prefix(kTag.size());
    ContentStamp stamp;
    uint64_t length = 0;
    if (!TakePlain(rest, length) || length > rest.size()) return std::nullopt;
    stamp.path = rest.substr(0, length);
    rest.remove_prefix(length);
    if (!TakePlain(rest, stamp.size) || !TakePlain(rest, stamp.modified)) return std::nullopt;
    bytes = rest;
    return stamp;
}

// Sums of eight bytes at a time, adds alone: the forms are read whole at every start-up, and these
// see one cut, shifted or overwritten.
uint64_t FormChecksum(std::string_view bytes) {
    uint64_t sum = 0, sumOfSums = 0;
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        sum += word;
        sumOfSums += sum;
    }
    for (; at < bytes.size(); ++at) {
        sum += static_cast<uint8_t>(bytes[at]);
        sumOfSums += sum;
    }
    return sum ^ (sumOfSums * 0x9E3779B97F4A7C15u) ^ bytes.size();
}

}  // namespace engine
