#include "match/presentation/Direction.h"

#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/Instance.h"

namespace Match {

void Direction::Initialize() { directionPlayTime = directionTime = 0.0f; }

GameManager* Direction::gameMgr() { return Instance::gameMgr(); }

PlayerManager* Direction::playerMgr() {
    GameManager* gm = gameMgr();
    return gm ? gm->playerMgr.get() : nullptr;
}

GameCamera* Direction::gameCamera() {
    GameManager* gm = gameMgr();
    return gm ? gm->gameCamera.get() : nullptr;
}

BallManager* Direction::ballMgr() {
    GameManager* gm = gameMgr();
    return gm ? gm->ballMgr : nullptr;
}

GameInfo* Direction::gameInfo() {
    GameManager* gm = gameMgr();
    return gm ? gm->gameInfo.get() : nullptr;
}

Player* Direction::pitcher() {
    GameManager* gm = gameMgr();
    Team* defense = gm ? gm->defenseTeam() : nullptr;
    return defense ? defense->pitcher() : nullptr;
}

Player* Direction::catcher() {
    GameManager* gm = gameMgr();
    Team* defense = gm ? gm->defenseTeam() : nullptr;
    return defense ? defense->catcher() : nullptr;
}

Player* Direction::batter() {
    GameManager* gm = gameMgr();
    Team* attack = gm ? gm->attackTeam() : nullptr;
    return attack ? attack->curBatter() : nullptr;
}

}  // namespace Match
