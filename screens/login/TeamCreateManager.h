#pragma once
#include "platform/PlatformInfoList.h"
#include "startup/LineupInfo.h"
#include "startup/SelectInfo.h"

// The state of club creation; it outlives the scene, and every login rebuilds it.
class TeamCreateManager {
  public:
    // This thread's one instance (see Singleton).
    static TeamCreateManager& Inst();

    void Initialize();
    void Destroy() { Clear(); }
    void Clear();
    // Appends the rows of the basic team to the squad; nothing for a team without rows.
    void SetLineupInfo(int teamTID);

    TeamCreate::LineupInfo lineupInfo;
    TeamCreate::SelectInfo selectInfo;
    PlatformInfoList platformInfoList;

  private:
    TeamCreateManager() = default;
};
