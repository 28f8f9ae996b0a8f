#include "engine/ContentStamp.h"

#include <sys/stat.h>

#include <bit>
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
// see one cut, shifted or overwritten. Four words are summed side by side, two to a vector register
// (each lane sums every fourth word); the lanes are folded in order, so a word moved to another
// lane shows.
uint64_t FormChecksum(std::string_view bytes) {
    using Pair = uint64_t __attribute__((vector_size(2 * sizeof(uint64_t))));
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15u;
    Pair sumsLow{}, sumsHigh{}, sumsOfSumsLow{}, sumsOfSumsHigh{};
    size_t at = 0;
    for (; at + 2 * sizeof(Pair) <= bytes.size(); at += 2 * sizeof(Pair)) {
        Pair low, high;
        std::memcpy(&low, bytes.data() + at, sizeof low);
        std::memcpy(&high, bytes.data() + at + sizeof low, sizeof high);
        sumsLow += low;
        sumsHigh += high;
        sumsOfSumsLow += sumsLow;
        sumsOfSumsHigh += sumsHigh;
    }
    uint64_t sum = 0, sumOfSums = 0;
    for (uint64_t lane : {sumsLow[0], sumsLow[1], sumsHigh[0], sumsHigh[1]}) sum = sum * kMix + lane;
    for (uint64_t lane : {sumsOfSumsLow[0], sumsOfSumsLow[1], sumsOfSumsHigh[0], sumsOfSumsHigh[1]})
        sumOfSums = sumOfSums * kMix + lane;
    for (; at < bytes.size(); ++at) {
        sum += static_cast<uint8_t>(bytes[at]);
        sumOfSums += sum;
    }
    // The sum turned half a word: the lowest bits a change of one word moves in the two sides then
    // lie at places that never meet, so no such change is lost.
    return std::rotl(sum, 32) ^ (sumOfSums * kMix) ^ bytes.size();
}

}  // namespace engine
