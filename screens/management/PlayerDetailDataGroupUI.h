#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class AbilityGroupUI;
class PlayerBase;
class PlayerLargeCard;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The detail popup's card side: the large card, the player's abilities, and the buttons of the
// information popup and the costume screen.
class PlayerDetailDataGroupUI : public UIBase, public engine::Authored {
  public:
    // Makes the large card and the ability widget under their roots.
    void Init() override;
    // Nothing without a card; the abilities only when the ability table has the player.
    void Apply(std::shared_ptr<PlayerBase> pBase);
    void OnClickInfo() {
        if (onOpenInfoPopup) onOpenInfoPopup(playerBase);
    }
    void OnClickCosutem() {
        if (onClickCostume) onClickCostume(playerBase);
    }

    std::shared_ptr<PlayerBase> playerBase;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onOpenInfoPopup, onClickCostume;
    engine::Handle<PlayerLargeCard> playerCard;
    engine::Handle<AbilityGroupUI> abilityGroupUI;
    engine::Handle<engine::GameObject> cardRoot, abilityRoot;
    engine::Handle<engine::Text> label_Ability, label_Info, label_Costume;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
