/*
 * Resolves the match's parts through the manager on each call and caches nothing, so the answers
 * follow the half being played.
 */
#include "match/core/Act.h"

#include "match/characters/Team.h"
#include "match/core/GameForceSystem.h"
#include "match/core/GameInfo.h"
#include "match/core/GameManager.h"

namespace Match {

GameInfo* Act::gameInfo() const { return gameMgr->gameInfo.get(); }

GameForceSystem* Act::gameForce() const {
    GameForceSystem* force = gameMgr->gameForce.get();
    // A system that exists but is inactive also reads as null, so callers need one check only.
    return force && force->isActive ? force : nullptr;
}

Team* Act::attackTeam() const { return gameMgr->attackTeam(); }

Team* Act::defenseTeam() const { return gameMgr->defenseTeam(); }

// The side is dereferenced unchecked, so the teams must exist before a player is asked for.
Player* Act::batter() const { return attackTeam()->curBatter(); }

Player* Act::pitcher() const { return defenseTeam()->pitcher(); }

Player* Act::catcher() const { return defenseTeam()->catcher(); }

}  // namespace Match
