/*
 * Listed cheers are registered under their own keys at Initialize, while a song chosen by file is
 * put into the slot Max only when it is played. Both kinds get their clips through Clip, so they
 * share the cache dicClip, keyed by file path.
 */
#include "match/presentation/SoundCheer.h"

#include <fmt/format.h>

#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "foundation/TSoundManagerObjects.h"
#include "match/presentation/SoundListTBL.h"
#include "match/presentation/SoundRegistration.h"

bool SoundCheer::Initialize(engine::GameObject* parent) {
    // ChildRoot reuses a root that is still set, so the handle is emptied first to get a new
    // "Cheer" object.
    goCheerRoot.Reset();
    manager.Initialize(SoundRegistration::ChildRoot(goCheerRoot, parent, "Cheer"));
    for (const auto& entry : EnumNames<CheerSoundType>::entries) {
        if (entry.first == CheerSoundType::Max) continue;
        const SoundData* row = SoundListTBL::GetSound(SoundGroupType::Cheer, static_cast<int>(entry.first));
        if (!row) continue;
        if (std::shared_ptr<engine::AudioClip> clip = Clip(row->filepath))
            manager.Add(entry.first, std::move(clip), static_cast<float>(row->adjustVolume) / 100.0f,
                        row->loop);
    }
    manager.Add(CheerSoundType::Max, nullptr, 1.0f, false);
    return true;
}

void SoundCheer::Destroy() {
    // The player goes before the clips whose audio data is unloaded below.
    manager.Destroy();
    SoundRegistration::DestroyRoot(goCheerRoot);
    for (auto& [path, clip] : dicClip)
        if (clip) clip->UnloadAudioData();
    dicClip.clear();
}

std::shared_ptr<engine::AudioClip> SoundCheer::Clip(std::string_view filepath) {
    // The map's std::less<> lets a string_view be looked up without building a string.
    if (auto it = dicClip.find(filepath); it != dicClip.end()) return it->second;
    // The name comes from data: it names a clip of the pack, never a path out of it.
    if (!engine::Resources::IsBareName(filepath)) return nullptr;
    auto clip = engine::Resources::LoadAudioClip(fmt::format("Sound/cheersong/{0}", filepath));
    // Only loaded clips are cached, so a file that failed is tried again on the next call.
    if (clip) dicClip.emplace(std::string(filepath), clip);
    return clip;
}

void SoundCheer::Play(CheerSoundType type) {
    manager.Break();
    manager.Play(type, true, 0.0f, 0.0f);
}

void SoundCheer::Play(std::string_view filepath) {
    manager.Break();
    std::shared_ptr<engine::AudioClip> clip = Clip(filepath);
    if (!clip) return;
    manager.ApplyClip(CheerSoundType::Max, std::move(clip));
    manager.Play(CheerSoundType::Max, true, 0.0f, 0.0f);
}

void SoundCheer::Stop(float fadeTime) {
    for (const auto& entry : EnumNames<CheerSoundType>::entries) manager.Stop(entry.first, fadeTime);
}
