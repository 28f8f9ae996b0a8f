/*
 * Keeps for each world a log of source starts, filled only while recording is on, and the playing
 * sources and finished clips to mix, gathered only while the mix is heard. Mix adds the matching
 * stretch of each loaded clip into the caller's buffer and limits the sum at the end. The heard
 * flag is a single atomic for the whole process, while the record is fetched from the current
 * world on each call.
 */
#include "engine/AudioMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

// A clip that played to its end since the last mix.
struct Tail {
    std::shared_ptr<AudioClip> clip;
    float volume = 0.0f;
    double seconds = 0.0;
};

struct Starts {
    bool on = false;
    std::vector<AudioMixer::Start> starts;
    // Sources that started and may still play; the stopped and destroyed are dropped as they are met.
    std::vector<Handle<AudioSource>> playing;
    std::vector<Tail> tails;
};

Starts& TheRecord() { return World::Current().Get<Starts>(); }

std::atomic<bool> g_heard{false};

// One clip's share of the mix: its window of clip time ending `seconds` into it.
void MixClip(const AudioClip& clip, float volume, bool loop, double seconds, std::span<float> out, int rate,
             int channels) {
    const PcmData& pcm = clip.data();
    const int frames = pcm.frames();
    // An empty clip has nothing to read, and a frame count of zero would also break the wrap of a
    // looping position below.
    if (frames == 0 || pcm.frequency <= 0) return;
    const std::size_t outFrames = out.size() / static_cast<std::size_t>(channels);
    // The window runs back from the present position. At 0.5 seconds into a 48000 Hz clip, mixed
    // at 48000 into 800 frames, end is 24000 and the step 1, so the frames read are 23200 to
    // 23999.
    const double end = seconds * pcm.frequency;
    const double step = static_cast<double>(pcm.frequency) / rate;
    const float gain = volume / 32768.0f;
    for (std::size_t i = 0; i < outFrames; ++i) {
        double at = end - static_cast<double>(outFrames - i) * step;
        // The clock's ticks fall on whole frames where the rates divide; a rounding hair below
        // one would drop that frame.
        if (const double whole = std::round(at); std::abs(at - whole) < 1e-6) at = whole;
        // The window of a source that has just wrapped reaches back before frame 0. fmod keeps the
        // sign, so the clip's length is added: with 100 frames, -10 becomes 90.
        if (loop)
            at = std::fmod(at, frames) + (at < 0 ? frames : 0);
        else if (at < 0 || at >= frames)
            continue;
        // A looping position of -100 in 100 frames comes out of the wrap as exactly 100. The limit
        // makes first 99, blend 1 and second 0, so frame 0 is heard and no read passes the end.
        const int first = std::min(static_cast<int>(at), frames - 1);
        const int second = first + 1 < frames ? first + 1 : (loop ? 0 : first);
        const float blend = static_cast<float>(at - first);
        for (int ch = 0; ch < channels; ++ch) {
            // Output channels beyond the clip's own repeat its last one, which puts a mono clip on
            // every channel.
            const int from = std::min(ch, pcm.channels - 1);
            const float a = pcm.samples[static_cast<std::size_t>(first * pcm.channels + from)];
            const float b = pcm.samples[static_cast<std::size_t>(second * pcm.channels + from)];
            out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(ch)] +=
                (a + (b - a) * blend) * gain;
        }
    }
}

}  // namespace

void AudioMixer::SetRecording(bool on) { TheRecord().on = on; }

bool AudioMixer::recording() { return TheRecord().on; }

const std::vector<AudioMixer::Start>& AudioMixer::starts() { return TheRecord().starts; }

void AudioMixer::Clear() { TheRecord().starts.clear(); }

void AudioMixer::Record(Start start) {
    if (Starts& record = TheRecord(); record.on) record.starts.push_back(std::move(start));
}

void AudioMixer::SetHeard(bool heard) { g_heard = heard; }

bool AudioMixer::heard() { return g_heard; }

void AudioMixer::Playing(AudioSource& source) {
    if (!g_heard) return;
    std::vector<Handle<AudioSource>>& playing = TheRecord().playing;
    // A source restarted while still listed must not be added twice, or it would be mixed twice as
    // loud.
    if (std::find(playing.begin(), playing.end(), &source) == playing.end()) playing.emplace_back(&source);
}

// The tail holds the clip and a copy of the volume, so the last part can still be mixed after the
// source has stopped or changed its clip.
void AudioMixer::Ended(std::shared_ptr<AudioClip> clip, float volume, double seconds) {
    if (g_heard) TheRecord().tails.push_back({std::move(clip), volume, seconds});
}

void AudioMixer::Mix(std::span<float> out, int rate, int channels) {
    if (rate <= 0 || channels <= 0) return;
    Starts& record = TheRecord();
    // Paused sources keep their place because UnPause does not list them again; a stopped one is
    // listed anew by its next start.
    std::erase_if(record.playing, [](const Handle<AudioSource>& source) {
        return !source || (!source->isPlaying() && !source->isPaused());
    });
    for (const Handle<AudioSource>& source : record.playing)
        if (source->isPlaying() && source->clip() &&
            source->clip()->loadState() == AudioDataLoadState::Loaded)
            MixClip(*source->clip(), source->volume(), source->loop(),
                    Time::TicksToSeconds(source->timeTicks()), out, rate, channels);
    // A tail's position lies at or past the clip's end, and MixClip skips the frames beyond it.
    // For a one-second clip at 48000 Hz that ended at 1.01 seconds, an 800-frame window starts at
    // 47680 and only its first 320 frames sound.
    for (const Tail& tail : record.tails)
        if (tail.clip->loadState() == AudioDataLoadState::Loaded)
            MixClip(*tail.clip, tail.volume, false, tail.seconds, out, rate, channels);
    record.tails.clear();
    // Limiting waits until everything is added, so that loud sources can still cancel each other
    // out in the sum.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace engine
