/*
 * Reads rows that tie a guessed and a pitched location to angles and range probabilities, and
 * finds the row for such a pair.
 */
#include "match/ball/BaseAngleTBL.h"

#include "foundation/EnumNames.h"
#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo BaseAngleTBL::info{"BaseAngleTBL", "KQ", "BaseAngle"};

BaseAngleData BaseAngleTBL::ParseRow(TableRow& row) {
    BaseAngleData data;
    data.guess_location = row.Int(0);
    data.pitch_location = row.Int(1);
    data.guesspitch_type = row.Enum<GuessPitchType>(2);
    data.base_angle = row.Float(3);
    data.edit_angle = row.Float(4);
    for (int i = 0; i < rangeCount; ++i) data.low_high_range_probability[i] = row.Int(5 + i);
    return data;
}

const BaseAngleData* BaseAngleTBL::GetData(PitchDirectionType guess, PitchDirectionType pitch) {
    // The table numbers locations one higher than the enum: a member of value 0 matches 1 in the
    // row.
    const int guessLocation = static_cast<int>(guess) + 1;
    const int pitchLocation = static_cast<int>(pitch) + 1;
    // With duplicate pairs the first row wins. A missing pair is logged and returns null, which
    // callers must check.
    const BaseAngleData* data = FindFirst([&](const BaseAngleData& d) {
        return d.guess_location == guessLocation && d.pitch_location == pitchLocation;
    });
    if (!data) TableLog::NotExists(Inst(), "BaseAngle", fmt::format("{0}, {1}", guess, pitch));
    return data;
}

template class ListTable<BaseAngleTBL, BaseAngleData>;
