/*
 * Reads the gauge rows and finds the one that matches both the grade and the kind of guess.
 */
#include "match/ball/BattingReleaseTBL.h"

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo BattingReleaseTBL::info{"BattingReleaseTBL", "KQ", "BattingRelease"};

BattingReleaseData BattingReleaseTBL::ParseRow(TableRow& row) {
    BattingReleaseData data;
    data.guessPitchType = row.Enum<GuessPitchType>(0);
    data.type = row.Int(1);
    data.contact = row.Int(2);
    data.power = row.Int(3);
    data.base_angle_pull = row.Float(4);
    data.base_angle_push = row.Float(5);
    return data;
}

const BattingReleaseData* BattingReleaseTBL::GetData(BattingRelease release, GuessPitchType guessType) {
    const int grade = static_cast<int>(release);
    // Checked before the search so that a grade without rows returns null with no log line.
    if (grade < 0 || grade > static_cast<int>(BattingRelease::Normal)) return nullptr;
    const int type = grade + 1;
    const BattingReleaseData* data = FindFirst(
        [&](const BattingReleaseData& d) { return d.type == type && d.guessPitchType == guessType; });
    // Only the grade is named, so a row missing for just one kind of guess logs the same line as a
    // grade missing altogether.
    if (!data) TableLog::NotExists(Inst(), "BattingRelease", type);
    return data;
}

template class ListTable<BattingReleaseTBL, BattingReleaseData>;
