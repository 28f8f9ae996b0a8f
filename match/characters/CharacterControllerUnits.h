#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Unit::Character {
class ETCActiveUnits;
class PartsActiveUnits;
}  // namespace Unit::Character

namespace Unit {

// The root component of a character model that leads to its slot units. Authored as
// {"type": "CharacterControllerUnits", "unit_PartsActives": "", "unit_ETCActives": "ETCActiveUnits"}.
class CharacterControllerUnits : public engine::Component, public engine::Authored {
  public:
    engine::Handle<Character::PartsActiveUnits> unit_PartsActives;
    engine::Handle<Character::ETCActiveUnits> unit_ETCActives;

    // Shows the shadow plane.
    void Init();

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Unit
