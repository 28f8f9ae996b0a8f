/*
 * Resolves a pitch's definition through the pitch table and averages its values.
 */
#include "tables/PlayerPitchStat.h"

#include "tables/PlayerDefinePitchTBL.h"

const PlayerDefinePitch* PlayerPitchStat::pitchData() const {
    return PlayerDefinePitchTBL::GetData(pitchTID);
}

KindType PlayerPitchStat::kindType() const {
    const PlayerDefinePitch* data = pitchData();
    return data ? data->kindType() : KindType::None;
}

int PlayerPitchStat::average() const {
    if (!isValid()) return 0;
    int sum = control() + ballPower() + velocity();
    // Values of 80, 70 and 65 sum to 215 and give 71; a sum of -6 stays -6.
    return sum <= 0 ? sum : sum / 3;
}
