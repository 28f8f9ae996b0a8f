/*
 * Forwards sound requests to two players, one for music and one for interface effects, both held
 * by the single instance. The volume methods without arguments work out a value from the stored
 * settings and the sound group table, then pass it to the overloads that take a number. Initialize
 * must run the players' own Initialize before it sets their volumes.
 */
#include "ui/AppSound.h"

#include "foundation/GameSetting.h"
#include "foundation/Singleton.h"
#include "match/presentation/SoundGroupTBL.h"
#include "match/presentation/SoundListTBL.h"

namespace {

// The group's table value is a percentage: a setting of 0.5 with a group value of 80 gives 0.5 ×
// 80 × 0.01 = 0.4. A group switched off gives 0 without reading the table.
float GroupVolume(bool on, float setting, SoundGroupType group) {
    if (!on) return 0.0f;
    return setting * static_cast<float>(SoundGroupTBL::GetData(group)) * 0.01f;
}

}  // namespace

AppSound& AppSound::Inst() {
    // The constructor is private, so the lambda that creates the instance has to stand inside a
    // member function.
    return Singleton<AppSound>::Inst([] { return new AppSound(); });
}

bool AppSound::Initialize(engine::GameObject* root) {
    Inst().uiBGMMgr.Initialize(root);
    Inst().uiSoundMgr.Initialize(root);
    ApplyBGMVolume();
    ApplyUIVolume();
    return true;
}

void AppSound::Destroy() {
    Inst().uiSoundMgr.Destroy();
    Inst().uiBGMMgr.Destroy();
}

void AppSound::PlayUISound(UIEffectSound type, bool forcePlay, float fadeTime, float delayTime) {
    Inst().uiSoundMgr.Play(type, forcePlay, fadeTime, delayTime);
}

void AppSound::PlayUISound(UIEffectSound type, float volume, bool forcePlay, float fadeTime,
                           float delayTime) {
    Inst().uiSoundMgr.Play(type, volume, forcePlay, fadeTime, delayTime);
}

void AppSound::StopUISound(UIEffectSound type, float fadeTime) { Inst().uiSoundMgr.Stop(type, fadeTime); }

void AppSound::PlayBGMSound(BGMSoundType eType, bool forcePlay, float fadeTime, float delayTime) {
    Inst().uiBGMMgr.Play(eType, forcePlay, fadeTime, delayTime);
}

void AppSound::StopBGMSound(BGMSoundType eType, float fadeTime) { Inst().uiBGMMgr.Stop(eType, fadeTime); }

void AppSound::StopBGMSound() { Inst().uiBGMMgr.StopBGM(); }

void AppSound::PlayRandomBGM() {
    UIBGMManager& music = Inst().uiBGMMgr;
    // Either main track counts as already playing, so repeated calls do not restart the music. Any
    // other track is stopped before the next one starts.
    if (music.IsPlaying(BGMSoundType::Main_1) || music.IsPlaying(BGMSoundType::Main_2)) return;
    music.StopBGM();
    music.PlayRandom();
}

void AppSound::ApplyBGMVolume() {
    ApplyBGMVolume(GroupVolume(GameSetting::IsBGM(), GameSetting::fVolume_BGM(), SoundGroupType::BGM));
}

void AppSound::ApplyUIVolume() {
    ApplyUIVolume(
        GroupVolume(GameSetting::IsEFFECT(), GameSetting::fVolume_EFFECT(), SoundGroupType::Effect));
}

// The settings are read at the time of the call, so this has to run after a switch or volume
// changes for the players to follow it.
void AppSound::ApplySound() {
    ApplyBGMVolume();
    ApplyUIVolume();
}

// Sets the number as given, without the switch or the group percentage; the next ApplyBGMVolume()
// without an argument replaces it.
void AppSound::ApplyBGMVolume(float volume) { Inst().uiBGMMgr.SetVolume(volume); }

void AppSound::ApplyUIVolume(float volume) { Inst().uiSoundMgr.SetVolume(volume); }

const SoundData* AppSound::GetSound(SoundGroupType groupType, int playType) {
    return SoundListTBL::GetSound(groupType, playType);
}
