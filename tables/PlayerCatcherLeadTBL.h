#pragma once
#include <array>

#include "tables/DictionaryTable.h"
#include "tables/PlayerPitchStat.h"

// One pitch suggestion slot of a catcher's lead.
struct LeadSlotData {
    static constexpr int RollMax = 10000;

    // One weight per PitchStatType in ten-thousandths: Control (0) means a random pitch of the
    // pitcher, the others the pitch that sorts last by BallPower, Velocity or Movement.
    std::array<int, static_cast<int>(PitchStatType::Max)> pitchStatProb{};
    // Chance in ten-thousandths that the slot's pitch is revealed.
    int detectProb = 0;

    // The choice for a roll of 1 to 10000: weights of 0 or less are skipped, each positive weight
    // takes the next rolls in order, and a roll above their total chooses Control.
    PitchStatType ChoosePitchStat(int roll) const;
    // Whether a roll of 1 to 10000 reveals the slot's pitch.
    bool IsDetect(int roll) const { return roll <= detectProb; }
};

// The suggestion slots of one catcher lead value.
struct PlayerCatcherLeadData {
    static constexpr int SlotCount = 8;

    int lead = 0;
    std::array<LeadSlotData, SlotCount> slotData{};
    int minSpeed = 0;  // the minimum speed every slot's suggestion carries
};

// Catcher suggestion slots by exact lead value (no nearest-value fallback), from
// "KQ/PlayerCatcherLead": lead, then per slot four weights and the detect chance, then the
// minimum speed; 42 integer columns, no header. A repeated lead value is skipped.
class PlayerCatcherLeadTBL
    : public DictionaryTable<PlayerCatcherLeadTBL, PlayerCatcherLeadData, &PlayerCatcherLeadData::lead> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static PlayerCatcherLeadData ParseRow(TableRow& row);
};
