/*
 * A side's cards are found by linear scans that share one helper and return the first match in
 * list order, and placing a single card uses the same lookups to find the holder whose slots it
 * inherits.
 */
#include "match/characters/TeamInfo.h"

#include <algorithm>

#include "model/PlayerBase.h"

namespace Match {

namespace {

template <typename Pred>
std::shared_ptr<PlayerBase> FirstCard(const TeamInfo::Cards& players, Pred match) {
    for (const std::shared_ptr<PlayerBase>& card : players)
        if (card && match(*card)) return card;
    return nullptr;
}

}  // namespace

void TeamInfo::SetPlayer(std::shared_ptr<PlayerBase> card) {
    if (!card) return;
    std::shared_ptr<PlayerBase> holder = card->isPitcher() ? GetLineupPitcher(0) : GetLineupBatter(0);
    if (!holder) return;
    // Both index pairs are copied whatever the card's kind, because the lookups read a card's slot
    // from the card itself.
    card->pitcherIndex = holder->pitcherIndex;
    card->pitcherPosition = holder->pitcherPosition;
    card->batterIndex = holder->batterIndex;
    card->batterPosition = holder->batterPosition;
    // The holder was found in this same list, so find cannot return end(), which erase must not be
    // given. The new card goes to the back and does not keep the holder's list position.
    players.erase(std::find(players.begin(), players.end(), holder));
    players.push_back(std::move(card));
}

std::shared_ptr<PlayerBase> TeamInfo::GetLineupBatter(int index) const {
    return FirstCard(players, [index](const PlayerBase& card) { return card.batterIndex == index; });
}

std::shared_ptr<PlayerBase> TeamInfo::GetLineupPitcher(int index) const {
    return FirstCard(players, [index](const PlayerBase& card) { return card.pitcherIndex == index; });
}

std::shared_ptr<PlayerBase> TeamInfo::FindPlayer(int playerTID) const {
    return FirstCard(players, [playerTID](const PlayerBase& card) { return card.playerTID() == playerTID; });
}

}  // namespace Match
