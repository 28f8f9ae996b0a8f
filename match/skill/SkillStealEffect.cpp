#include "match/skill/SkillStealEffect.h"

#include "match/core/Player.h"

void SkillStealEffect::Apply() {
    if (onSteal && player) onSteal(player->actorPosition(), true);
}
