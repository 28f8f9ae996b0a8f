/*
 * Mixes sound once per Feed and passes it to SDL's audio thread through a queue of interleaved
 * float samples. Feed appends under the device lock, which SDL also holds while it runs Pull to
 * drain the queue. When no device opened, device_ stays 0, and Feed and the destructor do nothing.
 */
#include "engine/window/AudioOut.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/AudioMixer.h"
#include "engine/Log.h"

namespace engine::window {
namespace {

// More than this much sound waiting in the device means the frames fell behind.
constexpr double kMostQueuedSeconds = 0.15;

}  // namespace

AudioOut::AudioOut() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("[Audio] no audio device, the game stays silent: {}", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels_);
    want.samples = 1024;
    // A callback of our own rather than SDL's queue: SDL runs its queue on a thread with a small
    // stack, too small for this program's thread-local blocks.
    want.callback = &AudioOut::Pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert for the hardware, so rate_ and channels_ hold for what
    // Pull delivers.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning("[Audio] the audio device does not open, the game stays silent: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; Pull is not called for sound until this.
    SDL_PauseAudioDevice(device_, 0);
    AudioMixer::SetHeard(true);
}

AudioOut::~AudioOut() {
    if (device_ == 0) return;
    AudioMixer::SetHeard(false);
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOut::MixInto(double seconds, std::vector<float>& out) {
    // The fraction of a frame is carried over: 0.01251 s at 48000 Hz is 600.48 frames, so two
    // calls give 600 and the third 601.
    owed_ += std::max(seconds, 0.0) * rate_;
    const double frames = std::floor(owed_);
    owed_ -= frames;
    out.assign(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels_), 0.0f);
    AudioMixer::Mix(out, rate_, channels_);
}

void AudioOut::Feed(double seconds) {
    if (device_ == 0) return;
    // Mixed before the lock is taken, so the audio thread does not wait for the mixer.
    MixInto(seconds, buffer_);
    SDL_LockAudioDevice(device_);
    const double queued = static_cast<double>(queued_.size()) / (static_cast<double>(channels_) * rate_);
    // The limit is 14400 samples at 48000 Hz stereo. It is tested before the append, so one mix
    // may go past it; beyond it the whole mix is dropped.
    if (queued <= kMostQueuedSeconds) queued_.insert(queued_.end(), buffer_.begin(), buffer_.end());
    SDL_UnlockAudioDevice(device_);
}

void AudioOut::Pull(void* self, std::uint8_t* stream, int bytes) {
    std::deque<float>& queued = static_cast<AudioOut*>(self)->queued_;
    auto* out = reinterpret_cast<float*>(stream);
    const std::size_t wanted = static_cast<std::size_t>(bytes) / sizeof(float);
    const std::size_t taken = std::min(wanted, queued.size());
    std::copy_n(queued.begin(), taken, out);
    queued.erase(queued.begin(), queued.begin() + static_cast<std::ptrdiff_t>(taken));
    // SDL wants the whole buffer written, so a short queue is made up with silence.
    std::fill(out + taken, out + wanted, 0.0f);
}

}  // namespace engine::window
