/*
 * Keeps a clip's format for its whole life and its samples only while they are loaded. FromWav
 * reads just the format and leaves the clip unloaded; LoadAudioData later fetches the asset by the
 * clip's name and decodes it, so that name must be one Resources knows.
 */
#include "engine/AudioClip.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

// The format is read from `pcm` before the body moves it away. The constructor called first sets
// Unloaded, which the body then replaces.
AudioClip::AudioClip(std::string name, PcmData pcm)
    : AudioClip(std::move(name), WavFormat{pcm.frequency, pcm.channels, pcm.frames()}) {
    pcm_ = std::move(pcm);
    loadState_ = AudioDataLoadState::Loaded;
}

// The length is in seconds: 44100 frames at 22050 Hz give 2. A frequency of zero gives 0 and
// avoids the division.
AudioClip::AudioClip(std::string name, WavFormat format)
    : name_(std::move(name)),
      frequency_(format.frequency),
      channels_(format.channels),
      frames_(format.frames),
      length_(format.frequency > 0 ? static_cast<float>(format.frames) / static_cast<float>(format.frequency)
                                   : 0.0f),
      loadState_(AudioDataLoadState::Unloaded) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes) {
    return FromWav(std::move(name), bytes, bytes.size());
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view head,
                                              std::uint64_t fileSize) {
    std::string error;
    std::optional<WavFormat> format = Wav::ReadFormat(head, fileSize, error);
    if (!format) {
        // No format and no error means that `head` ended too soon, which needs a message of its
        // own.
        if (error.empty()) error = "the chunks before its samples reach past the bytes read";
        Log::Error("[Audio] clip \"{0}\" cannot be read: {1}", name, error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), *format);
}

bool AudioClip::LoadAudioData() {
    if (loadState_ == AudioDataLoadState::Loaded) return true;
    std::optional<std::string> bytes = Resources::LoadText(name_);
    // This text stands when the asset is not found, as Wav::Read is then not called.
    std::string error = "the asset is gone";
    std::optional<PcmData> pcm = bytes ? Wav::Read(*bytes, error) : std::nullopt;
    if (!pcm) {
        Log::Error("[Audio] clip \"{0}\" cannot be loaded again: {1}", name_, error);
        // Failed is not final: only Loaded returns early, so the next call tries again.
        loadState_ = AudioDataLoadState::Failed;
        return false;
    }
    pcm_ = std::move(*pcm);
    loadState_ = AudioDataLoadState::Loaded;
    return true;
}

bool AudioClip::UnloadAudioData() {
    pcm_.samples = {};
    loadState_ = AudioDataLoadState::Unloaded;
    return true;
}

}  // namespace engine
