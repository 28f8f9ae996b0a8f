/*
 * Wraps the engine callbacks in a scope that keeps the driven match current until the Instance
 * call has returned; with no match set, the call runs unwrapped.
 */
#include "match/flow/MatchDriver.h"

#include "match/flow/Instance.h"
#include "match/flow/Match.h"

namespace Match {

template <typename Entry>
auto MatchDriver::Drive(Entry entry) const {
    if (!match) return entry();
    Match::Scope current(match);
    return entry();
}

void MatchDriver::Update() { Drive(&Instance::Tick); }
void MatchDriver::FixedUpdate() { Drive(&Instance::PhysicsTick); }
void MatchDriver::LateUpdate() { Drive(&Instance::LateTick); }
int MatchDriver::FixedUpdates(int steps) {
    return Drive([steps] { return Instance::WaitPhysicsTicks(steps); });
}

}  // namespace Match
