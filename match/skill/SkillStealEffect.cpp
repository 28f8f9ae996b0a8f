/*
 * Calls onSteal with the owner's actor position; without a callback or a player nothing happens.
 */
#include "match/skill/SkillStealEffect.h"

#include "match/characters/Player.h"

void SkillStealEffect::Apply() {
    if (onSteal && player) onSteal(player->actorPosition(), true);
}
