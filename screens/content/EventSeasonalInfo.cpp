/*
 * Joins one event's seasonal table rows with the player's point total and derives the step
 * position from them. The constructor looks the rows up by the event's table id; later the setters
 * store totals and write reward states into the shared reward list. The current step is not stored
 * but looked up from totalPoint at each call, so the step getters follow a new total at once.
 * Missing rows give null, 0 or no action.
 */
#include "screens/content/EventSeasonalInfo.h"

EventSeasonalInfo::EventSeasonalInfo(const Net::EventSetInfo& evInfo) : EventInfo(evInfo) {
    SetData(eventTID());
}

void EventSeasonalInfo::SetData(int tID) {
    defineData = SeasonalEventDefineTBL::GetData(tID);
    rewardListData = SeasonalRewardTBL::GetDataList(tID);
    stepListData = SeasonalStepTBL::GetDataList(tID);
    dropListData = SeasonalDropTBL::GetDataList(tID);
    aniListData = SeasonalAnimationTBL::GetDataList(tID);
}

void EventSeasonalInfo::SetTotalPoint(int point) {
    // The gain must be taken before the total is overwritten: 120 then 150 gives 30. The first
    // call counts from 0, so its gain is the whole total.
    addPoint = point - totalPoint;
    totalPoint = point;
}

void EventSeasonalInfo::SetSpecialBuy(int spcStep) {
    specialStepNo = spcStep;
    // The last row's totalPoint is the end of the race; reaching it exactly already counts as
    // complete. The current step and this flag both come from totalPoint, so a new total has to be
    // set before this call.
    const SeasonalStepData* last =
        stepListData && !stepListData->lstData.empty() ? &stepListData->lstData.back() : nullptr;
    const bool bStepComplete = last && totalPoint >= last->totalPoint;
    if (rewardListData) rewardListData->OnRefreshState(currStepNo(), bStepComplete);
}

void EventSeasonalInfo::SetTake(int stepNo) {
    if (rewardListData) rewardListData->SetTake(stepNo, isSpecialBuy());
}

const SeasonalEvent::RewardInfo* EventSeasonalInfo::GetAutoRewardInfo(SeasonalEvent::RewardType type) const {
    return rewardListData ? rewardListData->GetAutoRewardInfo(type) : nullptr;
}

const SeasonalStepData* EventSeasonalInfo::GetStepDataByPoint(int point) const {
    return stepListData ? stepListData->GetStepData(point) : nullptr;
}

const SeasonalStepData* EventSeasonalInfo::GetStepDataByStepNo(int step) const {
    return stepListData ? stepListData->Find(step) : nullptr;
}

const SeasonalStepData* EventSeasonalInfo::currStepData() const { return GetStepDataByPoint(totalPoint); }

// 0 stands for no step, which GetCurrPoint relies on.
int EventSeasonalInfo::currStepNo() const {
    const SeasonalStepData* step = currStepData();
    return step ? step->stepNo : 0;
}

int EventSeasonalInfo::currNeedPoint() const {
    const SeasonalStepData* step = currStepData();
    return step ? step->needPoint : 0;
}

int EventSeasonalInfo::prevStepNo() const {
    const SeasonalStepData* step = prevStepData();
    return step ? step->stepNo : 0;
}

int EventSeasonalInfo::prevNeedPoint() const {
    const SeasonalStepData* step = prevStepData();
    return step ? step->needPoint : 0;
}

int EventSeasonalInfo::nextStepNo() const {
    const SeasonalStepData* step = nextStepData();
    return step ? step->stepNo : 0;
}

int EventSeasonalInfo::nextNeedPoint() const {
    const SeasonalStepData* step = nextStepData();
    return step ? step->needPoint : 0;
}

int EventSeasonalInfo::GetCurrPoint() const {
    if (currStepNo() <= 0) return totalPoint;
    // On the first step the lookup of the step before finds no row, so the whole total is the
    // progress.
    const SeasonalStepData* prev = GetStepDataByStepNo(prevStepNo());
    if (!prev) return totalPoint;
    // With a total of 250 and a previous row ending at 200, 50 points lie in this step; if the
    // step needs 100, currPrecent gives 50.
    const int inStep = totalPoint - prev->totalPoint;
    return inStep < 0 ? 0 : inStep;
}

float EventSeasonalInfo::currPrecent() const {
    const int need = currNeedPoint();
    return need > 0 ? static_cast<float>(GetCurrPoint()) / static_cast<float>(need) * 100.0f : 0.0f;
}
