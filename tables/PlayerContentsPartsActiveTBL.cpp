/*
 * Groups rows in two levels, by player and then by screen, and hands each row to the entry of its
 * pair. Lookups walk the same two levels and log the key that was missing.
 */
#include "tables/PlayerContentsPartsActiveTBL.h"

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo PlayerContentsPartsActiveTBL::info{"PlayerContentsPartsActiveTBL", "KQ",
                                                       "PlayerContentsPartsActive"};

AddPartsActiveData PlayerContentsPartsActiveTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2)};
}

void PlayerContentsPartsActiveTBL::AddData(TableRow&, AddPartsActiveData&& data) {
    // Rows of one player may be scattered over the file, since each finds its entry by key.
    // Writing the ids again on a known entry changes nothing.
    ContentsPartsActiveList& list = dicDatas.FindOrAdd(data.playerTID);
    list.playerTID = data.playerTID;
    PartsActiveData& parts = list.dicDatas.FindOrAdd(data.contentsType);
    parts.playerTID = data.playerTID;
    parts.contentsType = data.contentsType;
    parts.AddData(data);
}

const ContentsPartsActiveList* PlayerContentsPartsActiveTBL::GetListData(int tID) {
    const ContentsPartsActiveList* list = Inst().dicDatas.Find(tID);
    if (!list) TableLog::DataNotExists(Inst(), tID);
    return list;
}

const PartsActiveData* PlayerContentsPartsActiveTBL::GetData(ContentsType type, int tID) {
    const ContentsPartsActiveList* list = GetListData(tID);
    if (!list) return nullptr;
    const PartsActiveData* parts = list->dicDatas.Find(static_cast<int>(type));
    // The number logged here is the screen, whereas a line from GetListData carries the player id.
    if (!parts) TableLog::DataNotExists(Inst(), static_cast<int>(type));
    return parts;
}

template class TableBase<PlayerContentsPartsActiveTBL>;
