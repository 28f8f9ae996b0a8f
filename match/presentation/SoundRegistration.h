#pragma once
#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "foundation/TSoundManager.h"
#include "foundation/TSoundManagerObjects.h"
#include "match/presentation/SoundListTBL.h"

// What the interface sound players share: their child object under the parent, and registering a
// key from its sound list row.
class SoundRegistration {
  public:
    // The child of parent with that name, made when missing.
    static engine::GameObject* ChildRoot(engine::Handle<engine::GameObject>& root, engine::GameObject* parent,
                                         const char* name) {
        if (!root) {
            root = engine::GameObject::Create(name);
            if (parent) root->transform()->SetParent(parent->transform(), false);
        }
        return root.get();
    }

    // Adds the key with its row's clip "Sound/{file}", volume (percent ÷ 100) and loop flag; a
    // missing row or a clip that does not load is skipped.
    template <typename ESound>
    static void AddFromList(TSoundManager<ESound>& manager, SoundGroupType group, ESound key) {
        const SoundData* row = SoundListTBL::GetSound(group, static_cast<int>(key));
        if (!row) return;
        auto clip = engine::Resources::LoadAudioClip(fmt::format("Sound/{0}", row->filepath));
        if (clip)
            manager.Add(key, std::move(clip), static_cast<float>(row->adjustVolume) / 100.0f, row->loop);
    }

    // Detaches and destroys the child object.
    static void DestroyRoot(engine::Handle<engine::GameObject>& root) {
        if (engine::GameObject* object = root.get()) {
            object->transform()->SetParent(nullptr, true);
            engine::GameObject::Destroy(object);
        }
        root.Reset();
    }
};
