/*
 * Parses clip replacements from a table and finds one by player id, then by the name of the
 * replacing clip.
 */
#include "match/characters/PlayerSpecialMotionTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo PlayerSpecialMotionTBL::info{"PlayerSpecialMotionTBL", "KQ", "PlayerSpecialMotion"};

PlayerSpecialMotionData PlayerSpecialMotionTBL::ParseRow(TableRow& row) {
    PlayerSpecialMotionData data;
    data.playerTID = row.Int(0);
    data.folderName = row.Text(1);
    data.targetClipName = row.Text(2);
    data.swapClipName = row.Text(3);
    return data;
}

// Only a missing player list is logged; a listed player without that clip gives null silently, so
// callers must test the result.
const PlayerSpecialMotionData* PlayerSpecialMotionTBL::GetData(int playerTID, std::string_view swapClip) {
    const PlayerSpecialMotionList* list = GetDataList(playerTID);
    if (!list) {
        TableLog::DataNotExists(Inst(), fmt::format("{0},{1}", playerTID, swapClip));
        return nullptr;
    }
    return list->Find(swapClip);
}

template class TableBase<PlayerSpecialMotionTBL>;
