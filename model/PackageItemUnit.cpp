/*
 * Builds the taken item and moves the token total of its card copy along, so the copy can be drawn
 * at each step of the count.
 */
#include "model/PackageItemUnit.h"

#include "model/PlayerBase.h"

PackageItemUnit::PackageItemUnit(int tID, int count, std::int64_t prev, std::int64_t result)
    : ItemUnit(tID, count), prevValue(prev), resultValue(result) {}

PackageItemUnit::PackageItemUnit(int tID, int count, std::int64_t prev, std::int64_t result,
                                 std::shared_ptr<PlayerBase> pb)
    : PackageItemUnit(tID, count, prev, result) {
    if (!pb) return;
    // Read before the next line sets isHave; the other way round isNew would be false for every
    // card.
    isNew = !pb->isHave;
    pb->isHave = true;
    pbCurrentToken = pb->levelData() ? pb->totalToken : 0;
    pbMaxToken = pb->GetMaxToken();
    playerBase = std::move(pb);
}

PlayerBase* PackageItemUnit::GetResultPlayerBase() {
    if (playerBase) playerBase->totalToken = static_cast<int>(resultValue);
    return playerBase.get();
}

PlayerBase* PackageItemUnit::GetUpdatePlayerBase(float f) {
    if (playerBase) playerBase->totalToken = static_cast<int>(GetUpdateValue(f));
    return playerBase.get();
}

std::int64_t PackageItemUnit::GetUpdateValue(float f) const {
    // With prevValue 10, itemCount 5 and f 0.5, 2.5 truncates to 2 and gives 12.
    return prevValue + static_cast<std::int64_t>(static_cast<float>(itemCount) * f);
}
