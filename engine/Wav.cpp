/*
 * Reads and writes 16-bit PCM wave files held in memory. Both ways of reading go through Locate,
 * which walks the chunks to the data and checks the format on the way; Read then copies the
 * samples out, while ReadFormat only works out the counts. Locate takes the first bytes and the
 * full size separately, so a whole file is simply the case where the two agree.
 */
#include "engine/Wav.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

uint32_t U32(std::string_view b, std::size_t at) {
    // Through unsigned char first: a byte from 0x80 up would otherwise be sign-extended and
    // overwrite the higher ones. The bytes 44 AC 00 00 give 0xAC44, which is 44100.
    auto byte = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}
uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                         << 8);
}

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff));
}
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// The frame size (two bytes a channel) is a 16-bit field of the header, the byte rate a 32-bit one.
constexpr int kMaxChannels = UINT16_MAX / 2;

struct Format {
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    int encoding = 0;
};

// Success is read from `error`, so it must come in empty; Locate clears it. A rate too large for
// int has turned negative by now and fails the second test, which also keeps negative values out
// of the unsigned product in the third.
bool CheckFormat(const Format& f, std::string& error) {
    if (f.encoding != 1 || f.bits != 16)
        error = "only 16-bit PCM is supported";
    else if (f.channels < 1 || f.frequency < 1)
        error = "no channels or no sample rate";
    else if (f.channels > kMaxChannels || std::uint64_t{2} * f.channels * f.frequency > UINT32_MAX)
        error = "more channels or a higher sample rate than a wave header can state";
    return error.empty();
}

}  // namespace

namespace {

struct Layout {
    Format format;
    std::size_t dataAt = 0;
    std::size_t dataSize = 0;
};

// The chunks of a file of `total` bytes of which `head` holds the first. Nothing, with `error`
// empty, when a chunk header or the format lies past the head: the head is too short to tell.
std::optional<Layout> Locate(std::string_view head, std::uint64_t total, std::string& error) {
    error.clear();
    // Asked before the tags are compared, or a short head of a good file would be refused as no
    // wave.
    if (total >= 12 && head.size() < 12) return std::nullopt;
    if (total < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") {
        error = "not a RIFF wave file";
        return std::nullopt;
    }
    std::optional<Format> format;
    // The size in the RIFF header is not consulted; `total` bounds the walk.
    for (std::uint64_t at = 12; at + 8 <= total;) {
        if (at + 8 > head.size()) return std::nullopt;
        std::string_view id = head.substr(at, 4);
        uint32_t size = U32(head, at + 4);
        std::uint64_t body = at + 8;
        // Subtracting can't wrap, since the loop condition keeps body within total.
        if (size > total - body) break;
        if (id == "fmt " && size >= 16) {
            // The fields read lie in the first 16 bytes, so a longer format chunk is accepted and
            // its rest skipped.
            if (body + 16 > head.size()) return std::nullopt;
            format = Format{U16(head, body + 2), static_cast<int>(U32(head, body + 4)), U16(head, body + 14),
                            U16(head, body)};
            if (!CheckFormat(*format, error)) return std::nullopt;
        } else if (id == "data") {
            if (!format) break;
            // Only the chunk's header has to be in the head, not its samples. An odd last byte is
            // dropped: a size of 7 counts as 6.
            return Layout{*format, static_cast<std::size_t>(body), size / 2 * 2};
        }
        // Chunks start at even distances, so an odd size is followed by a pad byte: a body at 20
        // of size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    error = format ? "no complete data chunk" : "no complete format chunk before the data";
    return std::nullopt;
}

WavFormat FormatOf(const Layout& layout) {
    const int channels = layout.format.channels;
    // CheckFormat has ruled out zero channels. Half of a 32-bit size fits an int, and an
    // incomplete last frame isn't counted: 10 bytes in stereo are 5 samples, 2 frames.
    return WavFormat{layout.format.frequency, channels, static_cast<int>(layout.dataSize / 2) / channels};
}

}  // namespace

std::optional<PcmData> Wav::Read(std::string_view bytes, std::string& error) {
    std::optional<Layout> layout = Locate(bytes, bytes.size(), error);
    if (!layout) return std::nullopt;
    PcmData pcm{layout->format.frequency, layout->format.channels,
                std::vector<int16_t>(layout->dataSize / 2)};
    // Locate has checked the data against the full size, so the copy stays inside `bytes`. It
    // takes samples as they lie, which relies on a little-endian machine.
    if (!pcm.samples.empty())
        std::memcpy(pcm.samples.data(), bytes.data() + layout->dataAt, layout->dataSize);
    return pcm;
}

std::optional<WavFormat> Wav::ReadFormat(std::string_view bytes, std::string& error) {
    return ReadFormat(bytes, bytes.size(), error);
}

std::optional<WavFormat> Wav::ReadFormat(std::string_view head, std::uint64_t fileSize, std::string& error) {
    std::optional<Layout> layout = Locate(head, fileSize, error);
    if (!layout) return std::nullopt;
    return FormatOf(*layout);
}

// The caller keeps channels and rate within CheckFormat's limits and the data within a 32-bit
// size.
std::string Wav::Write(const PcmData& pcm) {
    const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    std::string out = "RIFF";
    // The size leaves out the 8 bytes up to its own end: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. 100 samples give 236 in a file of 244 bytes.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(pcm.channels));
    Put32(out, static_cast<uint32_t>(pcm.frequency));
    Put32(out, static_cast<uint32_t>(std::uint64_t{2} * static_cast<uint32_t>(pcm.channels) *
                                     static_cast<uint32_t>(pcm.frequency)));
    Put16(out, static_cast<uint16_t>(static_cast<uint32_t>(pcm.channels) * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    out.append(reinterpret_cast<const char*>(pcm.samples.data()), dataBytes);
    return out;
}

}  // namespace engine
