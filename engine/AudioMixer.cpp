#include "engine/AudioMixer.h"

#include "engine/World.h"

namespace engine {
namespace {

struct Starts {
    bool on = false;
    std::vector<AudioMixer::Start> starts;
};

Starts& TheRecord() { return World::Current().Get<Starts>(); }

}  // namespace

void AudioMixer::SetRecording(bool on) { TheRecord().on = on; }

bool AudioMixer::recording() { return TheRecord().on; }

const std::vector<AudioMixer::Start>& AudioMixer::starts() { return TheRecord().starts; }

void AudioMixer::Clear() { TheRecord().starts.clear(); }

void AudioMixer::Record(Start start) {
    if (Starts& record = TheRecord(); record.on) record.starts.push_back(std::move(start));
}

}  // namespace engine
