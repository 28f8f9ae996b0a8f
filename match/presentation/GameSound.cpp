/*
 * Owns the effect and cheer players from Initialize to Destroy and works out their volumes from
 * the settings and the group table. Playing is gated on the volume setting alone, while the on/off
 * switch acts through the volume, so a sound started with the switch off runs at volume 0.
 */
#include "match/presentation/GameSound.h"

#include "engine/GameObject.h"
#include "foundation/GameSetting.h"
#include "match/presentation/SoundGroupTBL.h"

namespace {

float GroupVolume(bool on, float setting, SoundGroupType group) {
    // The table holds a percentage: a setting of 0.8 with a group value of 50 gives 0.4.
    return on ? setting * static_cast<float>(SoundGroupTBL::GetData(group)) * 0.01f : 0.0f;
}

}  // namespace

void GameSound::Initialize() {
    engine::GameObject* root = engine::GameObject::Find("[SOUND]");
    if (!root) root = engine::GameObject::Create("[SOUND]");
    goRoot = root;
    sndEffect.Initialize(root);
    sndCheer.Initialize(root);
    // Must follow the players' Initialize, because both setters return at once while their player
    // is not valid.
    SetEffectVolume();
    SetCheerVolume();
}

void GameSound::Destroy() {
    sndEffect.Destroy();
    sndCheer.Destroy();
    // The players go first, as they were set up under this object; the handle may already be
    // empty.
    if (engine::GameObject* root = goRoot.get()) engine::GameObject::Destroy(root);
    goRoot.Reset();
}

void GameSound::PlaySound(EffectSoundType type) {
    if (sndEffect.isValid() && GameSetting::fVolume_EFFECT() != 0.0f) sndEffect.Play(type, true, 0.0f, 0.0f);
}

void GameSound::StopSound(EffectSoundType type, float fadeTime) { sndEffect.Stop(type, fadeTime); }

void GameSound::PlayCheer(CheerSoundType type) {
    if (sndCheer.manager.isValid() && GameSetting::fVolume_CHEERSONG() != 0.0f) sndCheer.Play(type);
}

void GameSound::PlayCheer(std::string_view filepath) {
    if (sndCheer.manager.isValid() && GameSetting::fVolume_CHEERSONG() != 0.0f) sndCheer.Play(filepath);
}

void GameSound::StopCheer(float fadeTime) { sndCheer.Stop(fadeTime); }

void GameSound::SetEffectVolume() {
    if (!sndEffect.isValid()) return;
    sndEffect.SetVolume(
        GroupVolume(GameSetting::IsEFFECT(), GameSetting::fVolume_EFFECT(), SoundGroupType::Effect));
}

void GameSound::SetCheerVolume() {
    if (!sndCheer.manager.isValid()) return;
    sndCheer.manager.SetVolume(
        GroupVolume(GameSetting::IsCHEERSONG(), GameSetting::fVolume_CHEERSONG(), SoundGroupType::Cheer));
}

void GameSound::Pause() {
    sndEffect.Pause();
    sndCheer.manager.Pause();
}

void GameSound::UnPause() {
    sndEffect.UnPause();
    sndCheer.manager.UnPause();
    // Applied again so that a setting changed during the pause takes effect.
    SetEffectVolume();
    SetCheerVolume();
}
