#include "model/CostumeSetInfo.h"

#include "model/PlayerBase.h"

void CostumeSetInfo::SetPlayer(std::shared_ptr<PlayerBase> card) {
    costumePB = std::move(card);
    costumeNo = costumePB ? costumePB->GetCostumeNo() : 0;
}
