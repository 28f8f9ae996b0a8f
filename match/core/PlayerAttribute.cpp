#include "match/core/PlayerAttribute.h"

#include "match/core/Player.h"
#include "model/PlayerBase.h"

void PlayerAttribute::Init(Match::Player* owner) {
    player = owner;
    const PlayerLevelData* level = owner && owner->playerBase ? owner->playerBase->levelData() : nullptr;
    pitchValue = {};
    if (level) pitchValue = level->ballStat;
}
