#pragma once
#include "engine/Component.h"

namespace Match {

class Match;

// What the match scene does once loading is over: the three entries of the running match from the
// host's frame, fixed-step and after-frame callbacks.
class MatchDriver : public engine::Component {
  public:
    // The match it drives, current while it does; none: the thread's current one.
    Match* match = nullptr;

  protected:
    void Update() override;
    void FixedUpdate() override;
    int FixedUpdates(int steps) override;
    void LateUpdate() override;

  private:
    // Calls entry with the match current; defined where the entries use it.
    template <typename Entry>
    auto Drive(Entry entry) const;
};

}  // namespace Match
