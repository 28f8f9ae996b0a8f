#include "match/skill/SkillEffect.h"

#include "match/flow/Player.h"
#include "model/PlayerBase.h"

StatUnit* SkillEffect::skillStatus() const {
    return player && player->playerBase ? player->playerBase->skillStatus() : nullptr;
}
