/*
 * Forwards name tag calls to an optional tag, doing nothing when none was made.
 */
#include "match/core/HUDManager.h"

HUDManager::HUDManager(GameManager* gm) : gameMgr(gm) {
    if (makeNameTag && gm) nameTag = makeNameTag(*gm);
}

void HUDManager::SetNameTag() {
    if (nameTag) nameTag->SetItem();
}

void HUDManager::SetActive(bool value) {
    if (nameTag) nameTag->SetActive(value);
}
