/*
 * Keeps player definitions in a map by id, beside a list that records the order in which ids were
 * created. Loaders create entries through AddLevelData, which relies on AddData for the player,
 * while lookups use find and so add nothing. AddData also remembers the definition it gave last, a
 * shortcut that is valid only while the map holds that definition.
 */
#include "tables/PlayerDataManager.h"

#include "foundation/Singleton.h"

PlayerDataManager& PlayerDataManager::Inst() {
    return Singleton<PlayerDataManager, SingletonScope::Process>::Inst(
        [] { return new PlayerDataManager(); });
}

std::shared_ptr<const PlayerData> PlayerDataManager::GetData(int playerTID) const {
    auto it = dicData_.find(playerTID);
    return it == dicData_.end() ? nullptr : it->second;
}

const PlayerLevelData* PlayerDataManager::GetLevelData(int playerTID, int level) const {
    auto it = dicData_.find(playerTID);
    return it == dicData_.end() ? nullptr : it->second->GetLevelData(level);
}

std::vector<int> PlayerDataManager::GetTIDList() const { return order_; }

PlayerData& PlayerDataManager::AddData(int playerTID) {
    // The files run player by player: most rows name the player of the row before.
    if (last_ && lastTID_ == playerTID) return *last_;
    // Indexing inserts a null pointer for a new id, and the reference lets the block below fill
    // that slot in place.
    std::shared_ptr<PlayerData>& data = dicData_[playerTID];
    if (!data) {
        data = std::make_shared<PlayerData>();
        data->TID = playerTID;
        order_.push_back(playerTID);
    }
    last_ = data.get();
    lastTID_ = playerTID;
    return *data;
}

PlayerLevelData& PlayerDataManager::AddLevelData(int playerTID, int level) {
    // An existing row comes back untouched, so several tables can each fill their own columns of
    // it.
    auto [it, added] = AddData(playerTID).levelData.try_emplace(level);
    if (added) {
        it->second.TID = playerTID;
        it->second.level = level;
    }
    return it->second;
}

void PlayerDataManager::Destory() {
    // AddData tests this pointer before the id, so a stale one would lead the next load to a freed
    // definition.
    last_ = nullptr;
    dicData_.clear();
    order_.clear();
}
