/*
 * Stores a batter's counters in one array indexed by Type and derives everything else from them on
 * demand. Writes go through SetItem and reads through Item, which check the index; Add and CopyTo
 * work on the array directly. At-bats, hits and the rates are not stored but worked out by
 * RecordCalc at each call, so they cannot fall out of step with the counters. The comparison
 * functions answer with a signed int, so a sort that wants a bool has to test for a result below
 * 0.
 */
#include "model/BatterRecord.h"

#include "model/RecordCalc.h"
#include "model/ThreeWay.h"

namespace {

using Type = BatterRecord::Type;

// The arguments are swapped to turn ThreeWay's ascending order into a descending one: with 12 for
// a and 8 for b it compares 8 with 12, gets a negative answer and puts a first.
int Descending(const BatterRecord& a, const BatterRecord& b, Type type) {
    return ThreeWay(b.GetRecord(type), a.GetRecord(type));
}

// The first order decides; equal ones put the record with fewer at-bats first.
int ThenFewerAB(int first, const BatterRecord& a, const BatterRecord& b) {
    // With equal first values, 10 at-bats go ahead of 40: the same result from fewer tries ranks
    // higher.
    return first != 0 ? first : ThreeWay(a.AB(), b.AB());
}

}  // namespace

BatterRecord::BatterRecord(int _userID, int _playerTID) : IRecord(_userID, _playerTID) {}

void BatterRecord::Reset() {
    record.fill(0);
    lineup = 0;
    order = 0;
}

void BatterRecord::SetGamePlay(int _lineup, int _order) {
    // Both are stored in eight bits, so only 0 to 255 survive the cast; 256 would become 0, which
    // for the order means he did not play.
    lineup = static_cast<std::uint8_t>(_lineup);
    order = static_cast<std::uint8_t>(_order);
}

void BatterRecord::AddRecord(Type type, int value) {
    // RecordMax passed as a type does nothing: reading it gives 0 and SetItem ignores index 19.
    if (value > 0) SetItem(static_cast<int>(type), GetRecord(type) + value);
}

void BatterRecord::SetRecord(Type type, int value) {
    if (value > 0) SetItem(static_cast<int>(type), value);
}

int BatterRecord::Item(int index) const { return index >= 0 && index < kCount ? record[index] : 0; }

void BatterRecord::SetItem(int index, int value) {
    // Unlike AddRecord and SetRecord this takes 0 and negative values, so it is the way to lower a
    // single counter.
    if (index >= 0 && index < kCount) record[index] = value;
}

void BatterRecord::Add(const BatterRecord& objRecord) {
    // Only counters are merged; ids, position, lineup and order stay this record's own. Adding a
    // record to itself doubles it, as each counter is read before it is written.
    for (int i = 0; i < kCount; ++i) AddRecord(static_cast<Type>(i), objRecord.record[i]);
}

void BatterRecord::CopyTo(BatterRecord& objRecord) const {
    // Replaces the target's identity along with its counters, so nothing of its former content
    // remains.
    objRecord.userID = userID;
    objRecord.playerTID = playerTID;
    objRecord.position = position;
    objRecord.lineup = lineup;
    objRecord.order = order;
    objRecord.record = record;
}

BatterRecord BatterRecord::Clone() const {
    // The constructor sets just the two ids and zeroes the rest, which CopyTo then fills.
    BatterRecord clone(userID, playerTID);
    CopyTo(clone);
    return clone;
}

int BatterRecord::AB() const {
    // For example, 5 plate appearances with 1 sacrifice and 1 walk leave 3 at-bats.
    return RecordCalc::AB(GetRecord(Type::Bat), GetRecord(Type::SacrificeHit), GetRecord(Type::Balls), 0);
}

int BatterRecord::HIT() const {
    // Takes the four kinds of hit together; Hit1 alone is just one of them.
    return RecordCalc::HIT(GetRecord(Type::Hit1), GetRecord(Type::Hit2), GetRecord(Type::Hit3),
                           GetRecord(Type::Homerun));
}

int BatterRecord::BSD() const { return RecordCalc::BSD(GetRecord(Type::Balls), 0); }

