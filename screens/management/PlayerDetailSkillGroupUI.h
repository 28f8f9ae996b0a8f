#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "engine/DateTime.h"
#include "ui/UIBase.h"

class GameObjectPool;
class PlayerBase;
class PlayerDetailSkillItemUI;
struct PlayerLevelData;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The player's skills in the detail popup and the level-up presentation; when the card can level
// up with what is at hand, the skills the next level brings follow, marked.
class PlayerDetailSkillGroupUI : public UIBase, public engine::Authored {
  public:
    struct SkillData {
        int skill = 0;
        bool isNew = false;  // comes with the next level
        bool isAdd = false;  // replaces the skill before it
    };

    void Init() override;
    void Apply(const std::shared_ptr<PlayerBase>& pBase);
    void ClearPool();
    void SetItem(const PlayerLevelData* levelData);
    // Each column's skill, followed by the next level's when it differs; empty without a next level.
    std::vector<SkillData> GetTotalSkillArray(const PlayerLevelData* levelData) const;
    static std::vector<SkillData> ConvertArray(const std::vector<int>& skills);
    PlayerDetailSkillItemUI* FindItem(int skillID) const;
    // Half a second after the last apply, so the touch that showed the group does not move on.
    bool IsCloseTime() const;
    void OnNext();

    engine::Handle<engine::Text> label_Title;
    engine::Handle<engine::GameObject> goRoot;
    engine::Handle<GameObjectPool> goPool;
    std::vector<engine::Handle<PlayerDetailSkillItemUI>> lstItem;
    std::shared_ptr<PlayerBase> playerBase;
    engine::DateTime startTime;
    float closeTime = 0.0f;
    std::function<void()> onClickNext;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
