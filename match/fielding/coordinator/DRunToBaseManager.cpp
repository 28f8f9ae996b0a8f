/*
 * Records a run to a base with the ball. Setup turns a decision entry into plain values and hands
 * them to Setup_Detail, which also serves callers that have those values already.
 */
#include "match/fielding/coordinator/DRunToBaseManager.h"

#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DBaseDefenseTimeInfo.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/core/Utility.h"

namespace Zelt::Mechanism {

void DRunToBaseManager::Reset() {
    SetupDone = PlayDone = false;
    Info.Init();
}

void DRunToBaseManager::Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime) {
    Reset();
    if (!DefenseInfo || !DefenseInfo->Player) return;
    const DPlayer& player = *DefenseInfo->Player;
    // Passes the role, not the player, so Setup_Detail looks the fielder up again through the
    // coordinator.
    Setup_Detail(player.DefenseRole(), DefenseInfo->Base, DefenseInfo->ActionStartTime,
                 DefenseInfo->GetReachTime(CurTime), player.GetFootStepPos(),
                 Utility::GetBasePos(DefenseInfo->Base), DefenseInfo->RunForTag ? 1 : 0);
}

void DRunToBaseManager::Setup_Detail(E_PLAYER_POSITION playerRole, MBaseType TargetBase, float fStartTime,
                                     float fEndTime, engine::Vector3 startPos, engine::Vector3 endPos,
                                     int MoveType) {
    Reset();
    DPlayer* player = dManager ? dManager->GetDPlayer(playerRole) : nullptr;
    // Returning after the Reset drops the earlier run too, leaving no stale one behind.
    if (!player) return;
    Info.Player = player;
    Info.Start_Pos = startPos;
    Info.StartTime = fStartTime;
    Info.Time = fEndTime;
    Info.Base = TargetBase;
    Info.End_Pos = endPos;
    Info.MoveType = MoveType;
    // Set last, once Info is complete.
    SetupDone = true;
}

}  // namespace Zelt::Mechanism
