#pragma once
#include "tables/SeasonalRewardTBL.h"

class EventSeasonalInfo;

namespace SeasonalEvent {

// The seasonal screens' view of one seasonal event. It names the event by its id and finds the
// record anew on every read, so a box open across a fresh event list never reads a record that
// list replaced; null (and every value empty) once the event is gone.
class SetInfo {
  public:
    void SetData(const EventSeasonalInfo* info);
    EventSeasonalInfo* esInfo() const;

    int uID = 0;
    int tID = 0;

    // The step list's last step not reached yet: more points can be gained.
    bool IsPointAction() const;
    bool isPointAction() const { return IsPointAction(); }
    const RewardInfo* GetAutoRewardInfo(RewardType type) const;
    int GetTakeCount(RewardType type) const;
    bool IsTakeReward(RewardType type) const { return GetTakeCount(type) > 0; }
    bool IsDoneReward(RewardType type) const { return IsTakeReward(type); }
};

}  // namespace SeasonalEvent
