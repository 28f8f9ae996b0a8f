/*
 * Resolves the members of the current match through gameMgr and the two teams, so a change of
 * sides shows at the next call.
 */
#include "match/flow/Act.h"

#include "match/characters/Team.h"
#include "match/flow/GameForceSystem.h"
#include "match/flow/GameManager.h"

namespace Match {

GameInfo* Act::gameInfo() const { return gameMgr->gameInfo.get(); }

GameForceSystem* Act::gameForce() const {
    GameForceSystem* force = gameMgr->gameForce.get();
    // An inactive system reads as null, so callers need only the one check.
    return force && force->isActive ? force : nullptr;
}

Team* Act::attackTeam() const { return gameMgr->attackTeam(); }

Team* Act::defenseTeam() const { return gameMgr->defenseTeam(); }

Player* Act::batter() const { return attackTeam()->curBatter(); }

Player* Act::pitcher() const { return defenseTeam()->pitcher(); }

Player* Act::catcher() const { return defenseTeam()->catcher(); }

}  // namespace Match
