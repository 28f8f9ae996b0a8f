/*
 * Answers each query afresh from the held card and costume number, so a new number shows in the
 * next call without any refresh. Without a card the queries give null, 0 or false.
 */
#include "model/CostumeSetInfo.h"

#include "model/CostumeManager.h"
#include "model/PlayerBase.h"
#include "tables/PlayerCostumeTBL.h"

void CostumeSetInfo::SetPlayer(std::shared_ptr<PlayerBase> card) {
    costumePB = std::move(card);
    // The number is copied here and does not follow the card; after the card changes costume,
    // Adjust has to read it again.
    costumeNo = costumePB ? costumePB->GetCostumeNo() : 0;
}

CostumeSetInfo& CostumeSetInfo::Adjust() {
    // The by-value parameter holds its own reference, so the card stays alive while it is moved
    // back into the same member.
    SetPlayer(costumePB);
    return *this;
}

int CostumeSetInfo::playerTID() const { return costumePB ? costumePB->playerTID() : 0; }

const PlayerCostumeData* CostumeSetInfo::costumeTBLData() const {
    return costumePB ? PlayerCostumeTBL::GetData(playerTID(), costumeNo) : nullptr;
}

const PlayerCostumeList* CostumeSetInfo::lstCostume() const {
    return costumePB ? PlayerCostumeTBL::GetDataList(playerTID()) : nullptr;
}

std::shared_ptr<CostumeData> CostumeSetInfo::cotumeData() const {
    return costumePB ? CostumeManager::Inst().FindDic(playerTID(), costumeNo) : nullptr;
}

int CostumeSetInfo::costumeMaxCount() const {
    return costumePB ? PlayerCostumeTBL::GetMaxCostume(playerTID()) : 0;
}

bool CostumeSetInfo::IsPriveBase() const { return GetCostumeData(true) != nullptr; }

bool CostumeSetInfo::IsNextPBase() const { return GetCostumeData(false) != nullptr; }

const PlayerCostumeData* CostumeSetInfo::GetCostumeData(bool isPrev) const {
    if (!costumePB) return nullptr;
    // With costume 3 on view this asks for 2 or 4 and nothing further, so a gap in the numbers
    // ends the browsing there.
    return PlayerCostumeTBL::GetData(playerTID(), isPrev ? costumeNo - 1 : costumeNo + 1);
}
