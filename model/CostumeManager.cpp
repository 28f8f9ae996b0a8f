/*
 * Keeps one list of shared costume entries per player id. Initialize seeds the lists from the
 * costume table, and AddData and UpdateData then look a costume up with FindDic before storing it,
 * which keeps each number once per player. Prices are read straight from the table and do not
 * depend on what is owned.
 */
#include "model/CostumeManager.h"

#include "foundation/Singleton.h"
#include "tables/PlayerCostumeTBL.h"
#include "tables/PlayerDataManager.h"

CostumeManager& CostumeManager::Inst() {
    return Singleton<CostumeManager>::Inst([] { return new CostumeManager(); });
}

void CostumeManager::Initialize() {
    setInfo = {};
    dicData_.clear();
    for (int playerTID : PlayerDataManager::Inst().GetTIDList()) {
        const PlayerCostumeList* list = PlayerCostumeTBL::Inst().dicDatas.Find(playerTID);
        if (!list) continue;
        for (const PlayerCostumeData& row : list->lstData) {
            // With basic rows 1 and 4 in the list only 1 is given, because the loop stops at the
            // first match; a player without a basic row gets no entry.
            if (row.openType != PlayerCostumeData::OpenType::Basic) continue;
            // The 1 marks the costume as permanent, so the 0 seconds do not matter: RemoveExpired
            // passes over permanent entries before it looks at their timer.
            AddData(std::make_shared<CostumeData>(row, 1, 0), playerTID);
            break;
        }
    }
}

void CostumeManager::Destroy() { dicData_.clear(); }

void CostumeManager::AddData(std::shared_ptr<CostumeData> data, int playerTID) {
    // The check comes before operator[], which would otherwise create an empty list for a player
    // whose costume is then refused.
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

void CostumeManager::UpdateData(std::shared_ptr<CostumeData> data, int playerTID) {
    if (!data) return;
    std::shared_ptr<CostumeData> owned = FindDic(playerTID, data->costumeData.costumeNo);
    if (!owned) return AddData(std::move(data), playerTID);
    // The held object is changed in place, so whoever already shares it sees the new permanence
    // and timer. Its table row stays as it was.
    owned->infinify = data->infinify;
    owned->expireTime = data->expireTime;
}

// The pointer leads into the map and must not be kept past Initialize or Destroy. Null means the
// player has no key; a list emptied by removals keeps its key and comes back empty.
const CostumeManager::CostumeList* CostumeManager::GetDataList(int tID) const {
    auto it = dicData_.find(tID);
    return it == dicData_.end() ? nullptr : &it->second;
}

void CostumeManager::RemoveData(int tID, int costumeNo) {
    auto it = dicData_.find(tID);
    if (it == dicData_.end()) return;
    std::erase_if(it->second, [&](const std::shared_ptr<CostumeData>& data) {
        return data->costumeData.costumeNo == costumeNo;
    });
}

std::vector<int> CostumeManager::RemoveExpired(int tID) {
    std::vector<int> removed;
    auto it = dicData_.find(tID);
    if (it == dicData_.end()) return removed;
    std::erase_if(it->second, [&](const std::shared_ptr<CostumeData>& data) {
        if (data->isInfinify() || !data->expireTime.isExpire()) return false;
        // The predicate runs once per entry, so each dropped number is recorded once, in list
        // order.
        removed.push_back(data->costumeData.costumeNo);
        return true;
    });
    return removed;
}

int CostumeManager::GetBuyValue(int tID, int costumeID, int day) {
    const PlayerCostumeData* row = PlayerCostumeTBL::GetData(tID, costumeID);
    if (!row) return 0;
    switch (day) {
        case 1:
            return row->oneDayValue;
        case 2:
            return row->weekValue;
        case 3:
            return row->allDayValue;
        default:
            return 0;
    }
}
