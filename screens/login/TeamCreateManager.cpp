#include "screens/login/TeamCreateManager.h"

#include "tables/BasicsTeamTBL.h"

void TeamCreateManager::Initialize() {
    lineupInfo = {};
    selectInfo = {};
    platformInfoList.Init();
}

void TeamCreateManager::Clear() {
    lineupInfo.Clear();
    platformInfoList.Clear();
}

void TeamCreateManager::SetLineupInfo(int teamTID) {
    const std::vector<BasicsTeamData>* rows = BasicsTeamTBL::GetData(teamTID);
    if (!rows || rows->empty()) return;
    lineupInfo.Set(*rows);
}
