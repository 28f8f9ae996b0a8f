#pragma once
#include <map>
#include <memory>
#include <optional>

#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "foundation/SoundFading.h"

namespace engine {
class GameObject;
}

// A sound player: one audio source per key, each on its own scene object under one root, with a
// manager volume, fades, pause and an on/off switch. Invalid until Initialize and after Destroy;
// an invalid or inactive manager, an unregistered key and a source without a clip make every
// operation a silent no-op. Playing starts an existing source and never loads anything.
// Initialize, Add, Attach and Detach are defined in foundation/TSoundManagerObjects.h, which
// checks that ESound has a name table (EnumNames): the keys' objects are named after it.
template <typename ESound>
class TSoundManager {
  public:
    struct SoundInfo {
        engine::Handle<engine::GameObject> sound;
        engine::Handle<engine::AudioSource> audio;
        float volume = 1.0f;  // the key's own volume, 0 to 1
    };

    virtual ~TSoundManager() = default;

    // The sources hang under root, or under a new object "Sound(s)" when root is null; the root
    // gets a SoundFading when it has none. Volume 1, active.
    bool Initialize(engine::GameObject* root);

    // Stops every source at once, unloads the clips' data and forgets every key and the fades.
    // The scene objects stay.
    void Destroy() {
        goRoot.Reset();
        if (sounds) {
            StopAll(0.0f);
            for (auto& [key, info] : *sounds)
                if (engine::AudioSource* audio = info.audio.get(); audio && audio->clip())
                    audio->clip()->UnloadAudioData();
            sounds.reset();
        }
        if (SoundFading* fade = fading.get()) fade->Clear();
        fading.Reset();
    }

    // Registers the key's source: a new object named after the member (the present one for a key
    // already registered, whose entry is replaced) with a source that does not play on its own.
    void Add(ESound eSound, std::shared_ptr<engine::AudioClip> clip, float keyVolume, bool IsLoop);
    // Unregisters the key; its object stays.
    void Remove(ESound eSound) {
        if (sounds) sounds->erase(eSound);
    }

    // Makes sound a child of attach at its origin, unrotated and unscaled, on attach's layer.
    static void Attach(engine::GameObject* sound, engine::GameObject* attach);
    void Attach(ESound eSound, engine::GameObject* attach);
    // Back under the root, or free of any parent without attachRoot.
    void Detach(ESound eSound, bool attachRoot);

    void ApplyClip(ESound eSound, std::shared_ptr<engine::AudioClip> clip) {
        if (engine::AudioSource* audio = Source(eSound)) audio->SetClip(std::move(clip));
    }
    void ApplyLoop(ESound eSound, bool loop) {
        if (engine::AudioSource* audio = Source(eSound)) audio->SetLoop(loop);
    }

    bool IsPlaying(ESound eSound) const {
        if (!active) return false;
        engine::AudioSource* audio = Source(eSound);
        return audio && audio->isPlaying();
    }

    // Starts the key at manager volume × key volume, after delayTime when it is above 0; with
    // fadeTime above 0 it starts silent and rises to that volume over fadeTime seconds. A playing
    // key restarts only with forcePlay.
    void Play(ESound eSound, bool forcePlay, float fadeTime, float delayTime) {
        if (SoundInfo* info = Playable(eSound, forcePlay))
            Start(*info, volume * info->volume, fadeTime, delayTime);
    }
    // The same at key volume × playVolume; the manager volume is not used.
    void Play(ESound eSound, float playVolume, bool forcePlay, float fadeTime, float delayTime) {
        if (SoundInfo* info = Playable(eSound, forcePlay))
            Start(*info, info->volume * playVolume, fadeTime, delayTime);
    }

    // With fadeTime above 0 the volume falls at fadeTime per second (a rate, not a duration: 0.5
    // silences a full source in 2 s) and the source stops when it is silent; otherwise at once.
    void Stop(ESound eSound, float fadeTime) {
        if (!active) return;
        engine::AudioSource* audio = Source(eSound);
        if (!audio) return;
        // A source the fade refuses (already silent) is stopped at once, so it cannot play on unheard.
        SoundFading* fade = fading.get();
        if (fadeTime <= 0.0f || !fade || !fade->FadeOut(audio, 0.0f, fadeTime)) audio->Stop();
    }
    // Stops every source at once, whatever fadeTime says.
    void StopAll(float /*fadeTime*/) {
        if (active) ForEachSource([](engine::AudioSource& audio) { audio.Stop(); });
    }
    void Pause() {
        if (active) ForEachSource([](engine::AudioSource& audio) { audio.Pause(); });
    }
    void UnPause() {
        if (active) ForEachSource([](engine::AudioSource& audio) { audio.UnPause(); });
    }
    // Drops every fade, then stops every source at once.
    void Break() {
        if (!active) return;
        if (SoundFading* fade = fading.get()) fade->Clear();
        ForEachSource([](engine::AudioSource& audio) { audio.Stop(); });
    }
    // A new manager volume reaches the playing sources at once (running fades keep their target);
    // works whether or not the manager is active.
    void SetVolume(float value) {
        if (value == volume) return;
        volume = value;
        if (!sounds) return;
        for (auto& [key, info] : *sounds)
            if (engine::AudioSource* audio = info.audio.get(); audio && audio->isPlaying())
                audio->SetVolume(info.volume * volume);
    }
    // Break, then switch: an inactive manager ignores play, stop, pause and break.
    void SetActive(bool value) {
        Break();
        active = value;
    }

    bool isValid() const { return sounds.has_value(); }
    bool isActive() const { return active && isValid(); }

    std::optional<std::map<ESound, SoundInfo>> sounds;
    engine::Handle<SoundFading> fading;
    engine::Handle<engine::GameObject> goRoot;
    float volume = 1.0f;
    bool active = false;

  private:
    SoundInfo* Find(ESound eSound) {
        if (!sounds) return nullptr;
        auto it = sounds->find(eSound);
        return it == sounds->end() ? nullptr : &it->second;
    }
    engine::AudioSource* Source(ESound eSound) const {
        if (!sounds) return nullptr;
        auto it = sounds->find(eSound);
        return it == sounds->end() ? nullptr : it->second.audio.get();
    }
    SoundInfo* Playable(ESound eSound, bool forcePlay) {
        if (!active) return nullptr;
        SoundInfo* info = Find(eSound);
        engine::AudioSource* audio = info ? info->audio.get() : nullptr;
        if (!audio || (audio->isPlaying() && !forcePlay) || !audio->clip()) return nullptr;
        return info;
    }
    void Start(SoundInfo& info, float target, float fadeTime, float delayTime) {
        engine::AudioSource* audio = info.audio.get();
        audio->SetVolume(fadeTime > 0.0f ? 0.0f : target);
        if (delayTime > 0.0f)
            audio->PlayDelayed(delayTime);
        else
            audio->Play();
        if (SoundFading* fade = fading.get(); fade && fadeTime > 0.0f)
            fade->FadeIn(audio, target, target / fadeTime);
    }
    template <typename F>
    void ForEachSource(F f) {
        if (!sounds) return;
        for (auto& [key, info] : *sounds)
            if (engine::AudioSource* audio = info.audio.get()) f(*audio);
    }
};
