#pragma once
#include "engine/Object.h"
#include "foundation/UIEffectSound.h"
#include "match/presentation/BGMSoundType.h"
#include "match/presentation/SoundList.h"
#include "match/presentation/UIBGMManager.h"
#include "match/presentation/UISoundManager.h"

namespace engine {
class GameObject;
}  // namespace engine

// The interface music and effect players of the whole run, with the stored volumes applied.
// The players are started by AppData::Initialize and stopped by AppData::Destroy; the singleton
// itself lives for the run.
class AppSound {
  public:
    // This thread's one instance (see Singleton).
    static AppSound& Inst();

    // Starts both players under root (the app root "[App]") and applies the stored volumes.
    static bool Initialize(engine::GameObject* root);
    static void Destroy();

    static void PlayUISound(UIEffectSound type, bool forcePlay, float fadeTime, float delayTime);
    // At the effect's own volume × volume, whatever the effect volume setting.
    static void PlayUISound(UIEffectSound type, float volume, bool forcePlay, float fadeTime,
                            float delayTime);
    static void StopUISound(UIEffectSound type, float fadeTime);
    static void PlayBGMSound(BGMSoundType eType, bool forcePlay, float fadeTime, float delayTime);
    static void StopBGMSound(BGMSoundType eType, float fadeTime);
    // Stops all music.
    static void StopBGMSound();
    // Unless Main_1 or Main_2 plays, stops all music and starts the next track in turn.
    static void PlayRandomBGM();

    // Music volume: 0 with Play_BGM off, else Volume_BGM × the BGM group's percent × 0.01. The
    // effects the same with Play_EFFECT, Volume_EFFECT and the Effect group. Playing sources take
    // the new volume at once.
    static void ApplyBGMVolume();
    static void ApplyUIVolume();
    static void ApplySound();
    static void ApplyBGMVolume(float volume);
    static void ApplyUIVolume(float volume);

    // The sound list's row of the group and key, or null.
    static const SoundData* GetSound(SoundGroupType groupType, int playType);

    UIBGMManager uiBGMMgr;
    UISoundManager uiSoundMgr;

  private:
    AppSound() = default;
};
