#pragma once
#include "engine/Authored.h"
#include "ui/PlayerCardUI.h"

namespace engine {
class Image;
}

namespace Unit {
class PlayerBaseUI;
}

// The bar-shaped card of lineup and roster lists: the card face in bar size with level and
// level-up marker, a selection frame and the swap marks. Its click ("OnClickCard") raises
// onClickBase with the card.
class PlayerBarCard : public PlayerCardUI, public engine::Authored {
  public:
    engine::Handle<Unit::PlayerBaseUI> playerBaseUI;
    engine::Handle<engine::Image> sprite_Raycast;
    engine::Handle<engine::GameObject> selectGroup;
    engine::Handle<engine::Image> sprite_Dest;
    engine::Handle<engine::GameObject> sprite_Src;

    using PlayerCardUI::Adjust;
    using PlayerCardUI::Apply;
    void Apply(std::shared_ptr<PlayerBase> player) override;
    bool Adjust(std::shared_ptr<PlayerBase> player) override;
    // The frame follows isActive; the swap marks follow the type alone.
    void SetSelected(bool isActive, ChangeCardType type) override;
    void SetEnableRaycase(bool isEnbale) override;
    void SetActiveLevelUpMask(bool isActive);
    void OnClickCard();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
