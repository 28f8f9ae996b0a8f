/*
 * Appends one pitch to a level row for each file row, after checking its id and that the level
 * does not have it yet. Pairs of player and level may repeat here, so the duplicate check is made
 * on the pitch instead.
 */
#include "tables/PlayerPitchInfoTBL.h"

#include "tables/PlayerLevelRowLoading.h"

constexpr TableInfo PlayerPitchInfoTBL::info{"PlayerPitchInfoTBL", "KQ", "PlayerPitchInfo"};

PlayerPitchInfoTBL::Row PlayerPitchInfoTBL::ParseRow(TableRow& row) {
    Row data;
    data.playerTID = row.Int(0);
    data.level = row.Int(1);
    data.memo = row.Cell(2);
    data.pitch.pitchTID = row.Int(3);
    for (int i = 0; i < 4; ++i) data.pitch.stats[i] = row.Int(4 + i);
    return data;
}

void PlayerPitchInfoTBL::Fill(TableRow& row, PlayerLevelData& levelData, Row&& data) {
    // This check must come first: GetPitchStat returns null for ids below 1, so the duplicate test
    // would let them through.
    if (!data.pitch.isValid())
        return row.Fail(3, fmt::format("pitch {0} is no pitch id", data.pitch.pitchTID));
    if (levelData.GetPitchStat(data.pitch.pitchTID))
        return row.Fail(3, fmt::format("pitch {0} is given twice for player {1} level {2}",
                                       data.pitch.pitchTID, data.playerTID, data.level));
    // Written only after both checks, so a rejected row changes neither memo nor pitches.
    SetMemo(levelData, data.memo);
    // A pitcher has up to five pitches: room for them at the first, rather than growing by doubling.
    if (levelData.ballStat.empty()) levelData.ballStat.reserve(5);
    levelData.ballStat.push_back(data.pitch);
}

template class TableBase<PlayerPitchInfoTBL>;
