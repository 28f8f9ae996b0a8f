/*
 * Moves the volume of audio sources towards a target a little each frame. FadeIn and FadeOut turn
 * a positive speed into a signed slope and hand it to Begin, which lists the fade and switches
 * updating on. Update steps the listed fades, erases the ended ones and switches itself off when
 * none is left.
 */
#include "foundation/SoundFading.h"

#include <algorithm>

#include "engine/Time.h"

bool SoundFading::FadeIn(engine::AudioSource* audio, float volume, float speed) {
    if (!audio || !audio->isPlaying() || audio->volume() == volume) return false;
    if (speed <= 0.0f) {
        audio->SetVolume(volume);
        return false;
    }
    // The sign of the slope decides how Step tests for the end, so a target on the wrong side is
    // refused here.
    if (volume < audio->volume()) return false;
    return Begin(audio, volume, speed);
}

bool SoundFading::FadeOut(engine::AudioSource* audio, float volume, float speed) {
    if (!audio || !audio->isPlaying() || audio->volume() == volume) return false;
    if (speed <= 0.0f) {
        audio->SetVolume(volume);
        return false;
    }
    if (volume > audio->volume()) return false;
    return Begin(audio, volume, -speed);
}

bool SoundFading::Begin(engine::AudioSource* audio, float volume, float slope) {
    // Keeps one entry per source; two would both move its volume in the same frame.
    Remove(audio);
    fadeInfos.push_back({audio, volume, slope});
    SetUpdating(true);
    return true;
}

bool SoundFading::Remove(engine::AudioSource* audio) {
    auto it =
        std::find_if(fadeInfos.begin(), fadeInfos.end(), [&](const FadeInfo& f) { return f.audio == audio; });
    if (it == fadeInfos.end()) return false;
    fadeInfos.erase(it);
    return true;
}

bool SoundFading::IsExists(engine::AudioSource* audio) const {
    return std::any_of(fadeInfos.begin(), fadeInfos.end(),
                       [&](const FadeInfo& f) { return f.audio == audio; });
}

void SoundFading::Update() {
    const float frameTime = engine::Time::deltaTime();
    std::erase_if(fadeInfos, [frameTime](FadeInfo& fade) { return Step(fade, frameTime); });
    if (fadeInfos.empty()) SetUpdating(false);
}

bool SoundFading::Step(FadeInfo& fade, float frameTime) {
    engine::AudioSource* audio = fade.audio.get();
    // The source is gone, so true has Update erase the entry.
    if (!audio) return true;
    // The source's own volume is clamped to 0, so the fall below 0 is judged on the raw value.
    const float next = audio->volume() + fade.slope * frameTime;
    // Strict comparison: a fade landing exactly on its target ends one frame later. From 0.1 at
    // slope -0.5, a frame of 0.25 s gives -0.025, below a target of 0, so the volume becomes 0 and
    // the source stops.
    const bool ended = fade.slope < 0.0f ? next < fade.value : next > fade.value;
    audio->SetVolume(ended ? fade.value : next);
    if (ended && fade.slope < 0.0f && next < 0.0f) audio->Stop();
    return ended;
}
