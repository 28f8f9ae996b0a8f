/*
 * Advances the stopwatch by one frame delta per call, so two calls in a frame count it twice.
 */
#include "match/sim/core/CustomTimer.h"

#include "engine/Time.h"

void CustomTimer::AddDeltaTime() { time += engine::Time::deltaTime(); }
