/*
 * Restores a match's settings field by field, so a field not assigned here survives.
 */
#include "match/situation/SetInfo.h"

#include "net/Config.h"

namespace Match {

void SetInfo::Reset() {
    gameRule = BallCountRule::Normal;
    gameNo = 0;
    gameLevel = static_cast<int>(GameLevel::Hard);
    startInning = 1;
    // Comes from the configuration, so it may differ from the member's initial 9.
    endInning = Config::gameMaxInning;
    timeTID = 1;
    temperature = 0.0f;
    isWithDH = true;
    isTieBreaking = false;
    playStyle = PlayStyle::All;
    passInning = 0;
    stadiumTID = 0;
    weatherTID = 1;
}

}  // namespace Match
