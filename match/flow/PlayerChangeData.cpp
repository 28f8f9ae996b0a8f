/*
 * Edits the entries of a substitution: both exchanges swap player and record whole, then swap back
 * the fields that belong to the place in the lineup rather than to the man.
 */
#include "match/flow/PlayerChangeData.h"

#include <utility>

#include "match/characters/Player.h"

namespace Match {

PlayerChangeData::PlayerChangeData(Player* entered) { Set(entered); }

void PlayerChangeData::Set(Player* entered) {
    if (!entered) return;
    player = entered;
    lineupData = entered->lineupData;
}

int PlayerChangeData::cardTID() const { return player ? player->playerTID() : 0; }

bool PlayerChangeData::IsChanged(const LineupData& current) const {
    return lineupData.playerTID != current.playerTID || lineupData.batter_idx != current.batter_idx ||
           lineupData.batter_pos != current.batter_pos || lineupData.pitcher_idx != current.pitcher_idx ||
           lineupData.pitcher_pos != current.pitcher_pos || cardTID() != current.playerTID;
}

void PlayerChangeData::PositionChange(PlayerChangeData* a, PlayerChangeData* b) {
    if (!a || !b) return;
    std::swap(a->player, b->player);
    std::swap(a->lineupData, b->lineupData);
    // Swapped a second time, the index returns to its entry: indices 3 and 7 stay where they were
    // while the fielding positions cross over.
    std::swap(a->lineupData.batter_idx, b->lineupData.batter_idx);
}

void PlayerChangeData::PlayerChange(PlayerChangeData* in, PlayerChangeData* out) {
    if (!in || !out) return;
    std::swap(in->player, out->player);
    std::swap(in->lineupData, out->lineupData);
    // After the swap out->player is the man coming in, so his kind decides which fields go back to
    // their entries; an empty entry takes the batter's branch.
    if (out->player && out->player->isLineupPitcher()) {
        std::swap(in->lineupData.pitcher_pos, out->lineupData.pitcher_pos);
    } else {
        std::swap(in->lineupData.batter_pos, out->lineupData.batter_pos);
        std::swap(in->lineupData.batter_idx, out->lineupData.batter_idx);
    }
}

}  // namespace Match
