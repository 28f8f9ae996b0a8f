/*
 * Keeps the squad, the nation and language choice and the platform list in one instance, through
 * which the club creation pages pass data to each other.
 */
#include "screens/login/TeamCreateManager.h"

#include "foundation/Singleton.h"
#include "tables/BasicsTeamTBL.h"

TeamCreateManager& TeamCreateManager::Inst() {
    return Singleton<TeamCreateManager>::Inst([] { return new TeamCreateManager(); });
}

void TeamCreateManager::Initialize() {
    lineupInfo = {};
    selectInfo = {};
    platformInfoList.Init();
}

// selectInfo keeps its values here; Initialize is what replaces it.
void TeamCreateManager::Clear() {
    lineupInfo.Clear();
    platformInfoList.Clear();
}

void TeamCreateManager::SetLineupInfo(int teamTID) {
    const std::vector<BasicsTeamData>* rows = BasicsTeamTBL::GetData(teamTID);
    if (!rows || rows->empty()) return;
    lineupInfo.Set(*rows);
}
