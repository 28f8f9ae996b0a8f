#pragma once
#include <string_view>

#include "engine/Object.h"
#include "match/presentation/CheerSoundType.h"
#include "match/presentation/EffectSoundType.h"
#include "match/presentation/SoundCheer.h"
#include "match/presentation/SoundPlayer.h"

namespace engine {
class GameObject;
}

// The sounds of one match: its effect player and its cheer player under the scene object
// "[SOUND]", at the volumes of the user's settings and the sound group table. Made only for a
// match built with presentation; a volume setting of 0 keeps its sounds from even starting.
class GameSound {
  public:
    // Finds or creates "[SOUND]", starts both players under it and applies both volumes.
    void Initialize();
    // Drops both players and "[SOUND]".
    void Destroy();

    // From its start, unless the effect volume setting is 0.
    void PlaySound(EffectSoundType type);
    void StopSound(EffectSoundType type, float fadeTime);
    // Unless the cheer-song volume setting is 0: breaks off every cheer, then plays this one.
    void PlayCheer(CheerSoundType type);
    void PlayCheer(std::string_view filepath);
    void StopCheer(float fadeTime);
    bool isPlayingCheer() const { return sndCheer.isPlayingSong(); }
    bool IsPlaying(EffectSoundType type) const { return sndEffect.IsPlaying(type); }

    // The player's volume: Volume_EFFECT × the Effect group's percent × 0.01 with Play_EFFECT on,
    // else 0; the cheers the same with the CHEERSONG settings and the Cheer group.
    void SetEffectVolume();
    void SetCheerVolume();
    void Pause();
    // Resumes both players and applies both volumes again.
    void UnPause();

    SoundPlayer sndEffect;
    SoundCheer sndCheer;
    engine::Handle<engine::GameObject> goRoot;
};
