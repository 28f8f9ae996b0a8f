/*
 * Turns one row into a SkillEffectData by column number; the effect type is cast unchecked, and
 * CreateSkillEffect answers null for one it does not know.
 */
#include "match/skill/SkillEffectTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo SkillEffectTBL::info{"SkkillEffect", "KQ", "SkillEffect"};

SkillEffectData SkillEffectTBL::ParseRow(TableRow& row) {
    SkillEffectData data;
    data.TID = row.Int(0);
    data.effectType = static_cast<Skill::EffectType>(row.Int(2));
    data.value = row.Int(3);
    data.stringTID = row.Int(4);
    return data;
}

template class TableBase<SkillEffectTBL>;
