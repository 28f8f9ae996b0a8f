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

// One lineup card of the game-info tab: the player's small card (its level shown for the own
// account only), position and name.
class GameInfoCardItemUI : public UIBase, public engine::Authored {
  public:
    // The small card is made under cardRoot on first use.
    void Apply(std::shared_ptr<PlayerBase> player, bool own);

    PlayerSmallCard* playerCardUI() const { return playerCardUI_.get(); }

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::Text> label_Position, label_Name;
    engine::Handle<engine::GameObject> cardRoot;
    engine::Handle<PlayerSmallCard> playerCardUI_;
};
