#pragma once
#include <functional>

class IEvent;

// Called by a playing event when it has finished.
using dgEventFinish = std::function<void(IEvent*)>;

// An event played by EventCache. Active starts it; the event calls onFinish when it is done, at
// once or in a later frame. Break stops it early.
class IEvent {
  public:
    virtual ~IEvent() = default;
    virtual bool Active(dgEventFinish onFinish) = 0;
    virtual void Break() = 0;
};
