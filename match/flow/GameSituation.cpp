/*
 * Appends play-by-play entries and keeps their numbering going, also across restored entries and
 * clones.
 */
#include "match/flow/GameSituation.h"

#include <algorithm>

namespace Match {

GameSituation::GameSituation(int capacity) { lstInfo.reserve(std::max(16, capacity)); }

void GameSituation::Initialize() {
    lstInfo.clear();
    index = 0;
}

void GameSituation::Happend(GameSituationInfo info) {
    // With index 3 an unnumbered entry becomes 4; a restored entry numbered 9 then lifts index to
    // 9, and the next unnumbered one gets 10.
    if (info.sequence <= 0)
        info.sequence = ++index;
    else
        index = std::max(index, info.sequence);
    lstInfo.push_back(info);
}

const GameSituationInfo* GameSituation::Item(int i) const {
    return i >= 0 && i < count() ? &lstInfo[static_cast<size_t>(i)] : nullptr;
}

std::unique_ptr<GameSituation> GameSituation::Clone() const {
    auto clone = std::make_unique<GameSituation>(count());
    clone->index = index;
    // Entries already numbered keep their numbers in Happend.
    for (const GameSituationInfo& info : lstInfo) clone->Happend(info.Clone());
    return clone;
}

}  // namespace Match
