/*
 * Registers the lobby tracks and plays them in a fixed cycle; eCurPlayType holds the place in it
 * between calls.
 */
#include "match/presentation/UIBGMManager.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "match/presentation/SoundRegistration.h"

bool UIBGMManager::Initialize(engine::GameObject* parent) {
    TSoundManager::Initialize(SoundRegistration::ChildRoot(goUIBGMRoot, parent, "UIBGM"));
    for (BGMSoundType track : {BGMSoundType::Main_1, BGMSoundType::Main_2, BGMSoundType::Main_3})
        SoundRegistration::AddFromList(*this, SoundGroupType::BGM, track);
    eCurPlayType = static_cast<BGMSoundType>(engine::Random::Range(1, 3));
    return true;
}

void UIBGMManager::PlayRandom() {
    BGMSoundType next = eCurPlayType;
    // Three steps visit the other two tracks and come back to the current one, so a sole
    // registered track follows itself. From Main_3 the value 4 wraps to 1.
    for (int step = 0; step < 3; ++step) {
        int value = static_cast<int>(next) + 1;
        next = static_cast<BGMSoundType>(value > static_cast<int>(BGMSoundType::Main_3) ? 1 : value);
        if (sounds && sounds->contains(next)) break;
    }
    if (next != eCurPlayType && IsPlaying(eCurPlayType)) Stop(eCurPlayType, 0.5f);
    eCurPlayType = next;
    // A track that is already playing is not restarted.
    if (!IsPlaying(eCurPlayType)) Play(eCurPlayType, false, 0.5f, 0.0f);
}

void UIBGMManager::Destroy() {
    TSoundManager::Destroy();
    SoundRegistration::DestroyRoot(goUIBGMRoot);
}
