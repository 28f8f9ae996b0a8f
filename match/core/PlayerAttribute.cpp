#include "match/core/PlayerAttribute.h"

#include "match/core/Player.h"
#include "model/PlayerBase.h"

void PlayerAttribute::Init(Match::Player* owner) {
    player = owner;
    const PlayerLevelData* level = owner && owner->playerBase ? owner->playerBase->levelData() : nullptr;
    pitchValue = level ? std::span<const PlayerPitchStat>(level->ballStat) : std::span<const PlayerPitchStat>();
}
