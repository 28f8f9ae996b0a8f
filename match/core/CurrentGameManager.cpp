/*
 * Converts to the current match's manager, looked up afresh on each conversion and null when no
 * match is current.
 */
#include "match/core/CurrentGameManager.h"

#include "match/core/Match.h"

CurrentGameManager::operator GameManager*() const {
    const Match::Match* match = Match::Match::Current();
    return match ? match->gameMgr() : nullptr;
}
