#include "match/fielding/coordinator/DRunToBaseManager.h"

#include "match/fielding/coordinator/DefenseManager.h"

namespace Zelt::Mechanism {

void DRunToBaseManager::Reset() {
    SetupDone = PlayDone = false;
    Info.Init();
}

void DRunToBaseManager::Setup_Detail(E_PLAYER_POSITION playerRole, MBaseType TargetBase, float fStartTime,
                                     float fEndTime, engine::Vector3 startPos, engine::Vector3 endPos,
                                     int MoveType) {
    Reset();
    DPlayer* player = dManager ? dManager->GetDPlayer(playerRole) : nullptr;
    if (!player) return;
    Info.Player = player;
    Info.Start_Pos = startPos;
    Info.StartTime = fStartTime;
    Info.Time = fEndTime;
    Info.Base = TargetBase;
    Info.End_Pos = endPos;
    Info.MoveType = MoveType;
    SetupDone = true;
}

}  // namespace Zelt::Mechanism
