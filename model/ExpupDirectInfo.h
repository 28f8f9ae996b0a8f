#pragma once
#include <functional>
#include <memory>

#include "foundation/IEventAction.h"

class PlayerBase;

// A card's level-up as the presentation queue plays it: copies of the card before and after, and
// the account's experience and level before and after. Its Action opens the level-up panel, which
// the UI sets in onAction.
class ExpupDirectInfo : public IEventAction {
  public:
    // Opens the level-up panel for the record; set by the layer that draws it.
    static inline std::function<void(ExpupDirectInfo&)> onAction;

    std::shared_ptr<PlayerBase> prevBase, currBase;
    int prevUserExp = 0, currUserExp = 0, prevUserLevel = 0, currUserLevel = 0;

    void SetOnFinish(EventActionFinish finish) override { onFinish_ = std::move(finish); }
    const EventActionFinish& onFinish() const override { return onFinish_; }
    int orderNo() const override { return orderNo_; }
    void SetOrderNo(int no) { orderNo_ = no; }
    EventActionType type() const override { return EventActionType::PlayerLevelUp; }
    float nextSeconds() const override { return nextSeconds_; }
    void SetNextSeconds(float seconds) { nextSeconds_ = seconds; }
    // Without a panel to open the record finishes at once, so the queue goes on.
    void Action() override;
    void Finish() override {
        if (onFinish_) onFinish_(shared_from_this());
    }
    bool IsPlay() override { return true; }

  private:
    EventActionFinish onFinish_;
    int orderNo_ = 0;
    float nextSeconds_ = 0;
};
