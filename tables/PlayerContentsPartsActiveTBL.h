#pragma once
#include "tables/ContentsPartsActiveList.h"
#include "tables/PartsTypes.h"
#include "tables/TableBase.h"

// The part slots shown for each player on each lobby screen.
class PlayerContentsPartsActiveTBL : public TableBase<PlayerContentsPartsActiveTBL> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    KeyedRows<int, ContentsPartsActiveList> dicDatas;

    static AddPartsActiveData ParseRow(TableRow& row);
    void AddData(TableRow& row, AddPartsActiveData&& data);
    void Destroy() { dicDatas.clear(); }
    int count() const { return dicDatas.size(); }

    // The player's screens, or null with the not-exists line.
    static const ContentsPartsActiveList* GetListData(int tID);
    // The player's parts on the screen; null (with a not-exists line) when either is missing.
    static const PartsActiveData* GetData(ContentsType type, int tID);
};
