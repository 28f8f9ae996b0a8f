#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sample data of a clip: interleaved 16-bit frames.
struct PcmData {
    int frequency = 0;  // frames per second
    int channels = 0;
    std::vector<int16_t> samples;  // frames × channels values

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// What a wave file holds, without its samples.
struct WavFormat {
    int frequency = 0;
    int channels = 0;
    int frames = 0;
};

// The RIFF wave format, 16-bit PCM only: what the built-in clips are stored as.
class Wav {
  public:
    // The samples of a wave file, or nothing with the reason in `error` when the bytes are no
    // well-formed 16-bit PCM wave (truncated, another encoding, no data chunk).
    static std::optional<PcmData> Read(std::string_view bytes, std::string& error);
    // The format of the same files Read accepts, refused for the same reasons, without copying the
    // samples.
    static std::optional<WavFormat> ReadFormat(std::string_view bytes, std::string& error);
    // The same from the first bytes of a file of fileSize bytes. Nothing with `error` empty when the
    // chunks before the data reach past the head: the whole file is needed to tell.
    static std::optional<WavFormat> ReadFormat(std::string_view head, std::uint64_t fileSize,
                                               std::string& error);
    static std::string Write(const PcmData& pcm);
};

}  // namespace engine
