#pragma once
#include <vector>

#include "tables/DictionaryTable.h"
#include "tables/PlayerDefinePitch.h"

// Every pitch definition by id, in load order.
class PlayerDefinePitchTBL
    : public DictionaryTable<PlayerDefinePitchTBL, PlayerDefinePitch, &PlayerDefinePitch::TID> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static PlayerDefinePitch ParseRow(TableRow& row);

    // Null without a message for ids of 0 or less; null with
    // "[TBL] {0} : PitchTID({1}) is not exists!" for an absent id.
    static const PlayerDefinePitch* GetData(int pitchTID);
    // Every row whose conditions equal terms, in load order; empty (with a message) when none.
    static std::vector<const PlayerDefinePitch*> GetDataByPitch(const ITerms& terms);
};
