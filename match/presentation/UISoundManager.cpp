#include "match/presentation/UISoundManager.h"

#include "engine/GameObject.h"
#include "match/presentation/SoundRegistration.h"

bool UISoundManager::Initialize(engine::GameObject* parent) {
    TSoundManager::Initialize(SoundRegistration::ChildRoot(goUISoundRoot, parent, "UISound"));
    for (const auto& entry : EnumNames<UIEffectSound>::entries)
        if (entry.value >= UIEffectSound::GameStart && entry.value <= UIEffectSound::Failure)
            SoundRegistration::AddFromList(*this, SoundGroupType::Effect, entry.value);
    return true;
}

void UISoundManager::Destroy() {
    TSoundManager::Destroy();
    SoundRegistration::DestroyRoot(goUISoundRoot);
}
