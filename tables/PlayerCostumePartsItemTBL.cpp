/*
 * Collects costume equipment rows per player in file order, then filters them at lookup by
 * costume, card level and part. No index is kept beyond the player id, so each lookup scans that
 * player's rows, and where level ranges overlap the earlier row wins a single-part search.
 */
#include "tables/PlayerCostumePartsItemTBL.h"

#include "engine/Log.h"
#include "tables/TableLoading.h"

constexpr TableInfo PlayerCostumePartsItemTBL::info{"PlayerCostumePartsItemTBL", "KQ",
                                                    "PlayerCostumePartsItem"};

PlayerCostumePartsItemData PlayerCostumePartsItemTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Text(5), row.Text(6)};
}

// Copies the matching rows, so the result stays valid apart from this list. Its costumeNo is the
// requested one, and both ends of a level range count: 1 to 10 holds level 10.
PlayerCostumePartsItemList PlayerCostumePartsItemList::Get(int costume, int level) const {
    PlayerCostumePartsItemList list{tID, costume, {}};
    list.lstData.reserve(lstData.size());
    for (const PlayerCostumePartsItemData& data : lstData)
        if (data.costumeNo == costume && data.IsRange(level)) list.Add(data);
    return list;
}

const PlayerCostumePartsItemData* PlayerCostumePartsItemList::Get(int costume, int level,
                                                                  int partsType) const {
    for (const PlayerCostumePartsItemData& data : lstData)
        if (data.costumeNo == costume && data.IsRange(level) && data.parts == partsType) return &data;
    return nullptr;
}

// Ignores costume and level, so it suits a list that the costume and level filter has already
// narrowed.
const PlayerCostumePartsItemData* PlayerCostumePartsItemList::Get(int partsType) const {
    for (const PlayerCostumePartsItemData& data : lstData)
        if (data.parts == partsType) return &data;
    return nullptr;
}

void PlayerCostumePartsItemTBL::AddData(TableRow&, PlayerCostumePartsItemData&& data) {
    PlayerCostumePartsItemList& list = dicDatas.FindOrAdd(data.tID);
    // Only the first row sets the heading fields; later rows may belong to other costumes of the
    // same player.
    if (list.lstData.empty()) {
        list.tID = data.tID;
        list.costumeNo = data.costumeNo;
    }
    // The move comes last because the lines above still read data.
    list.Add(std::move(data));
}

std::optional<PlayerCostumePartsItemList> PlayerCostumePartsItemTBL::GetData(int tID, int costumeNo,
                                                                             int level) {
    const PlayerCostumePartsItemList* list = Inst().dicDatas.Find(tID);
    if (!list) {
        engine::Log::Warning("[TBL] {0} : data({1}) is not exists!", Inst().ToString(), tID);
        return std::nullopt;
    }
    // An engaged result can hold an empty list, so callers must check both cases.
    return list->Get(costumeNo, level);
}

// Unlike the list overload, this logs nothing for an unknown player and returns a pointer into the
// table's own rows, which ends with Destroy.
const PlayerCostumePartsItemData* PlayerCostumePartsItemTBL::GetData(int tID, int costumeNo, int level,
                                                                     int partsType) {
    const PlayerCostumePartsItemList* list = Inst().dicDatas.Find(tID);
    return list ? list->Get(costumeNo, level, partsType) : nullptr;
}

template class TableBase<PlayerCostumePartsItemTBL>;
