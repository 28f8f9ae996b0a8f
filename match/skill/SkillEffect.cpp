/*
 * Reaches the owner card's skill stat block, testing player and card for null first.
 */
#include "match/skill/SkillEffect.h"

#include "match/characters/Player.h"
#include "model/PlayerBase.h"

StatUnit* SkillEffect::skillStatus() const {
    return player && player->playerBase ? player->playerBase->skillStatus() : nullptr;
}
