#pragma once
#include <optional>
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "match/characters/PartsActiveUnit.h"

namespace Unit::Character {

// The equipment slots of a character model, as authored in its template:
//   {"type": "PartsActiveUnits", "unit_ActiveParts": [{"partsType": 201, "goParts": "Root_Dummy/.../Bat"}]}
class PartsActiveUnits : public engine::Component, public engine::Authored {
  public:
    std::vector<PartsActiveUnit> unit_ActiveParts;

    void Init() {}
    // Every slot shown exactly when the role's row lists its type (none without a row).
    void Apply(E_PLAYER_POSITION rolePos);
    void Apply(ContentsType type, int tID);
    // Every slot of that type shown or hidden; the others untouched.
    void Apply(PartsTypes type, bool active);
    // The first slot of the type, or null.
    PartsActiveUnit* Find(PartsTypes type);
    // Every slot of the type in order; nothing when there are no slots at all.
    std::optional<std::vector<PartsActiveUnit*>> Finds(PartsTypes type);

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Unit::Character
