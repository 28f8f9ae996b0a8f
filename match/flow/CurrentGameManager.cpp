/*
 * Resolves to the running match's game manager, or to null when no match is current.
 */
#include "match/characters/CurrentGameManager.h"

#include "match/flow/Match.h"

CurrentGameManager::operator GameManager*() const {
    const Match::Match* match = Match::Match::Current();
    return match ? match->gameMgr() : nullptr;
}
