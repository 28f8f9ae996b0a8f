/*
 * Parses catcher lead rows and turns a roll into a slot's pitch choice by cumulative weights.
 */
#include "tables/PlayerCatcherLeadTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo PlayerCatcherLeadTBL::info{"PlayerCatcherLeadTBL", "KQ", "PlayerCatcherLead"};

PitchStatType LeadSlotData::ChoosePitchStat(int roll) const {
    // With weights 0, 3000, 5000 and 1000, rolls 1 to 3000 choose index 1, 3001 to 8000 index 2,
    // 8001 to 9000 index 3, and higher rolls fall through to Control.
    int below = 0;
    for (int i = 0; i < static_cast<int>(pitchStatProb.size()); ++i) {
        int weight = pitchStatProb[i];
        if (weight <= 0) continue;
        if (roll > below && roll <= below + weight) return static_cast<PitchStatType>(i);
        below += weight;
    }
    return PitchStatType::Control;
}

PlayerCatcherLeadData PlayerCatcherLeadTBL::ParseRow(TableRow& row) {
    PlayerCatcherLeadData data;
    data.lead = row.Int(0);
    int col = 1;
    for (LeadSlotData& slot : data.slotData) {
        for (int& weight : slot.pitchStatProb) weight = row.Int(col++);
        slot.detectProb = row.Int(col++);
    }
    // Eight slots of five columns each end at column 40, so col is 41 here.
    data.minSpeed = row.Int(col);
    return data;
}

template class DictionaryTable<PlayerCatcherLeadTBL, PlayerCatcherLeadData, &PlayerCatcherLeadData::lead>;
