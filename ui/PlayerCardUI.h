#pragma once
#include <functional>
#include <memory>

#include "model/CardTypes.h"
#include "ui/UIBase.h"

class PlayerBase;

// The base of the widgets that show one card. It only keeps the card; the card widgets draw it
// with the card face and override the look operations, which do nothing here.
class PlayerCardUI : public UIBase {
  public:
    using dgOnClickCard = std::function<void(PlayerCardUI& card)>;

    // Raised by the card widgets when the card is clicked.
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickBase;
    dgOnClickCard onPress;
    dgOnClickCard onRelese;
    std::shared_ptr<PlayerBase> playerBase;

    // A fresh card of the player, shown through the card overload.
    virtual void Apply(int playerTID);
    virtual void Apply(std::shared_ptr<PlayerBase> player);
    virtual bool Adjust(int playerTID);
    // Replaces the card; false (and nothing changes) while no card is shown.
    virtual bool Adjust(std::shared_ptr<PlayerBase> player);
    virtual void SetSelected(bool isActive, ChangeCardType type);
    virtual void SetLockActive(bool isActive);
    virtual void SetCheckActive(bool isActive);
    virtual void SetSlotNo(int index);
    virtual void SetEnableRaycase(bool isEnbale);

    // A fresh card of the player, registered nowhere; null for an unknown player.
    static std::shared_ptr<PlayerBase> GetPlayerBase(int playerTID);
};
