#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "model/BatterRecord.h"
#include "model/IRecord.h"
#include "model/PitcherRecord.h"
#include "model/StreakRecord.h"

// The records of one side in one match: batter, pitcher and (for a side whose streaks are
// followed) streak records, each list in insertion order. Records are shared: a find or a gather
// without clone hands out the held record itself.
class TeamRecord {
  public:
    template <typename R>
    using List = std::vector<std::shared_ptr<R>>;

    // Streaks are kept only when isUser.
    TeamRecord(int _userID, bool isUser);

    void Reset();

    // With overlapCheck the player's earlier record is removed first; then the record is appended.
    void InsertBatterRecord(std::shared_ptr<BatterRecord> record, bool overlapCheck);
    void InsertPitcherRecord(std::shared_ptr<PitcherRecord> record, bool overlapCheck);
    void InsertStreakRecord(std::shared_ptr<StreakRecord> record, bool overlapCheck);
    // Removes the player's first record.
    void RemoveBatterRecord(int _TID);
    void RemovePitcherRecord(int _TID);
    void RemoveStreakRecord(int _TID);
    // The player's first record; null for player 0 and when there is none.
    std::shared_ptr<BatterRecord> FindBatterRecord(int _TID) const;
    std::shared_ptr<PitcherRecord> FindPitcherRecord(int _TID) const;
    std::shared_ptr<StreakRecord> FindStreakRecord(int _TID) const;
    // The player's record, or a new empty one appended (user 0; streaks with the given user).
    std::shared_ptr<BatterRecord> MakeBatterRecord(int _TID);
    std::shared_ptr<PitcherRecord> MakePitcherRecord(int _TID);
    std::shared_ptr<StreakRecord> MakeStreakRecord(int _TID, int _userID);
    // Appends every record (or a clone of each) to outRecord.
    void GatherBatterRecord(List<BatterRecord>& outRecord, bool clone) const;
    void GatherPitcherRecord(List<PitcherRecord>& outRecord, bool clone) const;
    void GatherStreakRecord(List<StreakRecord>& outRecord, bool clone) const;
    // records becomes a new list of every record of the kind; true when it is not empty.
    bool GatherBatterLineupRecord(List<IRecord>& records) const;
    bool GatherPitcherLineupRecord(List<IRecord>& records) const;
    bool GatherStreakLineupRecord(List<IRecord>& records) const;

    // Adds the counters into the player's held record, or holds a clone. Returns the held record.
    std::shared_ptr<BatterRecord> AddBatterRecord(const BatterRecord& record);
    std::shared_ptr<PitcherRecord> AddPitcherRecord(const PitcherRecord& record);
    // Copies into the player's held streak record, or holds a clone. Null without streaks.
    std::shared_ptr<StreakRecord> CopyStreakRecord(const StreakRecord& record, bool isLastValue);

    // A new record (this user, player 0) whose counters are the sums over all records.
    BatterRecord GetTeamBatterRecord() const;
    PitcherRecord GetTeamPitcherRecord() const;

    int userID;
    List<BatterRecord> batterRecords;
    List<PitcherRecord> pitcherRecords;
    // Absent for a side whose streaks are not followed; every streak operation then does nothing.
    std::optional<List<StreakRecord>> streakRecords;
};
