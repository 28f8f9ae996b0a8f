#pragma once
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"

class TeamRecord;

// A team's sums over its batter and pitcher records (player 0). Only values above 0 are added.
class TeamTotalRecord {
  public:
    explicit TeamTotalRecord(int _userID);

    void Reset();
    void Add(const BatterRecord& record) { batterRecords.Add(record); }
    void Add(const PitcherRecord& record) { pitcherRecords.Add(record); }
    // Every batter record, then every pitcher record of the team.
    void Add(const TeamRecord& record);

    int userID;
    BatterRecord batterRecords;
    PitcherRecord pitcherRecords;
};
