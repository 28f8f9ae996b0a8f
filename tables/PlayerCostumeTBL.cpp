/*
 * Loads costumes into one list per player and sorts each list by costume number after the last row
 * is in. The lookups go through GetDataList, which logs an unknown player, and then scan that
 * player's list. GetBasicData relies on the sort, so rows added later would need another one.
 */
#include "tables/PlayerCostumeTBL.h"

#include <algorithm>

#include "engine/Log.h"
#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo PlayerCostumeTBL::info{"PlayerCostumeTBL", "KQ", "PlayerCostume"};

const PlayerCostumeData* PlayerCostumeList::Find(int costumeNo) const {
    for (const PlayerCostumeData& data : lstData)
        if (data.costumeNo == costumeNo) return &data;
    return nullptr;
}

// A stable sort keeps rows with the same number in file order, so Find returns the earliest of
// them.
void PlayerCostumeList::Sort() {
    std::stable_sort(lstData.begin(), lstData.end(),
                     [](const PlayerCostumeData& l, const PlayerCostumeData& r) {
                         return PlayerCostumeData::Compare(l, r) < 0;
                     });
}

// Reads 21 columns in file order; the three rental offers each take three: the offer, its currency
// and its price.
PlayerCostumeData PlayerCostumeTBL::ParseRow(TableRow& row) {
    PlayerCostumeData data;
    data.TID = row.Int(0);
    data.costumeNo = row.Int(1);
    data.costumeName = row.Int(2);
    data.costumeDesc = row.Int(3);
    data.openType = static_cast<PlayerCostumeData::OpenType>(row.Byte(4));
    data.openValue = row.Int(5);
    data.oneDay = row.Int(6);
    data.oneDayType = static_cast<MoneyType>(row.Int(7));
    data.oneDayValue = row.Int(8);
    data.week = row.Int(9);
    data.weekType = static_cast<MoneyType>(row.Int(10));
    data.weekValue = row.Int(11);
    data.allDay = row.Int(12);
    data.allDayType = static_cast<MoneyType>(row.Int(13));
    data.allDayValue = row.Int(14);
    data.charName = row.Text(15);
    data.model_name = row.Text(16);
    data.aniContendsMotionName = row.Text(17);
    data.aniPlayMotionName = row.Text(18);
    data.icon_Name = row.Text(19);
    data.shaderColorTID = row.Int(20);
    return data;
}

void PlayerCostumeTBL::AddData(TableRow&, PlayerCostumeData&& data) {
    PlayerCostumeList& list = dicDatas.FindOrAdd(data.TID);
    // The id is read before the move below hands the row over to the list.
    list.TID = data.TID;
    list.Add(std::move(data));
}

void PlayerCostumeTBL::ReadRows(TableReader& reader) {
    // The base reads the rows first, as sorting needs complete lists.
    TableBase::ReadRows(reader);
    // The loop's entries are const, so each list is fetched again by its key to be sorted in
    // place. Find cannot give null here, because the key comes from the map itself.
    for (const auto& entry : dicDatas) dicDatas.Find(entry.first)->Sort();
}

const PlayerCostumeList* PlayerCostumeTBL::GetDataList(int tID) {
    const PlayerCostumeList* list = Inst().dicDatas.Find(tID);
    if (!list) TableLog::DataNotExists(Inst(), tID);
    return list;
}

const PlayerCostumeData* PlayerCostumeTBL::GetData(int tID, int costumeNo) {
    const PlayerCostumeList* list = GetDataList(tID);
    if (!list) {
        // An unknown player thus logs twice, once in GetDataList and once here with the costume
        // number.
        engine::Log::Error("[TBL] {0} : data({1},{2}) is not exists!", Inst().ToString(), tID, costumeNo);
        return nullptr;
    }
    return list->Find(costumeNo);
}

// This is a count and not the highest number: costumes 1, 2 and 5 give 3.
int PlayerCostumeTBL::GetMaxCostume(int tID) {
    const PlayerCostumeList* list = GetDataList(tID);
    return list ? static_cast<int>(list->lstData.size()) : 0;
}

const PlayerCostumeData* PlayerCostumeTBL::GetBasicData(int tID, PlayerCostumeData::OpenType openType) {
    const PlayerCostumeList* list = GetDataList(tID);
    if (!list) return nullptr;
    // The list is in ascending costume number, so the first match is the lowest.
    for (const PlayerCostumeData& data : list->lstData)
        if (data.openType == openType) return &data;
    return nullptr;
}

template class TableBase<PlayerCostumeTBL>;
