/*
 * Registers the interface effects on their own child object and tears the player down before that
 * object.
 */
#include "match/presentation/UISoundManager.h"

#include "engine/GameObject.h"
#include "match/presentation/SoundRegistration.h"

bool UISoundManager::Initialize(engine::GameObject* parent) {
    TSoundManager::Initialize(SoundRegistration::ChildRoot(goUISoundRoot, parent, "UISound"));
    // Names outside the range GameStart to Failure are passed over without a list lookup.
    for (const auto& entry : EnumNames<UIEffectSound>::entries)
        if (entry.first >= UIEffectSound::GameStart && entry.first <= UIEffectSound::Failure)
            SoundRegistration::AddFromList(*this, SoundGroupType::Effect, entry.first);
    return true;
}

void UISoundManager::Destroy() {
    TSoundManager::Destroy();
    SoundRegistration::DestroyRoot(goUISoundRoot);
}
