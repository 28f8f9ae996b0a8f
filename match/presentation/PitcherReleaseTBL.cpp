/*
 * Maps a gauge grade to its row of pitch multipliers. The rows are keyed one above the enum value,
 * and GetData bridges that offset before it searches.
 */
#include "match/presentation/PitcherReleaseTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo PitcherReleaseTBL::info{"PitcherReleaseTBL", "KQ", "PitcherRelease"};

PitcherReleaseData PitcherReleaseTBL::ParseRow(TableRow& row) {
    PitcherReleaseData data;
    data.type = row.Int(0);
    data.control = row.Int(1);
    data.ballpower = row.Int(2);
    data.ballspeed = row.Int(3);
    return data;
}

const PitcherReleaseData* PitcherReleaseTBL::GetData(PitchRelease type) {
    const int grade = static_cast<int>(type);
    // Grade 0 reads row 1 and grade 4 reads row 5; a negative or too large grade also reads row 5.
    const int key = grade >= 0 && grade <= static_cast<int>(PitchRelease::Failed) ? grade + 1 : 5;
    const PitcherReleaseData* data = Inst().dicData.Find(key);
    if (!data) TableLog::NotExists(Inst(), "PitcherRelease", key);
    return data;
}

template class DictionaryTable<PitcherReleaseTBL, PitcherReleaseData, &PitcherReleaseData::type>;
