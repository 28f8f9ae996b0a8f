#pragma once
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/PlayerCostumeData.h"
#include "tables/TableBase.h"

// The costumes of one player, sorted by costume number once loaded.
struct PlayerCostumeList {
    int TID = 0;
    std::vector<PlayerCostumeData> lstData;

    const PlayerCostumeData* Find(int costumeNo) const;
    void Add(PlayerCostumeData data) { lstData.push_back(std::move(data)); }
    void Sort();
};

// Every player's costumes, grouped by player id.
class PlayerCostumeTBL : public TableBase<PlayerCostumeTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    KeyedRows<int, PlayerCostumeList> dicDatas;

    static PlayerCostumeData ParseRow(TableRow& row);
    void AddData(TableRow& row, PlayerCostumeData&& data);
    void ReadRows(TableReader& reader);
    void Destroy() { dicDatas.clear(); }
    int count() const { return dicDatas.size(); }

    // The player's list, or null with the not-exists line.
    static const PlayerCostumeList* GetDataList(int tID);
    // The player's costume of that number; null (no line) when the player lacks it.
    static const PlayerCostumeData* GetData(int tID, int costumeNo);
    // The number of the player's costumes; 0 (with the not-exists line) without a list.
    static int GetMaxCostume(int tID);
    // The lowest-numbered costume obtained that way, or null.
    static const PlayerCostumeData* GetBasicData(int tID, PlayerCostumeData::OpenType openType);
};
