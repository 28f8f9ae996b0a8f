/*
 * Fills the presentation's record of a fired skill and answers questions about it. The effect rows
 * for the viewing side are copied in, while the effect and step lists are read through skillData,
 * which must outlive the record.
 */
#include "match/skill/SkillInfo.h"

#include "match/characters/Player.h"
#include "model/Utility.h"

namespace {

// Empty lists for a record without skillData, so that the accessors returning references always
// have something to refer to.
const std::vector<SkillEffectData> noEffects;
const std::vector<SkillDirectionData> noSteps;

}  // namespace

SkillInfo::SkillInfo(Match::Player* owner, const SkillData& data, bool isMyTeam, Skill::DirectionType type)
    : player(owner),
      skillName(data.listData.nameTID > 0 ? Manage::Utility::GetString(data.listData.nameTID)
                                          : std::string()),
      skillData(&data),
      fxDatas(data.fxDatas(isMyTeam)),
      directionType(type) {}

bool SkillInfo::isHomeTeam() const { return player && player->isHomeTeam; }

// Card 5 gives 81 at home and 80 away; a record without an owner gives 0.
std::int32_t SkillInfo::key() const { return player ? MakeKey(player->playerTID(), player->isHomeTeam) : 0; }

const std::vector<SkillEffectData>& SkillInfo::effectDatas() const {
    return skillData ? skillData->effectDatas : noEffects;
}

const std::vector<SkillDirectionData>& SkillInfo::dirDatas() const {
    return skillData ? skillData->directionDatas : noSteps;
}

std::vector<SkillFXData> SkillInfo::GetFxData(int order) const {
    std::vector<SkillFXData> step;
    for (const SkillFXData& fx : fxDatas)
        if (fx.order == order) step.push_back(fx);
    return step;
}
