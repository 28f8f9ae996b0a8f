#pragma once
#include <cstdint>
#include <deque>
#include <vector>

namespace engine::window {

// The mixer played aloud through SDL's audio device. Without a device (none on the machine, or
// none that opens) it says so once and feeds nothing: the sources keep their time and state as
// they do headless.
class AudioOut {
  public:
    AudioOut();
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    bool open() const { return device_ != 0; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    // Queues the mix of the frame just run, `seconds` long. The queue is kept to a few frames, so
    // the sound stays with the picture: what would overfill it is dropped.
    void Feed(double seconds);
    // The mix of `seconds` of sound into `out`, the frames Feed would queue (the part of a frame
    // left over is carried to the next call).
    void MixInto(double seconds, std::vector<float>& out);

  private:
    // The device's thread takes what is queued, silence where there is none.
    static void Pull(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    int rate_ = 48000;
    int channels_ = 2;
    double owed_ = 0.0;
    std::vector<float> buffer_;
    // Samples waiting for the device, under the device's lock.
    std::deque<float> queued_;
};

}  // namespace engine::window
