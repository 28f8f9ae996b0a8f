/*
 * Finds the parts of the running match by going through the current game manager on each call. A
 * missing manager or team comes back as null instead of being dereferenced, and since nothing is
 * stored, there is no stale pointer to renew between matches.
 */
#include "match/presentation/Direction.h"

#include "match/characters/IGameManager.h"
#include "match/characters/Team.h"

namespace Match {

void Direction::Initialize() { directionPlayTime = directionTime = 0.0f; }

IGameManager* Direction::gameMgr() { return IGameManager::Current(); }

PlayerManager* Direction::playerMgr() {
    IGameManager* gm = gameMgr();
    return gm ? gm->GetPlayerManager() : nullptr;
}

GameCamera* Direction::gameCamera() {
    IGameManager* gm = gameMgr();
    return gm ? gm->GetGameCamera() : nullptr;
}

BallManager* Direction::ballMgr() {
    IGameManager* gm = gameMgr();
    return gm ? gm->GetBallManager() : nullptr;
}

GameInfo* Direction::gameInfo() {
    IGameManager* gm = gameMgr();
    return gm ? gm->GetGameInfo() : nullptr;
}

// Pitcher and catcher come from whichever team defends at the moment of the call, the batter from
// the attacking one, so do not keep the result across a change of sides.
Player* Direction::pitcher() {
    IGameManager* gm = gameMgr();
    Team* defense = gm ? gm->defenseTeam() : nullptr;
    return defense ? defense->pitcher() : nullptr;
}

Player* Direction::catcher() {
    IGameManager* gm = gameMgr();
    Team* defense = gm ? gm->defenseTeam() : nullptr;
    return defense ? defense->catcher() : nullptr;
}

Player* Direction::batter() {
    IGameManager* gm = gameMgr();
    Team* attack = gm ? gm->attackTeam() : nullptr;
    return attack ? attack->curBatter() : nullptr;
}

}  // namespace Match
