/*
 * Fills the card list from the ids of the player table and keeps the inventory capacity as a
 * separate number. Nothing here compares the two, so BuildAll does not stop at the capacity.
 * Initialize and BuildAll both empty the list first, so cards held from before are no longer in
 * it.
 */
#include "model/CardManager.h"

#include "engine/Log.h"
#include "foundation/Singleton.h"
#include "model/PlayerFactory.h"
#include "tables/PlayerDataManager.h"

CardManager& CardManager::Inst() {
    return Singleton<CardManager>::Inst([] { return new CardManager(); });
}

bool CardManager::Initialize(int capacity) {
    lstCards.Cleanup();
    invenCount_ = capacity;
    return invenCount_ > 0;
}

void CardManager::Destroy() {
    lstCards.Cleanup();
    invenCount_ = 0;
}

void CardManager::ResetInvenCount(int count) {
    engine::Log::Output("[CARD] inven count reset! ({0} > {1})", invenCount_, count);
    invenCount_ = count;
}

int CardManager::BuildAll() {
    lstCards.Cleanup();
    for (int playerTID : PlayerDataManager::Inst().GetTIDList()) Build(playerTID);
    return cardCount();
}

std::optional<CardManager::Cards> CardManager::IsNonHavePlayerx() const {
    Cards cards;
    for (int playerTID : PlayerDataManager::Inst().GetTIDList()) {
        if (lstCards.Find(playerTID)) continue;
        // An id for which the factory gives null is left out, so nullopt also comes back when no
        // missing card could be built.
        if (auto card = PlayerFactory::BuildPlayerBase(playerTID)) cards.push_back(std::move(card));
    }
    if (cards.empty()) return std::nullopt;
    return cards;
}
