#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class PlayerSmallCard;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One card of the card reveal box: the card (its level hidden) and the player's name.
class OpenPlayerCardItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(const std::shared_ptr<PlayerBase>& pb);
    PlayerSmallCard* card() const { return uiCard.get(); }

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::GameObject> cardRoot;
    engine::Handle<engine::Text> label_Name;
    engine::Handle<PlayerSmallCard> uiCard;
};
