#pragma once
#include "model/ItemUnit.h"

// An item held in the inventory.
struct InvenBase : ItemUnit {
    InvenBase() = default;
    InvenBase(int id, int count) : ItemUnit(id, count) {}

    ItemEffectType effectType() const { return GetItemType(); }
};
