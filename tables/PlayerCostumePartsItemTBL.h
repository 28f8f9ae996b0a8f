#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/PartsTypes.h"
#include "tables/TableBase.h"

// One equipment model a costume attaches over a range of card levels.
struct PlayerCostumePartsItemData {
    int tID = 0;
    int costumeNo = 0;
    int parts = 0;  // a PartsTypes value
    int minLevel = 0;
    int maxLevel = 0;
    std::string folderName;
    std::string modelName;

    int partsType() const { return parts; }
    bool IsRange(int level) const { return minLevel <= level && level <= maxLevel; }
};

// Equipment rows of one player in file order; costumeNo is that of the first row and filters
// nothing.
struct PlayerCostumePartsItemList {
    int tID = 0;
    int costumeNo = 0;
    std::vector<PlayerCostumePartsItemData> lstData;

    int Count() const { return static_cast<int>(lstData.size()); }
    // Null at or past Count.
    const PlayerCostumePartsItemData* Item(int index) const {
        return index >= 0 && index < Count() ? &lstData[index] : nullptr;
    }
    void Add(PlayerCostumePartsItemData data) { lstData.push_back(std::move(data)); }
    // The rows of the costume whose level range holds level, as a new list.
    PlayerCostumePartsItemList Get(int costumeNo, int level) const;
    const PlayerCostumePartsItemData* Get(int costumeNo, int level, PartsTypes partsType) const {
        return Get(costumeNo, level, static_cast<int>(partsType));
    }
    const PlayerCostumePartsItemData* Get(int costumeNo, int level, int partsType) const;
    // The first row of that part, whatever its costume and levels.
    const PlayerCostumePartsItemData* Get(PartsTypes partsType) const {
        return Get(static_cast<int>(partsType));
    }
    const PlayerCostumePartsItemData* Get(int partsType) const;
};

// The equipment models of every player's costumes, grouped by player id.
class PlayerCostumePartsItemTBL : public TableBase<PlayerCostumePartsItemTBL> {
  public:
    static const TableInfo info;

    KeyedRows<int, PlayerCostumePartsItemList> dicDatas;

    static PlayerCostumePartsItemData ParseRow(TableRow& row);
    void AddData(TableRow& row, PlayerCostumePartsItemData&& data);
    void Destroy() { dicDatas.clear(); }
    int count() const { return dicDatas.size(); }

    // The player's rows of the costume at the level (possibly none); null, with a warning, when
    // the player has no rows at all.
    static std::optional<PlayerCostumePartsItemList> GetData(int tID, int costumeNo, int level);
    // The first of those rows for the part; null when none.
    static const PlayerCostumePartsItemData* GetData(int tID, int costumeNo, int level, int partsType);
    static const PlayerCostumePartsItemData* GetData(int tID, int costumeNo, int level,
                                                     PartsTypes partsType) {
        return GetData(tID, costumeNo, level, static_cast<int>(partsType));
    }
};
