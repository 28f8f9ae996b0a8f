#pragma once
#include <cstdint>

#include "foundation/ExpireTimer.h"
#include "tables/PlayerCostumeData.h"

// A costume the account owns, for good (infinify 1) or rented until its timer runs out.
class CostumeData {
  public:
    // The row is looked up in the costume table (an empty row with the player and number when
    // the table lacks it); the timer runs for remainSeconds from now.
    CostumeData(int playerTID, int costumeNo, std::uint8_t infinify, int remainSeconds);
    CostumeData(const PlayerCostumeData& row, std::uint8_t infinify, int remainSeconds);

    bool isInfinify() const { return infinify == 1; }

    PlayerCostumeData costumeData;
    std::uint8_t infinify = 0;
    ExpireTimer expireTime;
};
