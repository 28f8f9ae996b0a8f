#include "model/CostumeManager.h"

#include "tables/PlayerCostumeTBL.h"
#include "tables/PlayerDataManager.h"

void CostumeManager::Initialize() {
    setInfo = {};
    dicData_.clear();
    for (int playerTID : PlayerDataManager::Inst().GetTIDList()) {
        const PlayerCostumeList* list = PlayerCostumeTBL::Inst().dicDatas.Find(playerTID);
        if (!list) continue;
        for (const PlayerCostumeData& row : list->lstData) {
            if (row.openType != PlayerCostumeData::OpenType::Basic) continue;
            AddData(std::make_shared<CostumeData>(row, 1, 0), playerTID);
            break;
        }
    }
}

void CostumeManager::Destroy() { dicData_.clear(); }

void CostumeManager::AddData(std::shared_ptr<CostumeData> data, int playerTID) {
    if (!data || FindDic(playerTID, data->costumeData.costumeNo)) return;
    dicData_[playerTID].push_back(std::move(data));
}

std::shared_ptr<CostumeData> CostumeManager::FindDic(int tID, int costumeNo) const {
    auto it = dicData_.find(tID);
    if (it == dicData_.end()) return nullptr;
    for (const std::shared_ptr<CostumeData>& data : it->second)
        if (data->costumeData.costumeNo == costumeNo) return data;
    return nullptr;
}
