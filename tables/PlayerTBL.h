#pragma once
#include <memory>

#include "tables/PlayerDataManager.h"
#include "tables/TableBase.h"

// The player templates: one row per player fills the store's definition (a repeated id fills the
// same definition again, the later row winning).
class PlayerTBL : public TableBase<PlayerTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static PlayerData ParseRow(TableRow& row);
    void AddData(TableRow& row, PlayerData&& data);
    void ReadRows(TableReader& reader);
    // The store keeps the definitions; they are emptied with it.
    void Destroy() {}
    // Rows read by the last load.
    int count() const { return count_; }

    // The definition of the id, or null when no table named it.
    static std::shared_ptr<const PlayerData> GetData(int playerTID) {
        return PlayerDataManager::Inst().GetData(playerTID);
    }

  private:
    int count_ = 0;
};
