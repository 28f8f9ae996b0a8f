/*
 * Carries a group of cards to the reveal box: AddList gathers them, Action opens the box with the
 * event, and Finish reports back through the stored callback.
 */
#pragma once
#include <memory>
#include <vector>

#include "foundation/IEventAction.h"

class PlayerBase;

// The cards of one unlock event, revealed together in the card reveal box.
class OpenCardEventData : public IEventAction {
  public:
    std::vector<std::shared_ptr<PlayerBase>> lstPB;

    void AddList(std::shared_ptr<PlayerBase> pb) { lstPB.push_back(std::move(pb)); }

    void SetOnFinish(EventActionFinish finish) override { onFinish_ = std::move(finish); }
    const EventActionFinish& onFinish() const override { return onFinish_; }
    int orderNo() const override { return 0; }
    EventActionType type() const override { return EventActionType::OpenCard; }
    float nextSeconds() const override { return 0.0f; }
    void Action() override;
    void Finish() override {
        // The event must be owned by a shared_ptr for shared_from_this to work. Without a stored
        // callback nothing is reported.
        if (onFinish_) onFinish_(shared_from_this());
    }
    bool IsPlay() override { return true; }

  private:
    EventActionFinish onFinish_;
};
