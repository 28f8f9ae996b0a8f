/*
 * Passes routines to the installed runner; with none set, the routine is dropped without running.
 */
#include "foundation/FuncEventManager.h"

void FuncEventManager::Initialize() {}

void FuncEventManager::Destroy() {}

void FuncEventManager::OnStartCoroutine(engine::Routine etr) {
    if (onStartCoroutine) onStartCoroutine(std::move(etr));
}
