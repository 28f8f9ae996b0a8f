#include "model/InvenManager.h"

#include "engine/Log.h"

void InvenManager::Initialize() { items_.clear(); }

void InvenManager::Destroy() { items_.clear(); }

void InvenManager::Add(int itemID, int itemCount) {
    ItemUnit& unit = items_[itemID];
    unit.itemID = itemID;
    unit.itemCount += itemCount;
}

const ItemUnit* InvenManager::FindItem(int itemID) const {
    auto it = items_.find(itemID);
    if (it != items_.end()) return &it->second;
    engine::Log::Output("[InvenManager] is Not Find Item : ({0})", itemID);
    return nullptr;
}
