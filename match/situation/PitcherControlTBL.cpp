/*
 * Reads the control rows, finds one by a fractional control value and rolls its careless chance.
 */
#include "match/situation/PitcherControlTBL.h"

#include "engine/Random.h"
#include "match/situation/BattingStat.h"
#include "tables/KeyedTableLoading.h"

constexpr TableInfo PitcherControlTBL::info{"PitcherControlTBL", "KQ", "PitcherControl"};

bool PitcherControlData::GetCarelssPitchByProb() const {
    // The upper bound is excluded, so a chance of 250 wins on draws 0 to 249, which is 2.5
    // percent; 0 never wins.
    return engine::Random::Range(0, 10000) < careless_pitch;
}

PitcherControlData PitcherControlTBL::ParseRow(TableRow& row) {
    PitcherControlData data;
    data.stats = row.Int(0);
    data.careless_pitch = row.Int(1);
    data.wild_pitch = row.Int(2);
    return data;
}

const PitcherControlData* PitcherControlTBL::GetData(float stat) {
    const PitcherControlData* data = Inst().dicData.Find(BattingStat::Key(stat));
    if (!data) TableLog::NotExists(Inst(), "PitcherControl", stat);
    return data;
}

template class DictionaryTable<PitcherControlTBL, PitcherControlData, &PitcherControlData::stats>;
