#pragma once
#include "foundation/INoti.h"

// A plain notice: a kind-wide flag, or an emblem id with its unread flag.
class GameNotification : public INoti {
  public:
    GameNotiType notiType() const override { return notiType_; }
    int notiValue() const override { return notiValue_; }
    bool isActive() const override { return isActive_; }
    // Clears the unread flag; false.
    bool Read() override;
    void Refresh() override {}
    // Plain notices never count as the same notice.
    bool IsEqurls(const INoti* /*data*/) const override { return false; }
    void SetActive(bool active) override { isActive_ = active; }
    // Unread when `active` is above 0.
    void SetActive(int active) { isActive_ = active > 0; }

    void SetType(GameNotiType type) { notiType_ = type; }
    void SetType(int type) { notiType_ = static_cast<GameNotiType>(type); }
    void SetValue(int val) { notiValue_ = val; }

  private:
    GameNotiType notiType_ = GameNotiType::Quest_New;
    int notiValue_ = 0;
    bool isActive_ = false;
};
