/*
 * Changes the level only when it is in range: with six levels, 6 or -1 leaves the current one
 * standing.
 */
#include "engine/QualitySettings.h"

#include "engine/Log.h"

namespace engine {

void QualitySettings::SetQualityLevel(int level, bool) {
    if (level < 0 || level >= levelCount) {
        Log::Warning("[Quality] level {0} is not one of 0 to {1}; level {2} stays", level, levelCount - 1,
                     level_);
        return;
    }
    level_ = level;
}

}  // namespace engine
