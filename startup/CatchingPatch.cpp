/*
 * Advances to the next cached entry and reports progress, 0.25 for the first of four, or finishes
 * past the end.
 */
#include "startup/CatchingPatch.h"

#include "startup/PatchAnalisysManager.h"

void CatchingPatch::Step() {
    ++index;
    const int count = static_cast<int>(PatchAnalisysManager::cacheList.size());
    if (index >= count) return Finish();
    if (onProgress) onProgress(static_cast<float>(index + 1) / static_cast<float>(count));
}
