#include "match/skill/SkillEffect.h"

#include "match/core/Player.h"
#include "model/PlayerBase.h"

StatUnit* SkillEffect::skillStatus() const {
    return player && player->playerBase ? player->playerBase->skillStatus() : nullptr;
}
