#pragma once
#include "foundation/IEventAction.h"

struct EmblemData;

// One unlocked emblem, revealed in the emblem reveal box.
class OpenEmnlemEventData : public IEventAction {
  public:
    explicit OpenEmnlemEventData(const EmblemData* data) : emData(data) {}

    // The emblem's table row; null when the table has none.
    const EmblemData* emData = nullptr;

    void SetOnFinish(EventActionFinish finish) override { onFinish_ = std::move(finish); }
    const EventActionFinish& onFinish() const override { return onFinish_; }
    int orderNo() const override { return 0; }
    EventActionType type() const override { return EventActionType::OpenEmblem; }
    float nextSeconds() const override { return 0.0f; }
    void Action() override;
    void Finish() override {
        if (onFinish_) onFinish_(shared_from_this());
    }
    bool IsPlay() override { return true; }

  private:
    EventActionFinish onFinish_;
};
