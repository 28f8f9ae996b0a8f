/*
 * Does the counter arithmetic of a batter's record on one fixed array, absorbing bad indexes
 * instead of reporting them.
 */
#include "match/core/BatterRecord.h"

BatterRecord::BatterRecord(int _userID, int _playerTID) : IRecord(_userID, _playerTID) {}

int BatterRecord::Item(int index) const { return index >= 0 && index < kCount ? record[index] : 0; }

void BatterRecord::SetItem(int index, int value) {
    if (index >= 0 && index < kCount) record[index] = value;
}

void BatterRecord::Add(const BatterRecord& other) {
    for (int i = 0; i < kCount; ++i)
        if (other.record[i] > 0) record[i] += other.record[i];
}

BatterRecord BatterRecord::Clone() const { return *this; }

void BatterRecord::Reset() {
    record.fill(0);
    lineup = 0;
    order = 0;
}
