#include "match/skill/SkillStealEffect.h"

#include "match/flow/Player.h"

void SkillStealEffect::Apply() {
    if (onSteal && player) onSteal(player->actorPosition(), true);
}
