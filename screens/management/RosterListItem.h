#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class PlayerSmallCard;
namespace engine {
class Text;
}
namespace engine {
class GameObject;
}

// One row of the roster list: the player's card, name, position and level, selected with a
// "click" pulse.
class RosterListItem : public UIBase, public engine::Authored {
  public:
    // An item without a card shows none.
    void Apply(std::shared_ptr<PlayerBase> pb);
    // The card again, on the existing bar card.
    void Adjust(std::shared_ptr<PlayerBase> pb);
    void ActiveSelectGroup(bool isActive);
    void OnClickCard(const std::shared_ptr<PlayerBase>& pb) {
        if (onClickCard) onClickCard(pb);
    }

    std::shared_ptr<PlayerBase> playerBase;
    // The list row shown, -1 before the list fills the item.
    int rowIndex = -1;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickCard;
    engine::Handle<engine::GameObject> go_CardRoot;
    engine::Handle<PlayerSmallCard> uiCard;
    engine::Handle<engine::Text> label_Name, label_Position, label_Level;

    void Fields(engine::FieldVisitor& v) override;
};
