#pragma once
#include <memory>

#include "foundation/IEventAction.h"

class ExpupDirectInfo;
class PlayerBase;

// An account level-up brought by a card's level-up: the card before and after, the account's
// experience and level before and after. Played last of the level-up chain.
class TierupEventData : public IEventAction {
  public:
    std::shared_ptr<PlayerBase> prevBase;
    std::shared_ptr<PlayerBase> currBase;
    int prevUserExp = 0;
    int currUserExp = 0;
    int prevUserLevel = 0;
    int currUserLevel = 0;

    // Copies the card and the account's experience and level of a card's level-up; nothing for
    // none, nor for an event that is no level-up.
    void Set(const ExpupDirectInfo* info);
    void Set(const IEventAction* event);

    void SetOnFinish(EventActionFinish finish) override { onFinish_ = std::move(finish); }
    const EventActionFinish& onFinish() const override { return onFinish_; }
    int orderNo() const override { return 0; }
    EventActionType type() const override { return EventActionType::TierUp; }
    float nextSeconds() const override { return 0.0f; }
    void Action() override;
    void Finish() override {
        if (onFinish_) onFinish_(shared_from_this());
    }
    bool IsPlay() override { return true; }

  private:
    EventActionFinish onFinish_;
};
