#pragma once
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class GameObjectPool;
class PlayerBase;
class PlayerSmallCard;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The batters of the starting squad, one card each in list order under go_Card.
class TeamCreateLineupBatterUI : public UIBase, public engine::Authored {
  public:
    // The card pool and the title.
    void Init() override;
    void Clear() override;
    // Every card back into the pool.
    void Reset();
    void Apply(const std::vector<std::shared_ptr<PlayerBase>>& players);
    void SetCard(const std::shared_ptr<PlayerBase>& player);

    const std::vector<PlayerSmallCard*>& cards() const { return lstCard; }

    engine::Handle<engine::Text> label_Title;
    engine::Handle<engine::GameObject> go_Card;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<GameObjectPool> goPool;
    std::vector<PlayerSmallCard*> lstCard;
};
