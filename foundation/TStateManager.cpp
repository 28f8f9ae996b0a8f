/*
 * Logs the refused key as a number, so one plain function serves every state enum.
 */
#include "foundation/TStateManager.h"

#include "engine/Log.h"

void LogStateAlreadyRegistered(long long state) {
    engine::Log::Error("[STATE] state({0}) is already registered!", state);
}
