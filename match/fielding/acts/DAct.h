#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Vector3.h"
#include "match/fielding/acts/D_ACT_TYPE.h"

namespace Zelt::Mechanism {

// Callbacks an act uses to reach its fielder, bound by the fielder when it creates the act.
using AnimationTriggerDelegate = std::function<void(const std::string& trigger)>;
using AnimationParameterDelegate = std::function<void(const std::string& param, int value)>;
using AnimationParameterDelegateFloat = std::function<void(std::string_view param, float value)>;
using AnimationParameterDelegateBool = std::function<void(const std::string& param, bool value)>;
using GetPositionDelegate = std::function<engine::Vector3()>;
using SetPositionDelegate = std::function<void(engine::Vector3 pos)>;

// One timed act of a fielder: something planned when it was queued and carried out frame by frame
// on the defence clock. Acts decide nothing. An ended act is skipped from then on; acts stay in
// their fielder's list until the list is cleared.
class DAct {
  public:
    virtual ~DAct() = default;
    DAct(const DAct&) = delete;
    DAct& operator=(const DAct&) = delete;

    // The act's first effect happened; some kinds clear it again when they finish.
    bool Start() const { return start; }
    void SetStart(bool value) { start = value; }

    bool End = false;
    const D_ACT_TYPE type;

  protected:
    explicit DAct(D_ACT_TYPE kind) : type(kind) {}

  private:
    bool start = false;
};

}  // namespace Zelt::Mechanism
