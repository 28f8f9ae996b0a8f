#pragma once
#include <map>
#include <memory>
#include <vector>

#include "tables/PlayerData.h"

// The store of every player definition, filled by the player tables as they load and shared, as
// they are, by every thread. Definitions
// and level rows are created only by the loaders (AddData, AddLevelData); every other lookup of
// an unknown player or level finds nothing, so a stray id from a message never becomes a phantom
// card and asking for the level above the top adds no level.
class PlayerDataManager {
  public:
    // The process's one instance, shared by every thread (see Singleton).
    static PlayerDataManager& Inst();

    // The definition, or null. Holders keep it alive across a reload of the tables.
    std::shared_ptr<const PlayerData> GetData(int playerTID) const;
    // The level row, or null (level 0 also logs, see PlayerData::GetLevelData).
    const PlayerLevelData* GetLevelData(int playerTID, int level) const;
    // The id of every definition, in the order they were first created.
    std::vector<int> GetTIDList() const;
    int count() const { return static_cast<int>(order_.size()); }

    // For the table loaders: the definition, created empty (with its TID) when absent.
    PlayerData& AddData(int playerTID);
    // For the table loaders: the level row, created empty (with TID and level) when absent.
    // Levels below 1 have no row: the caller skips them.
    PlayerLevelData& AddLevelData(int playerTID, int level);
    // For the table loaders: every level row of every definition, to empty a table's columns.
    template <typename Fn>
    void ForEachLevelData(Fn&& fn) {
        for (auto& [tid, data] : dicData_)
            for (auto& [level, levelData] : data->levelData) fn(levelData);
    }

    // Empties the store.
    void Destory();

  private:
    PlayerDataManager() = default;

    std::map<int, std::shared_ptr<PlayerData>> dicData_;
    std::vector<int> order_;
    // The definition AddData gave last (dicData_ holds it) and its id.
    PlayerData* last_ = nullptr;
    int lastTID_ = 0;
};
