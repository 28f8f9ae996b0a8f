/*
 * Builds an owned costume around its own copy of the table row and starts its timer at
 * construction.
 */
#include "model/CostumeData.h"

#include "tables/PlayerCostumeTBL.h"

namespace {

PlayerCostumeData RowOf(int playerTID, int costumeNo) {
    // Without a row, player 7 and costume 3 still give TID 7 and costumeNo 3, so lookups by number
    // can match the entry.
    if (const PlayerCostumeData* row = PlayerCostumeTBL::GetData(playerTID, costumeNo)) return *row;
    PlayerCostumeData row;
    row.TID = playerTID;
    row.costumeNo = costumeNo;
    return row;
}

}  // namespace

CostumeData::CostumeData(int playerTID, int costumeNo, std::uint8_t infinify, int remainSeconds)
    : CostumeData(RowOf(playerTID, costumeNo), infinify, remainSeconds) {}

CostumeData::CostumeData(const PlayerCostumeData& row, std::uint8_t infinify_, int remainSeconds)
    : costumeData(row), infinify(infinify_) {
    expireTime.Active(remainSeconds);
}
