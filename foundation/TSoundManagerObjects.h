/*
 * Builds the scene side of a sound manager: Initialize settles the root and its SoundFading, Add
 * gives a key an object with a source and hangs it under that root, and Attach and Detach move it
 * elsewhere and back. Initialize has to come first, since Add does nothing until the sounds map
 * exists. The key volume is only stored here and reaches the source when it is played or the
 * manager volume changes.
 */
#pragma once
#include <memory>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/EnumName.h"
#include "foundation/TSoundManager.h"

// The manager's members that make and move its scene objects, apart from TSoundManager.h so that
// the managers' many users need not see the whole object model; included by the sources that
// start, fill or attach a manager.

template <typename ESound>
bool TSoundManager<ESound>::Initialize(engine::GameObject* root) {
    static_assert(NamedEnum<ESound>, "a sound's object is named after its key");
    // Starts with an empty map, dropping entries from an earlier Initialize, and makes isValid
    // true.
    sounds.emplace();
    goRoot = root ? root : engine::GameObject::Create("Sound(s)");
    engine::GameObject* rootObject = goRoot.get();
    SoundFading* found = rootObject->GetComponent<SoundFading>();
    fading = found ? found : rootObject->AddComponent<SoundFading>();
    volume = 1.0f;
    active = true;
    return true;
}

template <typename ESound>
void TSoundManager<ESound>::Add(ESound eSound, std::shared_ptr<engine::AudioClip> clip, float keyVolume,
                                bool IsLoop) {
    if (!isValid()) return;
    engine::GameObject* object = nullptr;
    engine::AudioSource* audio = nullptr;
    // Object and source are checked separately, so a registered key gets a new one only for what
    // no longer exists.
    if (SoundInfo* present = Find(eSound)) {
        object = present->sound.get();
        audio = present->audio.get();
    }
    if (!object) object = engine::GameObject::Create(EnumToString(eSound));
    if (!audio) audio = object->AddComponent<engine::AudioSource>();
    // Without a clip a reused source keeps its clip and loop flag, and IsLoop is not applied.
    if (clip) {
        audio->SetClip(std::move(clip));
        audio->SetLoop(IsLoop);
    }
    // Also brings a key that was attached elsewhere back under the root.
    Attach(object, goRoot.get());
    (*sounds)[eSound] = SoundInfo{object, audio, keyVolume};
}

template <typename ESound>
void TSoundManager<ESound>::Attach(engine::GameObject* sound, engine::GameObject* attach) {
    if (!sound || !attach) return;
    engine::Transform* t = sound->transform();
    t->SetParent(attach->transform(), false);
    // Set after the parent, because local values are relative to it.
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    if (sound->layer() != attach->layer()) sound->SetLayer(attach->layer());
}

template <typename ESound>
void TSoundManager<ESound>::Attach(ESound eSound, engine::GameObject* attach) {
    if (SoundInfo* info = Find(eSound)) Attach(info->sound.get(), attach);
}

template <typename ESound>
void TSoundManager<ESound>::Detach(ESound eSound, bool attachRoot) {
    SoundInfo* info = Find(eSound);
    engine::GameObject* object = info ? info->sound.get() : nullptr;
    if (!object) return;
    // Going back under the root resets the local pose and layer through Attach; freeing the object
    // does no such reset.
    if (attachRoot)
        Attach(object, goRoot.get());
    else
        object->transform()->SetParent(nullptr, true);
}
