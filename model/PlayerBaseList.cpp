/*
 * Holds shared pointers to cards in one vector and answers every query by walking it from the
 * front. Add refuses an id already held, while Build appends unchecked, so an id can occur twice
 * and Find and Remove then act on the earlier card. Query results share the cards, not copies of
 * them.
 */
#include "model/PlayerBaseList.h"

#include <algorithm>

#include "engine/Log.h"
#include "model/PlayerFactory.h"

PlayerBaseList::PlayerBaseList(int capacity) {
    // Taking the maximum before the cast also keeps a negative capacity from turning into a huge
    // unsigned size.
    pBases.reserve(static_cast<std::size_t>(std::max(25, capacity)));
}

std::shared_ptr<PlayerBase> PlayerBaseList::operator[](int index) const {
    return index >= 0 && index < count() ? pBases[index] : nullptr;
}

bool PlayerBaseList::Add(std::shared_ptr<PlayerBase> card) {
    if (!card) return false;
    // A card without a definition reports id 0, so a second such card is refused as a duplicate.
    if (Find(card->playerTID())) {
        engine::Log::Error("[Player] player is exists! {0}", card->playerTID());
        return false;
    }
    pBases.push_back(std::move(card));
    return true;
}

std::shared_ptr<PlayerBase> PlayerBaseList::Find(int playerTID) const {
    for (const auto& card : pBases)
        if (card->playerTID() == playerTID) return card;
    return nullptr;
}

std::shared_ptr<PlayerBase> PlayerBaseList::Build(int playerTID) {
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildPlayerBase(playerTID);
    if (!card) {
        engine::Log::Error("[PLAYER] build is failed! ({0})", playerTID);
        return nullptr;
    }
    pBases.push_back(card);
    return card;
}

std::shared_ptr<PlayerBase> PlayerBaseList::Remove(int playerTID) {
    auto it = std::find_if(pBases.begin(), pBases.end(),
                           [playerTID](const auto& c) { return c->playerTID() == playerTID; });
    if (it == pBases.end()) return nullptr;
    std::shared_ptr<PlayerBase> card = std::move(*it);
    // Later cards move down one place, so indexes past the removed card change but the order
    // stays.
    pBases.erase(it);
    return card;
}

// slotIndex follows the card's own kind, so a pitcher placed in a batting slot is not found there.
// Index -1 finds the first unplaced card of the kind.
std::shared_ptr<PlayerBase> PlayerBaseList::FindByLineupIndex(int lineupIndex, bool isPitcher) const {
    for (const auto& card : pBases)
        if (card->slotIndex() == lineupIndex && card->isPitcher() == isPitcher) return card;
    return nullptr;
}

PlayerBaseList::Cards PlayerBaseList::GetPlayers(const Test& isEqualPlayer) const {
    Cards cards;
    for (const auto& card : pBases)
        if (isEqualPlayer(*card)) cards.push_back(card);
    return cards;
}

std::optional<PlayerBaseList::Cards> PlayerBaseList::GetPlayers(const Test& isEqualPlayer, int roster,
                                                                bool isInclude) const {
    Cards cards;
    for (const auto& card : pBases)
        if (isEqualPlayer(*card) && card->IsIncludeToRoster(roster) == isInclude) cards.push_back(card);
    if (cards.empty()) return std::nullopt;
    return cards;
}
