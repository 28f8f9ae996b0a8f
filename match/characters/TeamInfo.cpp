#include "match/characters/TeamInfo.h"

#include "model/PlayerBase.h"

namespace Match {

std::shared_ptr<PlayerBase> TeamInfo::startPitcher() const {
    for (const std::shared_ptr<PlayerBase>& card : players)
        if (card && card->pitcherIndex == starter) return card;
    return nullptr;
}

}  // namespace Match
