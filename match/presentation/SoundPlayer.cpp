/*
 * Sets up the effect player on its own child object and takes both down again, player first.
 */
#include "match/presentation/SoundPlayer.h"

#include "engine/GameObject.h"
#include "match/presentation/SoundRegistration.h"

bool SoundPlayer::Initialize(engine::GameObject* parent) {
    goEffectRoot.Reset();
    TSoundManager::Initialize(SoundRegistration::ChildRoot(goEffectRoot, parent, "Effect"));
    for (const auto& entry : EnumNames<EffectSoundType>::entries)
        if (entry.first != EffectSoundType::Max)
            SoundRegistration::AddFromList(*this, SoundGroupType::Effect, entry.first);
    return true;
}

void SoundPlayer::Destroy() {
    // Qualified because this class's Destroy hides the base's; a plain call would recurse.
    TSoundManager::Destroy();
    SoundRegistration::DestroyRoot(goEffectRoot);
}
