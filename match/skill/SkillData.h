#pragma once
#include <string>
#include <vector>

#include "match/situation/GameStateType.h"
#include "match/skill/SkillTypes.h"

// One skill's row of "SkillList".
struct SkillListData {
    int TID = 0;
    int nameTID = 0;  // string id of the name
    int titleTID = 0;
    Skill::DirectionType directionType = Skill::DirectionType::None;
    Skill::Position position = Skill::Position::None;  // where the owner must stand
    GameStateType invokeType = GameStateType::None;    // the state the skill is tested at
    Skill::ActionType actionType = Skill::ActionType::None;
    std::string iconName;  // sprite under "Texture/Skill"
    int descTID = 0;
    Skill::FXType fxType = Skill::FXType::None;
};

struct SkillConditionData {
    int TID = 0;
    int order = 0;
    Skill::ConditionType conditionType = Skill::ConditionType::None;
    int value = 0;
    int stringTID = 0;
};

struct SkillEffectData {
    int TID = 0;
    Skill::EffectType effectType = Skill::EffectType::None;
    int value = 0;      // added while the skill is in force
    int stringTID = 0;  // the banner's line for it
};

struct SkillFXData {
    int TID = 0;
    bool isMyTeam = false;  // the row is for the local user's side
    int order = 0;          // the cut-scene step it belongs to
    Skill::FXPosition fxPosition = Skill::FXPosition::None;
    std::string fxName;  // effect template under "Effect/Skill"
};

struct SkillDirectionData {
    int TID = 0;
    int order = 0;
    std::string camType;  // camera shot; "None" keeps the camera
    float directionTime = 0.0f;
    std::string voiceFile;    // loaded, never played in the match
    bool isActiveUI = false;  // the cut-scene's title shows with this step
};

// Everything the five skill tables say about one skill id.
struct SkillData {
    int TID = 0;
    SkillListData listData;
    std::vector<SkillFXData> myFxDatas;
    std::vector<SkillFXData> otherFxDatas;
    std::vector<SkillConditionData> conditionDatas;
    std::vector<SkillEffectData> effectDatas;
    std::vector<SkillDirectionData> directionDatas;

    Skill::ActionType actionType() const { return listData.actionType; }
    Skill::Position position() const { return listData.position; }
    GameStateType invokeState() const { return listData.invokeType; }
    Skill::DirectionType directionType() const { return listData.directionType; }
    const std::vector<SkillFXData>& fxDatas(bool isMyTeam) const {
        return isMyTeam ? myFxDatas : otherFxDatas;
    }
};
