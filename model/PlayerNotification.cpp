/*
 * Ties a card's new mark to its badge: Read drops both or neither.
 */
#include "model/PlayerNotification.h"

#include "model/CardManager.h"

bool PlayerNotification::Read() {
    if (!isActive()) return false;
    std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(notiValue());
    if (card && card->isNew) {
        card->isNew = false;
        SetActive(false);
    }
    return isActive();
}
