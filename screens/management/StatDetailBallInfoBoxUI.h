#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/Authored.h"
#include "tables/PlayerPitchStat.h"
#include "ui/UIBase.h"

class GameObjectPool;
class PlayerBase;
class StatDetailBallInfoItemUI;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A pitcher's pitch table in the stat detail popup: a row per pitch of the card's level with the
// next level's gains, then the pitches the next level adds, both only when the card can level up
// with its tokens, money and items.
class StatDetailBallInfoBoxUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const std::shared_ptr<PlayerBase>& pBase);
    // The pitch at the next level; none unless the card can level up with tokens, money and items.
    std::optional<PlayerPitchStat> GetLevelupData(int tID) const;
    // The listed row of that pitch, or null.
    StatDetailBallInfoItemUI* FindItem(int tID) const;

    std::shared_ptr<PlayerBase> playerBase;
    std::vector<engine::Handle<StatDetailBallInfoItemUI>> lstItem;
    engine::Handle<engine::Text> label_Title, label_Name, label_Control, label_Power, label_Velocity;
    engine::Handle<engine::GameObject> root;
    engine::Handle<GameObjectPool> goPool;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void SetItem();
    void SetLevelupBallInfo();
};
