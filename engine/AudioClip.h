#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Wav.h"

namespace engine {

enum class AudioDataLoadState { Unloaded, Loaded, Failed };

// A sound asset: its name, format and length, and its sample data while loaded. Clips come from
// Resources::LoadAudioClip without their data, which is read from the clip's asset when the clip
// is played where it is heard; unloading the data keeps the clip's length.
class AudioClip {
  public:
    AudioClip(std::string name, PcmData pcm);
    AudioClip(std::string name, WavFormat format);

    // The clip of a wave asset's bytes, its data not loaded, or null after logging why the bytes
    // are no clip.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes);
    // The same from the first bytes of a wave file of fileSize bytes.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view head,
                                              std::uint64_t fileSize);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return frames_; }  // frames per channel
    float length() const { return length_; }

    AudioDataLoadState loadState() const { return loadState_; }
    const PcmData& data() const { return pcm_; }
    // Reads the samples from the clip's asset again when they were unloaded; true when loaded.
    bool LoadAudioData();
    bool UnloadAudioData();

  private:
    std::string name_;
    int frequency_;
    int channels_;
    int frames_;
    float length_;
    PcmData pcm_;
    AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
};

}  // namespace engine