float BatterRecord::AVG() const { return RecordCalc::AVG(HIT(), AB()); }

float BatterRecord::OBP() const {
    // Built on HIT and AB, so a change to how either is derived also moves this rate, and OPS with
    // it.
    return RecordCalc::OBP(HIT(), AB(), GetRecord(Type::Balls), 0, GetRecord(Type::SacrificeHit));
}

float BatterRecord::SLG() const {
    return RecordCalc::SLG(HIT(), AB(), GetRecord(Type::Hit2), GetRecord(Type::Hit3),
                           GetRecord(Type::Homerun));
}

float BatterRecord::OPS() const { return RecordCalc::OPS(OBP(), SLG()); }

int BatterRecord::CompareByTeam(const BatterRecord& a, const BatterRecord& b) {
    // Ascending by user id, which brings the records of one user together; it does not rank them.
    return ThreeWay(a.userID, b.userID);
}

int BatterRecord::CompareByGame(const BatterRecord& a, const BatterRecord& b) {
    return Descending(a, b, Type::Game);
}

int BatterRecord::CompareByBat(const BatterRecord& a, const BatterRecord& b) {
    return Descending(a, b, Type::Bat);
}

int BatterRecord::CompareBySacrificeHit(const BatterRecord& a, const BatterRecord& b) {
    return Descending(a, b, Type::SacrificeHit);
}

int BatterRecord::CompareByHit1(const BatterRecord& a, const BatterRecord& b) {
    return Descending(a, b, Type::Hit1);
}

int BatterRecord::CompareByHit2(const BatterRecord& a, const BatterRecord& b) {
    return Descending(a, b, Type::Hit2);
}

int BatterRecord::CompareByHit3(const BatterRecord& a, const BatterRecord& b) {
    return Descending(a, b, Type::Hit3);
}

int BatterRecord::CompareByStrikeOut(const BatterRecord& a, const BatterRecord& b) {
    return Descending(a, b, Type::StrikeOut);
}

int BatterRecord::CompareByStealSuccess(const BatterRecord& a, const BatterRecord& b) {
    return Descending(a, b, Type::StealSuccess);
}

int BatterRecord::CompareByAB(const BatterRecord& a, const BatterRecord& b) {
    // At-bats are derived and have no Type, so Descending cannot be used and the swap is written
    // out.
    return ThreeWay(b.AB(), a.AB());
}

int BatterRecord::CompareByRBI(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(Descending(a, b, Type::RBI), a, b);
}

int BatterRecord::CompareByRuns(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(Descending(a, b, Type::Runs), a, b);
}

int BatterRecord::CompareByBalls(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(Descending(a, b, Type::Balls), a, b);
}

int BatterRecord::CompareByHIT(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(ThreeWay(b.HIT(), a.HIT()), a, b);
}

int BatterRecord::CompareByAVG(const BatterRecord& a, const BatterRecord& b) {
    // The at-bats decide only when the two floats are exactly equal, not when they merely look
    // alike after rounding for display.
    return ThenFewerAB(ThreeWay(b.AVG(), a.AVG()), a, b);
}

int BatterRecord::CompareByOBP(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(ThreeWay(b.OBP(), a.OBP()), a, b);
}

int BatterRecord::CompareByOPS(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(ThreeWay(b.OPS(), a.OPS()), a, b);
}

int BatterRecord::CompareBySLG(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(ThreeWay(b.SLG(), a.SLG()), a, b);
}

int BatterRecord::CompareByHomerun(const BatterRecord& a, const BatterRecord& b) {
    const int first = Descending(a, b, Type::Homerun);
    // Three steps in all: home runs, then slugging, then fewer at-bats, the last coming from
    // within CompareBySLG.
    return first != 0 ? first : CompareBySLG(a, b);
}

int BatterRecord::CompareByLineupNo(const BatterRecord& a, const BatterRecord& b) {
    // Slot 3 order 1 comes before slot 3 order 2, and both before slot 4 order 1. A record never
    // given a place has slot 0 and order 0, so it sorts ahead of the starter in slot 0.
    const int first = ThreeWay(a.lineup, b.lineup);
    return first != 0 ? first : ThreeWay(a.order, b.order);
}
