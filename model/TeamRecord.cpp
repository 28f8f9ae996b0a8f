/*
 * Holds one side's match records by player. The public methods differ by record kind but share the
 * templates below, which search a list linearly by playerTID and keep insertion order. Insert
 * stores the caller's record itself, Add and Copy write into the held record or store a clone, and
 * the team sums are built anew on each call. Streak methods depend on streakRecords, whose
 * presence is set by the constructor and marks whether streaks are kept.
 */
#include "model/TeamRecord.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

template <typename R>
using List = TeamRecord::List<R>;

template <typename R>
typename List<R>::const_iterator FindIn(const List<R>& list, int tid) {
    return std::find_if(list.begin(), list.end(),
                        [tid](const auto& record) { return record->playerTID == tid; });
}

template <typename R>
std::shared_ptr<R> Find(const List<R>& list, int tid) {
    // Player 0 counts as no player and finds nothing; Remove has no such check, so there 0 takes
    // out the first record numbered 0.
    if (tid == 0) return nullptr;
    auto it = FindIn(list, tid);
    return it == list.end() ? nullptr : *it;
}

template <typename R>
void Remove(List<R>& list, int tid) {
    auto it = FindIn(list, tid);
    if (it != list.end()) list.erase(it);
}

template <typename R>
void Insert(List<R>& list, std::shared_ptr<R> record, bool overlapCheck) {
    // The record is held by value, so one that is already in the list survives its removal here
    // and moves to the end.
    if (overlapCheck) Remove(list, record->playerTID);
    list.push_back(std::move(record));
}

template <typename R>
std::shared_ptr<R> CloneOf(const R& record) {
    // StreakRecord's Clone requires an argument, so if constexpr keeps the plain Clone() call from
    // being compiled for it; false carries the longest runs over.
    if constexpr (std::is_same_v<R, StreakRecord>)
        return std::make_shared<R>(record.Clone(false));
    else
        return std::make_shared<R>(record.Clone());
}

template <typename R>
void Gather(const List<R>& list, List<R>& outRecord, bool clone) {
    for (const auto& record : list) outRecord.push_back(clone ? CloneOf(*record) : record);
}

template <typename R>
bool GatherAsRecords(const List<R>& list, List<IRecord>& records) {
    // assign replaces the caller's content, and the base pointers it stores lead to the held
    // records, not to copies.
    records.assign(list.begin(), list.end());
    return !records.empty();
}

template <typename R>
std::shared_ptr<R> AddInto(List<R>& list, const R& record) {
    if (auto held = Find(list, record.playerTID)) {
        // The held object is changed in place, so others sharing it see the new counters.
        held->Add(record);
        return held;
    }
    // A clone keeps later additions for this player out of the caller's record.
    list.push_back(CloneOf(record));
    return list.back();
}

template <typename R>
R Sum(const List<R>& list, int userID) {
    R total(userID, 0);
    // Counter i of the total is the sum of Item(i) over the list: two records with 2 and 1 there
    // give 3.
    for (const auto& record : list)
        for (int i = 0; i < R::kCount; ++i) total.SetItem(i, total.Item(i) + record->Item(i));
    return total;
}

}  // namespace

TeamRecord::TeamRecord(int _userID, bool isUser) : userID(_userID) {
    if (isUser) streakRecords.emplace();
}

void TeamRecord::Reset() {
    batterRecords.clear();
    pitcherRecords.clear();
    // clear() empties the list inside the optional; reset() on the optional would instead switch
    // streak keeping off.
    if (streakRecords) streakRecords->clear();
}

void TeamRecord::InsertBatterRecord(std::shared_ptr<BatterRecord> record, bool overlapCheck) {
    Insert(batterRecords, std::move(record), overlapCheck);
}

void TeamRecord::InsertPitcherRecord(std::shared_ptr<PitcherRecord> record, bool overlapCheck) {
    Insert(pitcherRecords, std::move(record), overlapCheck);
}

void TeamRecord::InsertStreakRecord(std::shared_ptr<StreakRecord> record, bool overlapCheck) {
    if (streakRecords) Insert(*streakRecords, std::move(record), overlapCheck);
}

