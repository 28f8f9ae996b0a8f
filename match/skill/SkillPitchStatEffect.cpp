#include "match/skill/SkillPitchStatEffect.h"

#include "match/characters/Player.h"
#include "model/PlayerBase.h"
#include "tables/PlayerPitchStat.h"
#include "tables/StatUnit.h"

void SkillPitchStatEffect::Add(int value) {
    StatUnit* unit = skillStatus();
    if (!unit) return;
    // A layer adds to a pitch only where it has a record of it: the skill layer gets an empty
    // record of every pitch of the card's repertoire first.
    if (const StatUnit* base = player->playerBase->baseStatus())
        for (const PlayerPitchStat& pitch : base->pitchStats)
            if (pitch.isValid() && !unit->GetPitchStat(pitch.pitchTID)) unit->Set(pitch.pitchTID, 0);
    switch (effectData.effectType) {
        case Skill::EffectType::STAT_PLUS_ALL_CONTROL:
            return unit->Add(PitchStatType::Control, value);
        case Skill::EffectType::STAT_PLUS_ALL_BALLPOWER:
            return unit->Add(PitchStatType::BallPower, value);
        case Skill::EffectType::STAT_PLUS_ALL_VELOCITY:
            return unit->Add(PitchStatType::Velocity, value);
        default:
            return;
    }
}
