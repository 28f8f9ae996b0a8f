/*
 * Shows, hides and finds the equipment slots of a character model. The table overloads fetch one
 * row and test every slot against it, while the part type overload leaves the choice to each slot.
 * The slots themselves come from authored data through Fields.
 */
#include "match/characters/PartsActiveUnits.h"

#include "engine/FieldVisitor.h"
#include "tables/InGameRolePartsActiveTBL.h"
#include "tables/PlayerContentsPartsActiveTBL.h"

namespace Unit::Character {

void PartsActiveUnits::Apply(E_PLAYER_POSITION rolePos) {
    // Looked up once for all slots; a null row hides them all.
    const InGameRolePartsActiveData* data = InGameRolePartsActiveTBL::GetData(rolePos);
    for (PartsActiveUnit& unit : unit_ActiveParts)
        unit.SetActive(data && data->IsActive(static_cast<int>(unit.partsType)));
}

void PartsActiveUnits::Apply(ContentsType type, int tID) {
    const PartsActiveData* data = PlayerContentsPartsActiveTBL::GetData(type, tID);
    for (PartsActiveUnit& unit : unit_ActiveParts)
        unit.SetActive(data && data->IsActive(static_cast<int>(unit.partsType)));
}

void PartsActiveUnits::Apply(PartsTypes type, bool active) {
    for (PartsActiveUnit& unit : unit_ActiveParts) unit.SetActive(type, active);
}

// The pointer goes into the vector's storage, so adding or removing slots can invalidate it.
PartsActiveUnit* PartsActiveUnits::Find(PartsTypes type) {
    for (PartsActiveUnit& unit : unit_ActiveParts)
        if (unit.partsType == type) return &unit;
    return nullptr;
}

std::optional<std::vector<PartsActiveUnit*>> PartsActiveUnits::Finds(PartsTypes type) {
    // No slots at all gives nullopt; slots without a match give an empty vector.
    if (unit_ActiveParts.empty()) return std::nullopt;
    std::vector<PartsActiveUnit*> found;
    for (PartsActiveUnit& unit : unit_ActiveParts)
        if (unit.partsType == type) found.push_back(&unit);
    return found;
}

void PartsActiveUnits::Fields(engine::FieldVisitor& v) {
    v.List("unit_ActiveParts", unit_ActiveParts, [](engine::FieldVisitor& item, PartsActiveUnit& unit) {
        int type = static_cast<int>(unit.partsType);
        item.Field("partsType", type);
        // The visitor works on an int, so a value it changed must be copied back into the enum.
        unit.partsType = static_cast<PartsTypes>(type);
        item.Ref("goParts", unit.goParts);
    });
}

}  // namespace Unit::Character
