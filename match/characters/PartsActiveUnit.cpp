/*
 * Decides whether one equipment slot is shown by looking its part type up in a table row, chosen
 * by content and TID or by field role, and passes the answer to the slot's object.
 */
#include "match/characters/PartsActiveUnit.h"

#include "foundation/GameObjectUtil.h"
#include "tables/InGameRolePartsActiveTBL.h"
#include "tables/PlayerContentsPartsActiveTBL.h"

namespace Unit::Character {

void PartsActiveUnit::Apply(ContentsType type, int tID) { SetActive(IsActive(type, tID)); }

bool PartsActiveUnit::IsActive(ContentsType type, int tID) const {
    // A missing row counts as a row that does not list the part, so Apply hides the slot.
    const PartsActiveData* data = PlayerContentsPartsActiveTBL::GetData(type, tID);
    return data && data->IsActive(static_cast<int>(partsType));
}

void PartsActiveUnit::Apply(E_PLAYER_POSITION role) { SetActive(IsActive(role)); }

bool PartsActiveUnit::IsActive(E_PLAYER_POSITION role) const {
    const InGameRolePartsActiveData* data = InGameRolePartsActiveTBL::GetData(role);
    return data && data->IsActive(static_cast<int>(partsType));
}

void PartsActiveUnit::SetActive(bool active) { GameObjectUtil::SetActive(goParts.get(), active); }

void PartsActiveUnit::SetActive(PartsTypes type, bool active) {
    if (type == partsType) SetActive(active);
}

}  // namespace Unit::Character
