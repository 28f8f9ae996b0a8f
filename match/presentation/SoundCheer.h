#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "foundation/TSoundManager.h"
#include "match/presentation/CheerSoundType.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

// The supporters' cheer player, on its own object "Cheer" under the match's sound root: the six
// fixed cheers of the sound list's Cheer group and the slot Max for a cheer song chosen by file.
// Cheer clips come from the cheer songs' pack "Sound/cheersong" and are loaded once each.
class SoundCheer {
  public:
    // Creates "Cheer" under parent, registers the cheers 1 to 6 whose clips load and the empty
    // slot Max (volume 1, not looping).
    bool Initialize(engine::GameObject* parent);
    // Destroys the player and its object, unloads every cached clip's data and empties the cache.
    void Destroy();

    // Breaks off every cheer (stops them and drops their fades), then plays the cheer from its
    // start.
    void Play(CheerSoundType type);
    // The same for the cheer song of that file in the slot Max; a file that is not a bare name or
    // whose clip does not load breaks off the cheers and plays nothing.
    void Play(std::string_view filepath);
    // Stops the cheers 1 to 6 and the slot Max with that fade.
    void Stop(float fadeTime);
    bool isPlayingSong() const { return manager.IsPlaying(CheerSoundType::Max); }

    // The clip of the file, from the cache or loaded and cached; null when it does not load.
    std::shared_ptr<engine::AudioClip> Clip(std::string_view filepath);

    TSoundManager<CheerSoundType> manager;
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> dicClip;
    engine::Handle<engine::GameObject> goCheerRoot;
};
