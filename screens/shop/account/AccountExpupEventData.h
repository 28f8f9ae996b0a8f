#pragma once
#include <memory>

#include "foundation/IEventAction.h"

class PlayerBase;

// The account experience presentation in the presentation queue: the card that was levelled
// before and after, and the account's experience and level around the level-up.
class AccountExpupEventData : public IEventAction {
  public:
    // A level-up that raised the account's experience below the top level plays the box.
    static bool IsPlay(int prevUserExp, int currUserExp, int prevUserLevel);

    void Set(std::shared_ptr<PlayerBase> prev, std::shared_ptr<PlayerBase> curr, int prevExp, int currExp,
             int prevLevel, int currLevel);

    void SetOnFinish(EventActionFinish finish) override { onFinish_ = std::move(finish); }
    const EventActionFinish& onFinish() const override { return onFinish_; }
    int orderNo() const override { return orderNo_; }
    void SetOrderNo(int no) { orderNo_ = no; }
    EventActionType type() const override { return EventActionType::ExpUp; }
    float nextSeconds() const override { return nextSeconds_; }
    void SetNextSeconds(float seconds) { nextSeconds_ = seconds; }
    // Opens the experience box with this event.
    void Action() override;
    void Finish() override;
    bool IsPlay() override { return true; }

    std::shared_ptr<PlayerBase> prevBase, currBase;
    int prevUserExp = 0, currUserExp = 0, prevUserLevel = 0, currUserLevel = 0;

  private:
    EventActionFinish onFinish_;
    int orderNo_ = 0;
    float nextSeconds_ = 0;
};
