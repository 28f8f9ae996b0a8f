#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Zelt::Mechanism {

// A scheduled call: no arguments, no result, bound to its owner when it is made.
using InvokeFunc = std::function<void()>;

// One call of the defence's delayed-call queue, due at a time of the defence play clock.
class DInvoke {
  public:
    // Arms the call: not ended, due at t. The key is copied into the entry's own text, so an entry
    // armed again reuses its room.
    void Set(std::string_view k, InvokeFunc f, float t);
    // Ends the call and lets go of its callback and what it holds.
    void Clear();
    // Fires the call once, when it has not ended and time has reached its target. The call is
    // ended before it runs, and the entry is not touched after it, so the callback may freely
    // schedule, cancel or empty the queue that holds it.
    void Update(float time);
    // Whether Update(time) would fire the call.
    bool Due(float time) const { return !end && !(time < targetTime); }
    const std::string& GetKey() const { return key; }
    float GetTargetTime() const { return targetTime; }
    bool IsEnd() const { return end; }
    void SetEnd() { end = true; }

  private:
    std::string key;
    float targetTime = 0;
    InvokeFunc func;
    bool end = false;
};

}  // namespace Zelt::Mechanism
