/*
 * Passes the engine's three callbacks to Instance, which ignores them without a loaded match.
 */
#include "match/core/MatchDriver.h"

#include "match/core/Instance.h"

namespace Match {

void MatchDriver::Update() { Instance::Tick(); }
void MatchDriver::FixedUpdate() { Instance::PhysicsTick(); }
void MatchDriver::LateUpdate() { Instance::LateTick(); }

}  // namespace Match
