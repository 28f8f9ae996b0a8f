#pragma once
#include <functional>
#include <memory>

#include "foundation/IEventAction.h"

class PlayerBase;

// A card's level-up, before and after, queued as the level-up presentation: copies of the card
// before the level-up and with its new level, and the account's experience and level around it.
// Its Action opens the presentation, which the UI sets in onAction.
class ExpupDirectInfo : public IEventAction {
  public:
    static inline std::function<void(const std::shared_ptr<ExpupDirectInfo>&)> onAction;

    std::shared_ptr<PlayerBase> prevBase;
    std::shared_ptr<PlayerBase> currBase;
    int prevUserExp = 0;
    int currUserExp = 0;
    int prevUserLevel = 0;
    int currUserLevel = 0;

    void SetOnFinish(EventActionFinish finish) override { onFinish_ = std::move(finish); }
    const EventActionFinish& onFinish() const override { return onFinish_; }
    int orderNo() const override { return orderNo_; }
    void SetOrderNo(int no) { orderNo_ = no; }
    EventActionType type() const override { return EventActionType::PlayerLevelUp; }
    float nextSeconds() const override { return nextSeconds_; }
    void SetNextSeconds(float seconds) { nextSeconds_ = seconds; }
    void Action() override;
    void Finish() override;
    bool IsPlay() override { return true; }

  private:
    EventActionFinish onFinish_;
    int orderNo_ = 0;
    float nextSeconds_ = 0;
};
