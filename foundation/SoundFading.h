#pragma once
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"

// Volume fades of a sound player's sources, one per source, moved every frame by their slope ×
// the frame time. A fade ends when it passes its target, at the target; a fall that passes below 0
// also stops its source.
class SoundFading : public engine::Component {
  public:
    struct FadeInfo {
        engine::Handle<engine::AudioSource> audio;
        float value;  // target volume
        float slope;  // volume per second; positive rises, negative falls
    };

    // Starts a rise to volume at speed per second, replacing the source's running fade. Refused
    // (false) for a missing or stopped source, a source already at exactly that volume, or
    // a target below its volume; with speed 0 or less the volume is set at once (false).
    bool FadeIn(engine::AudioSource* audio, float volume, float speed);
    // The same for a fall; refused for a target above the source's volume.
    bool FadeOut(engine::AudioSource* audio, float volume, float speed);
    // Drops the source's fade; false when it had none.
    bool Remove(engine::AudioSource* audio);
    bool IsExists(engine::AudioSource* audio) const;
    void Clear() {
        fadeInfos.clear();
        SetUpdating(false);
    }

    std::vector<FadeInfo> fadeInfos;

  protected:
    // Only a sound player with a running fade is on the frame's walk: most of the time none runs.
    // A fade begun during a walk moves from the next frame on.
    void Awake() override { SetUpdating(!fadeInfos.empty()); }
    void Update() override;

  private:
    bool Begin(engine::AudioSource* audio, float volume, float slope);
    // Moves one fade; true when it has ended.
    static bool Step(FadeInfo& fade, float frameTime);
};