void TeamRecord::RemoveBatterRecord(int _TID) { Remove(batterRecords, _TID); }

void TeamRecord::RemovePitcherRecord(int _TID) { Remove(pitcherRecords, _TID); }

void TeamRecord::RemoveStreakRecord(int _TID) {
    if (streakRecords) Remove(*streakRecords, _TID);
}

std::shared_ptr<BatterRecord> TeamRecord::FindBatterRecord(int _TID) const {
    return Find(batterRecords, _TID);
}

std::shared_ptr<PitcherRecord> TeamRecord::FindPitcherRecord(int _TID) const {
    return Find(pitcherRecords, _TID);
}

std::shared_ptr<StreakRecord> TeamRecord::FindStreakRecord(int _TID) const {
    return streakRecords ? Find(*streakRecords, _TID) : nullptr;
}

std::shared_ptr<BatterRecord> TeamRecord::MakeBatterRecord(int _TID) {
    if (auto held = FindBatterRecord(_TID)) return held;
    return batterRecords.emplace_back(std::make_shared<BatterRecord>(0, _TID));
}

std::shared_ptr<PitcherRecord> TeamRecord::MakePitcherRecord(int _TID) {
    if (auto held = FindPitcherRecord(_TID)) return held;
    return pitcherRecords.emplace_back(std::make_shared<PitcherRecord>(0, _TID));
}

std::shared_ptr<StreakRecord> TeamRecord::MakeStreakRecord(int _TID, int _userID) {
    if (!streakRecords) return nullptr;
    if (auto held = FindStreakRecord(_TID)) return held;
    // StreakRecord takes player then user, while the batter and pitcher records take user then
    // player; both are ints, so a swap would compile.
    return streakRecords->emplace_back(std::make_shared<StreakRecord>(_TID, _userID));
}

void TeamRecord::GatherBatterRecord(List<BatterRecord>& outRecord, bool clone) const {
    Gather(batterRecords, outRecord, clone);
}

void TeamRecord::GatherPitcherRecord(List<PitcherRecord>& outRecord, bool clone) const {
    Gather(pitcherRecords, outRecord, clone);
}

void TeamRecord::GatherStreakRecord(List<StreakRecord>& outRecord, bool clone) const {
    if (streakRecords) Gather(*streakRecords, outRecord, clone);
}

bool TeamRecord::GatherBatterLineupRecord(List<IRecord>& records) const {
    return GatherAsRecords(batterRecords, records);
}

bool TeamRecord::GatherPitcherLineupRecord(List<IRecord>& records) const {
    return GatherAsRecords(pitcherRecords, records);
}

bool TeamRecord::GatherStreakLineupRecord(List<IRecord>& records) const {
    // Returns before touching records, so without streaks the caller's list keeps its old content.
    if (!streakRecords) return false;
    return GatherAsRecords(*streakRecords, records);
}

std::shared_ptr<BatterRecord> TeamRecord::AddBatterRecord(const BatterRecord& record) {
    return AddInto(batterRecords, record);
}

std::shared_ptr<PitcherRecord> TeamRecord::AddPitcherRecord(const PitcherRecord& record) {
    return AddInto(pitcherRecords, record);
}

std::shared_ptr<StreakRecord> TeamRecord::CopyStreakRecord(const StreakRecord& record, bool isLastValue) {
    if (!streakRecords) return nullptr;
    if (auto held = FindStreakRecord(record.playerTID)) {
        // Overwrites the held values instead of adding to them, because a run is a state and not a
        // count; the user id is overwritten as well.
        record.CopyTo(*held, isLastValue);
        return held;
    }
    return streakRecords->emplace_back(std::make_shared<StreakRecord>(record.Clone(isLastValue)));
}

BatterRecord TeamRecord::GetTeamBatterRecord() const { return Sum(batterRecords, userID); }

PitcherRecord TeamRecord::GetTeamPitcherRecord() const { return Sum(pitcherRecords, userID); }
