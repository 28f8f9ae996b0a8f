#include "tables/EquipListTBL.h"

#include <algorithm>

#include "tables/KeyedTableLoading.h"

constexpr TableInfo EquipListTBL::info{"EquipListTBL", "TBL", "EquipListTBL"};

namespace {

constexpr int FirstBonusColumn = 10;

AddStatData ReadBonus(TableRow& row, int col) {
    int type = row.Int(col);
    int value = row.Int(col + 1);
    if (row.ok() && (type < 0 || type >= static_cast<int>(PlayerDetailStat::Max)))
        row.Fail(col, fmt::format("{0} is no detail stat", type));
    return {static_cast<PlayerDetailStat>(type), value};
}

}  // namespace

PlayerEquipData EquipListTBL::ParseRow(TableRow& row) {
    PlayerEquipData data;
    data.TID = row.Int(0);
    data.equipType = row.Int(2);
    data.grade = row.Int(3);
    data.position = row.Int(4);
    data.showing = row.Int(5);
    data.partsItemLeft = row.Int(6);
    data.partsItemRight = row.Int(7);
    data.partsItemLeft_Guard = row.Int(8);
    data.partsItemRight_Guard = row.Int(9);
    for (int i = 0; i < static_cast<int>(data.addStat.size()); ++i)
        data.addStat[i] = ReadBonus(row, FirstBonusColumn + 2 * i);
    data.transcendItemID = row.Int(16);
    data.setID = row.Int(17);
    return data;
}

void EquipListTBL::AddData(TableRow& row, PlayerEquipData&& data) {
    if (data.isSetEquip() && !dicData.Contains(data.TID)) {
        std::vector<int>& members = dicSetData[data.setID];
        if (!std::binary_search(members.begin(), members.end(), data.TID)) members.push_back(data.TID);
    }
    DictionaryTable::AddData(row, std::move(data));
}

void EquipListTBL::Destroy() {
    DictionaryTable::Destroy();
    dicSetData.clear();
}

std::vector<const PlayerEquipData*> EquipListTBL::GetDataList(int equipType, int grade, int statType) {
    std::vector<const PlayerEquipData*> found;
    for (const auto& [tid, data] : Inst().dicData) {
        if (data.equipType != equipType || data.grade != grade) continue;
        for (const AddStatData& bonus : data.addStat)
            if (static_cast<int>(bonus.statType) == statType) found.push_back(&data);
    }
    return found;
}

const std::vector<int>* EquipListTBL::GetData_SetItemList(int setItemTID) {
    auto it = Inst().dicSetData.find(setItemTID);
    if (it != Inst().dicSetData.end()) return &it->second;
    TableLog::NotExists(Inst(), "set data", setItemTID);
    return nullptr;
}

template class DictionaryTable<EquipListTBL, PlayerEquipData, &PlayerEquipData::TID>;
