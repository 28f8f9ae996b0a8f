/*
 * Builds a lineup entry from a player card and exchanges roles between two entries. An entry joins
 * a player's id to a batting and a pitching slot, and the swaps move slots while the id stays put.
 */
#include "match/situation/LineupData.h"

#include <utility>

#include "model/PlayerBase.h"
#include "tables/PlayerDefinePositionTBL.h"

LineupData::LineupData() : batter_pos(PlayerPosition::Max), pitcher_pos(PlayerPosition::Max) {}

// The default constructor runs first, so a null card leaves both positions at Max.
LineupData::LineupData(const PlayerBase* card) : LineupData() {
    if (!card) return;
    playerTID = card->playerTID();
    batter_idx = card->batterIndex;
    batter_pos = card->batterPosition;
    pitcher_idx = card->pitcherIndex;
    pitcher_pos = card->pitcherPosition;
}

bool LineupData::IsPitcherPosition() const { return !PlayerDefinePositionTBL::IsBatter(pitcher_pos); }

// playerTID is left out on purpose of the exchange: each entry keeps its player and takes over the
// other's order and positions. If either pointer is null, neither entry changes.
void LineupData::SwapPlayer(LineupData* src, LineupData* dst) {
    if (!src || !dst) return;
    std::swap(src->batter_idx, dst->batter_idx);
    std::swap(src->batter_pos, dst->batter_pos);
    std::swap(src->pitcher_idx, dst->pitcher_idx);
    std::swap(src->pitcher_pos, dst->pitcher_pos);
}

void LineupData::SwapDefensePosition(LineupData* src, LineupData* dst) {
    // Both batters keep their batter_idx and trade just the position.
    if (src && dst) std::swap(src->batter_pos, dst->batter_pos);
}
