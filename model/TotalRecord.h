#pragma once
#include <memory>
#include <string>

#include "model/BatterRecord.h"
#include "model/IRecord.h"
#include "model/PitcherRecord.h"

// One player's batting and pitching figures, read from the match records it is given (it keeps
// them shared, not copied).
class TotalRecord : public IRecord {
  public:
    // Holds one record or nothing.
    struct RecordSet {
        std::shared_ptr<const IRecord> gameRecord;
        bool empty() const { return gameRecord == nullptr; }
    };

    // _uID is not kept.
    TotalRecord(int _uID, int _TID, int _userID);

    RecordType recordType() const override { return RecordType::Total; }

    // Views _gRecord as the batting record; _sRecord is not kept.
    void SetReocrd(std::shared_ptr<const BatterRecord> _gRecord,
                   std::shared_ptr<const BatterRecord> _sRecord);
    // Views _gRecord as the pitching record; _sRecord is not kept.
    void SetRecord(std::shared_ptr<const PitcherRecord> _gRecord,
                   std::shared_ptr<const PitcherRecord> _sRecord);
    void Reset();

    // The counter, or 0 without a record of that kind.
    int GetRecord(BatterRecord::Type type) const;
    int GetRecord(PitcherRecord::Type type) const;

    int AB() const;
    int HIT() const;
    int B_BSD() const;
    float AVG() const;
    float OBP() const;
    float SLG() const;
    float OPS() const;

    std::string InningString() const;
    float Inning() const;
    int P_BSD() const;
    float ERA() const;
    float WHIP() const;

    RecordSet batters;
    RecordSet pitchers;
    std::shared_ptr<IRecord> reals;
};
