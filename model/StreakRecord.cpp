/*
 * Keeps a player's streak values in a fixed array; Renew lengthens a run and Break ends it. Item
 * and SetItem check the index, and the typed accessors go through them.
 */
#include "model/StreakRecord.h"

#include <fmt/format.h>

bool StreakRecord::Value::Renew(int value) {
    if (value <= 0) return false;
    // From 3, Max(5) a call gives 4, Max(5); from 5, Max(5) it gives 6, Max(6).
    ++ongoing;
    if (ongoing > maximum) maximum = ongoing;
    return true;
}

bool StreakRecord::Value::Break() {
    if (ongoing == 0) return false;
    ongoing = 0;
    return true;
}

std::string StreakRecord::Value::ToString() const { return fmt::format("{0}, Max({1})", ongoing, maximum); }

int StreakRecord::Value::CompareByOngoing(const Value& a, const Value& b) {
    // Both values are 16-bit and widened to int, so the difference cannot overflow; a shorter run
    // sorts first.
    return int(a.ongoing) - int(b.ongoing);
}

int StreakRecord::Value::CompareByMaxinum(const Value& a, const Value& b) {
    return int(a.maximum) - int(b.maximum);
}

// The base takes the user first, the reverse of this constructor's order.
StreakRecord::StreakRecord(int _TID, int _userID) : IRecord(_userID, _TID) {}

void StreakRecord::Reset() { record.fill(Value{}); }

StreakRecord::Value StreakRecord::Item(int index) const {
    return index >= 0 && index < kCount ? record[index] : Value{};
}

void StreakRecord::SetItem(int index, Value value) {
    if (index >= 0 && index < kCount) record[index] = value;
}

void StreakRecord::CopyTo(StreakRecord& objRecord, bool isLastValue) const {
    objRecord.playerTID = playerTID;
    objRecord.userID = userID;
    objRecord.record = record;
    if (!isLastValue) return;
    // Changes only the copy: 3, Max(7) arrives there as 3, Max(3).
    for (Value& value : objRecord.record) value.maximum = value.ongoing;
}

StreakRecord StreakRecord::Clone(bool isLastValue) const {
    StreakRecord clone(playerTID, userID);
    CopyTo(clone, isLastValue);
    return clone;
}
