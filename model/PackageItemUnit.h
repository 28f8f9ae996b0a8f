#pragma once
#include <cstdint>
#include <memory>

#include "model/ItemUnit.h"

class PlayerBase;

// An item taken out of an item box, with the amounts the opening screen counts between: what was
// held before (money, tokens or the inventory count) and after. A card item carries a copy of
// the card made before its tokens were added.
struct PackageItemUnit : ItemUnit {
    std::shared_ptr<PlayerBase> playerBase;
    std::int64_t prevValue = 0;
    std::int64_t resultValue = 0;
    bool isNew = false;
    int pbCurrentToken = 0;
    int pbMaxToken = 0;

    PackageItemUnit(int tID, int count, std::int64_t prev, std::int64_t result);
    // A card item: the copy is marked owned here; isNew says it was not owned before.
    PackageItemUnit(int tID, int count, std::int64_t prev, std::int64_t result,
                    std::shared_ptr<PlayerBase> pb);

    // The copy with its token total at resultValue.
    PlayerBase* GetResultPlayerBase();
    // The copy with its token total at prevValue + truncate(count × f), f from 0 to 1.
    PlayerBase* GetUpdatePlayerBase(float f);
    std::int64_t GetUpdateValue(float f) const;
};
