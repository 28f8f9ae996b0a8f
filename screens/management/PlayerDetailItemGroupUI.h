#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class GameObjectPool;
class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The items tied to a player in the detail popup, with the count the account holds of each; the
// group hides for a player who needs none.
class PlayerDetailItemGroupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const std::shared_ptr<PlayerBase>& pBase);

    engine::Handle<engine::Text> label_Title;
    engine::Handle<engine::GameObject> goRoot;
    engine::Handle<GameObjectPool> goPool;

    void Fields(engine::FieldVisitor& v) override;
};
