/*
 * Looks the definition up first, so a card is constructed just when one exists.
 */
#include "model/PlayerFactory.h"

#include "model/PlayerBase.h"
#include "tables/PlayerTBL.h"

std::shared_ptr<PlayerBase> PlayerFactory::BuildPlayerBase(int playerTID) {
    std::shared_ptr<const PlayerData> data = PlayerTBL::GetData(playerTID);
    return data ? std::make_shared<PlayerBase>(std::move(data)) : nullptr;
}
