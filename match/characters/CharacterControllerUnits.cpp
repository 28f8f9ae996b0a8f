/*
 * Hands a character's initialisation on to its dressing anchors, skipped while that handle is
 * empty, and binds both unit handles to their authored names.
 */
#include "match/characters/CharacterControllerUnits.h"

#include "engine/FieldVisitor.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/PartsActiveUnits.h"

namespace Unit {

void CharacterControllerUnits::Init() {
    if (unit_ETCActives) unit_ETCActives->Init();
}

void CharacterControllerUnits::Fields(engine::FieldVisitor& v) {
    v.Ref("unit_PartsActives", unit_PartsActives);
    v.Ref("unit_ETCActives", unit_ETCActives);
}

}  // namespace Unit
