#pragma once
#include "foundation/INoti.h"

// The badge of a newly obtained card: one per card, its value the player template id.
class PlayerNotification : public INoti {
  public:
    GameNotiType notiType() const override { return notiType_; }
    int notiValue() const override { return notiValue_; }
    bool isActive() const override { return isActive_; }
    // While unread, clears the new mark of the card it names (when that card exists and is still
    // marked new) and then becomes read. The unread flag afterwards: false once read, true when
    // the card is missing or no longer marked new.
    bool Read() override;
    void Refresh() override {}
    // Two player notifications never count as the same.
    bool IsEqurls(const INoti* /*data*/) const override { return false; }
    void SetActive(bool active) override { isActive_ = active; }
    // Unread when `active` is above 0.
    void SetActive(int active) { isActive_ = active > 0; }

    void SetType(GameNotiType type) { notiType_ = type; }
    void SetType(int type) { notiType_ = static_cast<GameNotiType>(type); }
    void SetValue(int val) { notiValue_ = val; }

  private:
    GameNotiType notiType_ = GameNotiType::PlayerNew;
    int notiValue_ = 0;
    bool isActive_ = false;
};
