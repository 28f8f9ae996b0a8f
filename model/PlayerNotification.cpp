#include "model/PlayerNotification.h"

#include "model/CardManager.h"

bool PlayerNotification::Read() {
    if (!isActive_) return false;
    std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(notiValue_);
    if (card && card->isNew) {
        card->isNew = false;
        isActive_ = false;
    }
    return isActive_;
}
