/*
 * Folds a team's batter and pitcher records into two running totals; adding the same team twice
 * counts it twice, until Reset zeroes both.
 */
#include "model/TeamTotalRecord.h"

#include "model/TeamRecord.h"

TeamTotalRecord::TeamTotalRecord(int _userID)
    : userID(_userID), batterRecords(_userID, 0), pitcherRecords(_userID, 0) {}

void TeamTotalRecord::Reset() {
    batterRecords.record.fill(0);
    pitcherRecords.Reset();
}

void TeamTotalRecord::Add(const TeamRecord& record) {
    for (const auto& batter : record.batterRecords) Add(*batter);
    for (const auto& pitcher : record.pitcherRecords) Add(*pitcher);
}
