#pragma once
#include "engine/Authored.h"
#include "ui/PlayerCardUI.h"

namespace engine {
class Image;
}

namespace Unit {
class PlayerBaseUI;
}

// The small card of card screens: the card face in small size with a main-player mark and a
// selection frame. A new card shows without mark, level or lock veil. Its click ("OnClickCard")
// raises onClickBase with the card.
class PlayerSmallCard : public PlayerCardUI, public engine::Authored {
  public:
    engine::Handle<Unit::PlayerBaseUI> playerBaseUI;
    engine::Handle<engine::Image> sprite_MainPlayer;
    engine::Handle<engine::Image> sprite_Raycast;
    engine::Handle<engine::GameObject> selectGroup;

    using PlayerCardUI::Adjust;
    using PlayerCardUI::Apply;
    void Apply(std::shared_ptr<PlayerBase> player) override;
    bool Adjust(std::shared_ptr<PlayerBase> player) override;
    void SetPlayerBaseUI(PlayerBase* player, CardSize size);
    void SetActiveMainPlayerIcon(bool isActive);
    // The level and the level-up marker together.
    void SetActiveLevel(bool isActive);
    void SetActiveLevelUp(bool isActive);
    void SetActiveLevelUpMask(bool isActive);
    // The veil over the picture.
    void SetLockActive(bool isLock) override;
    void SetEnableRaycase(bool isEnable) override;
    // The frame only; this card has no swap marks.
    void SetSelected(bool isActive, ChangeCardType type) override;
    void SetLevel(PlayerBase* player);
    // The level-up bar shows fValue.
    void SetLevel(PlayerBase* player, float fValue);
    void OnClickCard();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
