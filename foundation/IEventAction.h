#pragma once
#include <functional>
#include <memory>

#include "foundation/EventActionType.h"

class IEventAction;

// Called by a shown presentation when it is done.
using EventActionFinish = std::function<void(const std::shared_ptr<IEventAction>&)>;

// A presentation played through FuncEventManager (a level-up, an unlock, a box's contents).
// Presentations are held by shared pointer: Finish hands onFinish shared_from_this(), which keeps
// the presentation alive while the queue drops it and shows the next one.
class IEventAction : public std::enable_shared_from_this<IEventAction> {
  public:
    virtual ~IEventAction() = default;

    virtual void SetOnFinish(EventActionFinish finish) = 0;
    virtual const EventActionFinish& onFinish() const = 0;
    virtual int orderNo() const = 0;
    virtual EventActionType type() const = 0;
    // The delay before the presentation starts when it is pushed in the login scene.
    virtual float nextSeconds() const = 0;
    // Shows the presentation.
    virtual void Action() = 0;
    // Ends it: calls onFinish with the presentation itself.
    virtual void Finish() = 0;
    // Whether it can be shown now.
    virtual bool IsPlay() = 0;
};
