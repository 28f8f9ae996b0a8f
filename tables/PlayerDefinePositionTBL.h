#pragma once
#include <string_view>

#include "tables/DictionaryTable.h"
#include "tables/PlayerTypes.h"

// One field position: its full and short name strings.
struct PlayerDefinePositionData {
    int tID = 0;  // a PlayerPosition value
    int stringTID = 0;
    int commonStrTID = 0;
};

// The field positions by value, and the position helpers lineups use.
class PlayerDefinePositionTBL : public DictionaryTable<PlayerDefinePositionTBL, PlayerDefinePositionData,
                                                       &PlayerDefinePositionData::tID> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static PlayerDefinePositionData ParseRow(TableRow& row);

    // The row, or null with "[TBL] {0} : pos({1}) is not exists!".
    static const PlayerDefinePositionData* GetData(int tID);
    static const PlayerDefinePositionData* GetData(PlayerPosition pos) {
        return GetData(static_cast<int>(pos));
    }

    // ePP_P and ePP_SubP.
    static bool IsPitcher(PlayerPosition position) {
        return position == PlayerPosition::ePP_P || position == PlayerPosition::ePP_SubP;
    }
    // Every other value, None and Max included.
    static bool IsBatter(PlayerPosition position) { return !IsPitcher(position); }
    static bool IsBatter(int position) { return IsBatter(ParsePosition(position)); }
    static PlayerPosition ParsePosition(int position) { return static_cast<PlayerPosition>(position); }
    // "P", "C", "1B" ... "RF", "SP", "SB", exactly; anything else is Max.
    static PlayerPosition ParsePosition(std::string_view position);
};
