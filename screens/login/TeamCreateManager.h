#pragma once
#include "foundation/Singleton.h"
#include "platform/PlatformInfoList.h"
#include "startup/LineupInfo.h"
#include "startup/SelectInfo.h"

// The state of club creation; it outlives the scene, and every login rebuilds it.
class TeamCreateManager : public Singleton<TeamCreateManager> {
  public:
    void Initialize();
    void Destroy() { Clear(); }
    void Clear();
    // Appends the rows of the basic team to the squad; nothing for a team without rows.
    void SetLineupInfo(int teamTID);

    TeamCreate::LineupInfo lineupInfo;
    TeamCreate::SelectInfo selectInfo;
    PlatformInfoList platformInfoList;

  private:
    friend class Singleton<TeamCreateManager>;
    TeamCreateManager() = default;
};
