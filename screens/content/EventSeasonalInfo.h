#pragma once
#include "screens/content/EventInfo.h"
#include "tables/SeasonalAnimationTBL.h"
#include "tables/SeasonalDropTBL.h"
#include "tables/SeasonalEventDefineTBL.h"
#include "tables/SeasonalRewardTBL.h"
#include "tables/SeasonalStepTBL.h"

// A points race in steps, each with a normal and a special reward. The record reads the seasonal
// tables' own lists, so the reward states the answers write live in those rows.
class EventSeasonalInfo : public EventInfo {
  public:
    explicit EventSeasonalInfo(const Net::EventSetInfo& evInfo);

    void SetData(int eventTID);
    // Definition, rewards, steps and drops were all found (the motions are not required).
    bool isValid() const { return defineData && rewardListData && stepListData && dropListData; }
    bool isSpecialBuy() const { return specialStepNo > 0; }
    void SetTotalPoint(int point);
    // The special track unlocked from that step: the special rewards of passed steps become
    // takeable.
    void SetSpecialBuy(int spcStep);
    void SetTake(int stepNo);
    const SeasonalEvent::RewardInfo* GetAutoRewardInfo(SeasonalEvent::RewardType type) const;

    const SeasonalStepData* currStepData() const;
    int currStepNo() const;
    int currNeedPoint() const;
    const SeasonalStepData* prevStepData() const { return GetStepDataByStepNo(currStepNo() - 1); }
    int prevStepNo() const;
    int prevNeedPoint() const;
    const SeasonalStepData* nextStepData() const { return GetStepDataByStepNo(currStepNo() + 1); }
    int nextStepNo() const;
    int nextNeedPoint() const;
    const SeasonalStepData* GetStepDataByPoint(int point) const;
    const SeasonalStepData* GetStepDataByStepNo(int step) const;
    // The points gained inside the current step.
    int GetCurrPoint() const;
    int currPoint() const { return GetCurrPoint(); }
    // Percent of the current step reached; 0 for a step that needs no points.
    float currPrecent() const;

    const SeasonalEventDefineData* defineData = nullptr;
    SeasonalRewardListData* rewardListData = nullptr;
    const SeasonalStepListData* stepListData = nullptr;
    const SeasonalDropListData* dropListData = nullptr;
    const SeasonalAnimationListData* aniListData = nullptr;
    int specialStepNo = 0;
    int addPoint = 0;  // gained by the last update
    int totalPoint = 0;
};
