#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class PlayerSmallCard;
namespace engine {
class GameObject;
}

// One card of the practice popup's list: the small card with its level and a selection mark.
class PracticeCardItemUI : public UIBase, public engine::Authored {
  public:
    // Shows the card (none keeps the one shown); the mark is hidden either way.
    void Apply(std::shared_ptr<PlayerBase> pBase);
    void OnClickItem(const std::shared_ptr<PlayerBase>& pBase) {
        if (onClickItem) onClickItem(pBase);
    }
    void SetActiveSelectGroup(bool isActive);

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::GameObject> cardRoot, selectGroup;
    std::shared_ptr<PlayerBase> playerBase;
    engine::Handle<PlayerSmallCard> uiCard;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickItem;
};
