#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "match/skill/SkillData.h"

namespace Match {
class Player;
}

// A skill that fired, as the presentation sees it: whose it is, what it is called, its table
// record and the effects for the viewing side. The two kinds below only fill it; every field
// lives here, so a record passed on as a SkillInfo loses nothing.
struct SkillInfo {
    Match::Player* player = nullptr;
    std::string skillName;
    const SkillData* skillData = nullptr;
    std::vector<SkillFXData> fxDatas;  // the effect rows for the viewing side
    Skill::DirectionType directionType = Skill::DirectionType::None;

    SkillInfo() = default;
    SkillInfo(Match::Player* owner, std::string name) : player(owner), skillName(std::move(name)) {}

    bool isValid() const { return player != nullptr; }
    bool isHomeTeam() const;
    // The owner's card id shifted left by 4, OR 1 on the home team.
    std::int32_t key() const;
    static std::int32_t MakeKey(int playerTID, bool isHomeTeam) {
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(playerTID) << 4) |
                                         (isHomeTeam ? 1u : 0u));
    }

    Skill::FXType fxType() const { return skillData ? skillData->listData.fxType : Skill::FXType::None; }
    const std::vector<SkillEffectData>& effectDatas() const;
    const std::vector<SkillDirectionData>& dirDatas() const;
    // A new list of the effect rows of one cut-scene step.
    std::vector<SkillFXData> GetFxData(int order) const;

  protected:
    // The record of a skill of this owner: its name, the effect rows for the owner's side when
    // that is the local user's (isMyTeam), else the other side's.
    SkillInfo(Match::Player* owner, const SkillData& data, bool isMyTeam, Skill::DirectionType type);
};

// A skill shown as a short effect: particles on the owner and a banner over him.
struct SkillCommonInfo : SkillInfo {
    SkillCommonInfo(Match::Player* owner, const SkillData& data, bool isMyTeam)
        : SkillInfo(owner, data, isMyTeam, Skill::DirectionType::Effect) {}
    // The banner's record of a skill that fired as an effect.
    explicit SkillCommonInfo(const SkillInfo& fired) : SkillInfo(fired) {}
};

// A skill played as a cut-scene in place of the throw or hit directing.
struct SkillCutSceneInfo : SkillInfo {
    SkillCutSceneInfo() = default;
    SkillCutSceneInfo(Match::Player* owner, const SkillData& data, bool isMyTeam)
        : SkillInfo(owner, data, isMyTeam, Skill::DirectionType::CutScene) {}
};
