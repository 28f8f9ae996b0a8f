/*
 * Computes batting and pitching figures on demand from one shared game record of each kind.
 * SetReocrd and SetRecord store the record, the two GetRecord overloads read a counter from it,
 * and the rate methods pass those counters to RecordCalc. The results are not cached, so a later
 * change to a shared record shows in the next call.
 */
#include "model/TotalRecord.h"

#include <utility>

#include "model/RecordCalc.h"

using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;

TotalRecord::TotalRecord(int, int _TID, int _userID) : IRecord(_userID, _TID) {}

void TotalRecord::SetReocrd(std::shared_ptr<const BatterRecord> _gRecord,
                            std::shared_ptr<const BatterRecord>) {
    batters.gameRecord = std::move(_gRecord);
}

void TotalRecord::SetRecord(std::shared_ptr<const PitcherRecord> _gRecord,
                            std::shared_ptr<const PitcherRecord>) {
    pitchers.gameRecord = std::move(_gRecord);
}

void TotalRecord::Reset() {
    batters = {};
    pitchers = {};
    reals.reset();
}

int TotalRecord::GetRecord(BType type) const {
    // A missing record, or one of another kind, reads as 0; the kind check is also what makes the
    // static_cast below valid.
    if (batters.empty() || batters.gameRecord->recordType() != RecordType::Batter) return 0;
    return static_cast<const BatterRecord&>(*batters.gameRecord).GetRecord(type);
}

int TotalRecord::GetRecord(PType type) const {
    if (pitchers.empty() || pitchers.gameRecord->recordType() != RecordType::Pitcher) return 0;
    return static_cast<const PitcherRecord&>(*pitchers.gameRecord).GetRecord(type);
}

int TotalRecord::AB() const {
    // The arguments are plain ints, so a swap would compile: sacrifice hits come before balls
    // here, but last in OBP.
    return RecordCalc::AB(GetRecord(BType::Bat), GetRecord(BType::SacrificeHit), GetRecord(BType::Balls), 0);
}

int TotalRecord::HIT() const {
    return RecordCalc::HIT(GetRecord(BType::Hit1), GetRecord(BType::Hit2), GetRecord(BType::Hit3),
                           GetRecord(BType::Homerun));
}

int TotalRecord::B_BSD() const { return GetRecord(BType::Balls); }

float TotalRecord::AVG() const { return RecordCalc::AVG(HIT(), AB()); }

float TotalRecord::OBP() const {
    return RecordCalc::OBP(HIT(), AB(), GetRecord(BType::Balls), 0, GetRecord(BType::SacrificeHit));
}

float TotalRecord::SLG() const {
    return RecordCalc::SLG(HIT(), AB(), GetRecord(BType::Hit2), GetRecord(BType::Hit3),
                           GetRecord(BType::Homerun));
}

// Adds the two floats as computed, without rounding: 0.350 and 0.500 give 0.850.
float TotalRecord::OPS() const { return OBP() + SLG(); }

std::string TotalRecord::InningString() const { return RecordCalc::InningString(GetRecord(PType::Outs)); }

float TotalRecord::Inning() const { return RecordCalc::Inning(GetRecord(PType::Outs)); }

int TotalRecord::P_BSD() const { return GetRecord(PType::Balls); }

float TotalRecord::ERA() const {
    // Takes the raw outs, whereas WHIP takes the innings already converted by Inning().
    return RecordCalc::ERA(GetRecord(PType::Game), GetRecord(PType::PRuns), GetRecord(PType::Outs));
}

float TotalRecord::WHIP() const {
    return RecordCalc::WHIP(GetRecord(PType::Game), GetRecord(PType::Balls), GetRecord(PType::PHit),
                            Inning());
}
