#include "match/flow/MatchDriver.h"

#include "match/flow/Instance.h"
#include "match/flow/Match.h"

namespace Match {

void MatchDriver::Update() { Drive(&Instance::Tick); }
void MatchDriver::FixedUpdate() { Drive(&Instance::PhysicsTick); }
void MatchDriver::LateUpdate() { Drive(&Instance::LateTick); }

int MatchDriver::FixedUpdates(int steps) {
    if (!match) return Instance::WaitPhysicsTicks(steps);
    Match::Scope current(match);
    return Instance::WaitPhysicsTicks(steps);
}

void MatchDriver::Drive(void (*entry)()) const {
    if (!match) return entry();
    Match::Scope current(match);
    entry();
}

}  // namespace Match
