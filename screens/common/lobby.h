#pragma once
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// The lobby backdrop's list of switchable parts, addressed by place; place 4 is the part shown
// only at the higher drawing qualities.
// {"type": "lobby", "goObjects": [{"object": "Sky"}, {}, ...]} ({} an empty place).
class lobby : public engine::Component, public engine::Authored {
  public:
    // The object at that place, or null past the list or for an empty entry.
    engine::GameObject* GetObject(int idx) const;
    // Its own active flag; false where GetObject is null.
    bool GetObjectActive(int idx) const;
    // Its name; empty where GetObject is null.
    std::string GetObjectName(int idx) const;
    // Toggles its active flag.
    void ActiveObject(int idx);

    void Fields(engine::FieldVisitor& v) override;

    std::vector<engine::Handle<engine::GameObject>> goObjects;
};
