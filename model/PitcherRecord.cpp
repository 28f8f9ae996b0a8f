/*
 * Keeps a pitcher's counters in one array indexed by Type and derives rates and sort orders from
 * it. The methods read single counters through Item and write them through SetItem, which both
 * check the index, while SetRecord and AddRecord also filter the value. Rates hand the counters to
 * RecordCalc and store nothing, so they follow each change. The comparers put high counters first,
 * but low values first for team, order, ERA and WHIP.
 */
#include "model/PitcherRecord.h"

#include "model/RecordCalc.h"
#include "model/ThreeWay.h"

namespace {

using Type = PitcherRecord::Type;

int Descending(const PitcherRecord& a, const PitcherRecord& b, Type type) {
    // The arguments are swapped so that the larger counter sorts first: for 7 against 4 it
    // compares 4 with 7, which is negative.
    return ThreeWay(b.GetRecord(type), a.GetRecord(type));
}

// The first order decides; equal ones fall to the most outs.
int ThenMostOuts(int first, const PitcherRecord& a, const PitcherRecord& b) {
    // With equal strikeouts, 27 outs come before 20.
    return first != 0 ? first : Descending(a, b, Type::Outs);
}

}  // namespace

PitcherRecord::PitcherRecord(int _userID, int _TID) : IRecord(_userID, _TID) {}

void PitcherRecord::Reset() { record.fill(0); }

void PitcherRecord::SetRecord(Type type, int value) {
    if (value >= 0) SetItem(static_cast<int>(type), value);
}

void PitcherRecord::AddRecord(Type type, int value) {
    // For a type outside the array GetRecord gives 0 and SetItem drops the write, so nothing
    // changes.
    if (value > 0) SetItem(static_cast<int>(type), GetRecord(type) + value);
}

int PitcherRecord::Item(int index) const { return index >= 0 && index < kCount ? record[index] : 0; }

void PitcherRecord::SetItem(int index, int value) {
    if (index >= 0 && index < kCount) record[index] = value;
}

void PitcherRecord::Add(const PitcherRecord& objRecord) {
    // Only counters are summed; user, player, position, order and pitchCount stay this record's
    // own.
    for (int i = 0; i < kCount; ++i) AddRecord(static_cast<Type>(i), objRecord.record[i]);
}

void PitcherRecord::CopyTo(PitcherRecord& objRecord) const {
    // Overwrites the target's identity as well as its counters, unlike Add.
    objRecord.userID = userID;
    objRecord.playerTID = playerTID;
    objRecord.position = position;
    objRecord.order = order;
    objRecord.pitchCount = pitchCount;
    objRecord.record = record;
}

PitcherRecord PitcherRecord::Clone() const {
    // The 0 is a placeholder: CopyTo puts this record's userID over it.
    PitcherRecord clone(0, playerTID);
    CopyTo(clone);
    return clone;
}

std::string PitcherRecord::InningString() const { return RecordCalc::InningString(GetRecord(Type::Outs)); }

float PitcherRecord::Inning() const { return RecordCalc::Inning(GetRecord(Type::Outs)); }

int PitcherRecord::BSD() const { return RecordCalc::BSD(GetRecord(Type::Balls), 0); }

float PitcherRecord::ERA() const {
    return RecordCalc::ERA(GetRecord(Type::Game), GetRecord(Type::PRuns), GetRecord(Type::Outs));
}

float PitcherRecord::WHIP() const {
    // This call takes innings, where ERA, Kp9 and BBp9 pass the outs themselves.
    return RecordCalc::WHIP(GetRecord(Type::Game), GetRecord(Type::Balls), GetRecord(Type::PHit), Inning());
}

float PitcherRecord::Kp9() const {
    return RecordCalc::Kp9(GetRecord(Type::PStrikeOut), GetRecord(Type::Outs));
}

float PitcherRecord::BBp9() const { return RecordCalc::BBp9(GetRecord(Type::Balls), GetRecord(Type::Outs)); }

float PitcherRecord::BBpK() const {
    return RecordCalc::BBpK(GetRecord(Type::Balls), GetRecord(Type::PStrikeOut));
}

int PitcherRecord::CompareByTeam(const PitcherRecord& a, const PitcherRecord& b) {
    return ThreeWay(a.userID, b.userID);
}

int PitcherRecord::CompareByPotision(const PitcherRecord& a, const PitcherRecord& b) {
    // Sorts by order, not by the position field, so the starter at 1 comes before the pitcher at
    // 2.
    return ThreeWay(a.order, b.order);
}

int PitcherRecord::CompareByGame(const PitcherRecord& a, const PitcherRecord& b) {
    return Descending(a, b, Type::Game);
}

int PitcherRecord::CompareByOuts(const PitcherRecord& a, const PitcherRecord& b) {
    return Descending(a, b, Type::Outs);
}

int PitcherRecord::CompareByInning(const PitcherRecord& a, const PitcherRecord& b) {
    // Outs rank the innings pitched exactly, without going through the float of Inning().
    return Descending(a, b, Type::Outs);
}

int PitcherRecord::CompareByPHit(const PitcherRecord& a, const PitcherRecord& b) {
    return Descending(a, b, Type::PHit);
}

int PitcherRecord::CompareByPHomerun(const PitcherRecord& a, const PitcherRecord& b) {
    return Descending(a, b, Type::PHomerun);
}

int PitcherRecord::CompareByPRuns(const PitcherRecord& a, const PitcherRecord& b) {
    return Descending(a, b, Type::PRuns);
}

int PitcherRecord::CompareByBalls(const PitcherRecord& a, const PitcherRecord& b) {
    return Descending(a, b, Type::Balls);
}

int PitcherRecord::CompareByBSD(const PitcherRecord& a, const PitcherRecord& b) {
    // Walks are the only counter BSD() uses, so they decide this order.
    return Descending(a, b, Type::Balls);
}

int PitcherRecord::CompareByPStrikeOut(const PitcherRecord& a, const PitcherRecord& b) {
    return ThenMostOuts(Descending(a, b, Type::PStrikeOut), a, b);
}

int PitcherRecord::CompareByCG(const PitcherRecord& a, const PitcherRecord& b) {
    return ThenMostOuts(Descending(a, b, Type::CG), a, b);
}

int PitcherRecord::CompareByERA(const PitcherRecord& a, const PitcherRecord& b) {
    // The arguments are not swapped, so the lower ERA comes first; at an equal ERA, 27 outs come
    // before 18.
    return ThenMostOuts(ThreeWay(a.ERA(), b.ERA()), a, b);
}

int PitcherRecord::CompareByWHIP(const PitcherRecord& a, const PitcherRecord& b) {
    return ThenMostOuts(ThreeWay(a.WHIP(), b.WHIP()), a, b);
}
