/*
 * Builds the tags once, at construction, so a maker installed later changes nothing for an
 * existing manager.
 */
#include "match/flow/HUDManager.h"

HUDManager::HUDManager(GameManager* gm, bool drawn) : gameMgr(gm) {
    if (drawn && makeNameTag && gm) nameTag = makeNameTag(*gm);
}

void HUDManager::SetNameTag() {
    if (nameTag) nameTag->SetItem();
}

void HUDManager::SetActive(bool value) {
    if (nameTag) nameTag->SetActive(value);
}
