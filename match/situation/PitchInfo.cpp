/*
 * Returns a pitch to its unthrown state, aimed at the middle of a strike zone measured from table
 * constants.
 */
#include "match/situation/PitchInfo.h"

#include "tables/DefaultCommonTBL.h"

namespace Match {

void PitchInfo::Reset() {
    const engine::Vector3 centre = ZoneCenter();
    *this = PitchInfo();
    // Must follow the wholesale assignment, which would overwrite both points.
    pitchPos = indicatorPos = engine::Vector2(centre.x, centre.y);
}

engine::Vector3 PitchInfo::ZoneCenter() {
    float bottom = DefaultCommonTBL::GetData(DefaultCommonData::Szone_YPos);
    float height = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Height);
    return {0.0f, bottom + height / 2.0f, 0.0f};
}

}  // namespace Match
