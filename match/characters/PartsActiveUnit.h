#pragma once
#include "engine/Object.h"
#include "tables/PartsTypes.h"

enum class E_PLAYER_POSITION;

namespace engine {
class GameObject;
}

namespace Unit::Character {

// One equipment slot of a character model: its part type and the object shown for it, which is
// also where costume items are bound.
struct PartsActiveUnit {
    PartsTypes partsType = PartsTypes::None;
    engine::Handle<engine::GameObject> goParts;

    void Init() {}
    // Shown exactly when the table row of the content (role) lists the slot's part type.
    void Apply(ContentsType type, int tID);
    bool IsActive(ContentsType type, int tID) const;
    void Apply(E_PLAYER_POSITION role);
    bool IsActive(E_PLAYER_POSITION role) const;
    void SetActive(bool active);
    // Only when the type is the slot's own.
    void SetActive(PartsTypes type, bool active);
};

}  // namespace Unit::Character
