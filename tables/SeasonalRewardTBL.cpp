/*
 * Loads the step rewards of seasonal events and keeps the player's progress on them. Unlike plain
 * table data, the rows change after loading: SetTake and OnRefreshState move the reward states,
 * and the queries read them back. Calls on a list fan out to its steps, and each step works on its
 * normal and special track. Since the states live in the rows themselves, Destroy discards them
 * too.
 */
#include "tables/SeasonalRewardTBL.h"

#include <algorithm>

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo SeasonalRewardTBL::info{"SeasonalRewardTBL", "KQ", "SeasonalReward"};

namespace {

using SeasonalEvent::RewardInfo;
using SeasonalEvent::RewardType;

// The track's info; none for All.
const RewardInfo* Track(const SeasonalRewardData& data, RewardType type) {
    switch (type) {
        case RewardType::Normal:
            return &data.norRewardInfo;
        case RewardType::Special:
            return &data.spcRewardInfo;
        default:
            return nullptr;
    }
}

// Applies the test to the chosen track, or to both for All, where one passing track is enough. All
// is handled first because Track has no single info to give for it.
template <typename Test>
bool Either(const SeasonalRewardData& data, RewardType type, Test test) {
    if (type == RewardType::All) return test(data.norRewardInfo) || test(data.spcRewardInfo);
    const RewardInfo* info = Track(data, type);
    return info && test(*info);
}

}  // namespace

bool SeasonalRewardData::IsTake(RewardType type) const {
    return Either(*this, type, [](const RewardInfo& info) { return info.IsTake(); });
}

bool SeasonalRewardData::IsDone(RewardType type) const {
    return Either(*this, type, [](const RewardInfo& info) { return info.IsDone(); });
}

// With All this means at least one track is complete, not both: normal Complete and special Done
// gives true.
bool SeasonalRewardData::IsComplete(RewardType type) const {
    return Either(*this, type, [](const RewardInfo& info) { return info.IsComplete(); });
}

int SeasonalRewardData::GetTakeCount(RewardType type) const {
    // All counts the tracks separately, so a step adds 0, 1 or 2. The inner calls name a single
    // track, which ends the recursion.
    if (type == RewardType::All) return GetTakeCount(RewardType::Normal) + GetTakeCount(RewardType::Special);
    return IsTake(type) ? 1 : 0;
}

const RewardInfo* SeasonalRewardData::GetAutoRewardInfo(RewardType type) const {
    const RewardInfo* info = Track(*this, type);
    return info && info->IsTake() ? info : nullptr;
}

// Both tracks compare the reached step with their own stepNo: with reached 3, step 2 goes from
// Done to Take while step 4 stays Done. A completed normal reward stays Complete.
void SeasonalRewardData::SetTake(int reached, bool bSpecial) {
    norRewardInfo.SetTake(reached);
    // Done is the state OnRefreshState looks for when it later makes special rewards takeable.
    if (bSpecial)
        spcRewardInfo.SetTake(reached);
    else
        spcRewardInfo.SetState(RewardState::Done);
}

void SeasonalRewardData::OnRefreshState(int currStepNo, bool bStepComplete) {
    // With currStepNo 3 and bStepComplete false, steps 1 and 2 change and step 3 does not. Testing
    // for Done keeps a reward already taken from becoming takeable again.
    if ((stepNo < currStepNo || bStepComplete) && spcRewardInfo.IsDone())
        spcRewardInfo.SetState(RewardState::Take);
}

// Returns a writable pointer into lstData, so changes through it alter the table's own row.
SeasonalRewardData* SeasonalRewardListData::Find(int step) {
    for (SeasonalRewardData& data : lstData)
        if (data.stepNo == step) return &data;
    TableLog::DataNotExists(SeasonalRewardTBL::Inst(), fmt::format("{0},{1}", tID, step));
    return nullptr;
}

int SeasonalRewardListData::GetTakeCount(RewardType type) const {
    int count = 0;
    // Counts rewards, not steps: two steps with both tracks takeable give 4 for All.
    for (const SeasonalRewardData& data : lstData) count += data.GetTakeCount(type);
    return count;
}

bool SeasonalRewardListData::IsTake(RewardType type) const {
    return std::any_of(lstData.begin(), lstData.end(),
                       [type](const auto& data) { return data.IsTake(type); });
}

bool SeasonalRewardListData::IsDone(RewardType type) const {
    return std::any_of(lstData.begin(), lstData.end(),
                       [type](const auto& data) { return data.IsDone(type); });
}

// The list is in step order after loading, so this is the takeable reward of the lowest step. All
// gives null, since no step answers it.
const RewardInfo* SeasonalRewardListData::GetAutoRewardInfo(RewardType type) const {
    for (const SeasonalRewardData& data : lstData)
        if (const RewardInfo* info = data.GetAutoRewardInfo(type)) return info;
    return nullptr;
}

void SeasonalRewardListData::SetTake(int stepNo, bool bSpecial) {
    for (SeasonalRewardData& data : lstData) data.SetTake(stepNo, bSpecial);
}

void SeasonalRewardListData::OnRefreshState(int currStepNo, bool bStepComplete) {
    for (SeasonalRewardData& data : lstData) data.OnRefreshState(currStepNo, bStepComplete);
}

SeasonalRewardData SeasonalRewardTBL::ParseRow(TableRow& row) {
    SeasonalRewardData data;
    data.tID = row.Int(0);
    data.stepNo = row.Int(1);
    // Each info gets its own stepNo because RewardInfo::SetTake compares against it. btState is
    // not set here and so starts as Done.
    data.norRewardInfo = {.tID = data.tID,
                          .stepNo = data.stepNo,
                          .type = RewardType::Normal,
                          .itemID = row.Int(2),
                          .itemCount = row.Int(3)};
    data.spcRewardInfo = {.tID = data.tID,
                          .stepNo = data.stepNo,
                          .type = RewardType::Special,
                          .itemID = row.Int(4),
                          .itemCount = row.Int(5)};
    return data;
}

void SeasonalRewardTBL::AddData(TableRow&, SeasonalRewardData&& data) {
    SeasonalRewardListData& list = dicData.FindOrAdd(data.tID);
    // Find needs the list's tID for its log entry.
    list.tID = data.tID;
    list.lstData.push_back(data);
}

void SeasonalRewardTBL::ReadRows(TableReader& reader) {
    TableBase::ReadRows(reader);
    for (const auto& entry : dicData) {
        SeasonalRewardListData& list = *dicData.Find(entry.first);
        // The order matters to GetAutoRewardInfo, which stops at the first takeable step; rows
        // with the same stepNo stay in file order.
        std::stable_sort(
            list.lstData.begin(), list.lstData.end(),
            [](const SeasonalRewardData& a, const SeasonalRewardData& b) { return a.stepNo < b.stepNo; });
    }
}

// Not const, because callers update the reward states in the shared list.
SeasonalRewardListData* SeasonalRewardTBL::GetDataList(int tID) {
    SeasonalRewardListData* list = Inst().dicData.Find(tID);
    if (!list) TableLog::DataNotExists(Inst(), tID);
    return list;
}

SeasonalRewardData* SeasonalRewardTBL::GetData(int tID, int step) {
    SeasonalRewardListData* list = GetDataList(tID);
    // An unknown event logs twice, in GetDataList and here; an unknown step logs once, in Find.
    if (!list) {
        TableLog::DataNotExists(Inst(), fmt::format("{0},{1}", tID, step));
        return nullptr;
    }
    return list->Find(step);
}

template class TableBase<SeasonalRewardTBL>;
