/*
 * Decides whether a base button can be acted on at once. True means the defence is free or a
 * fielder holds the ball; otherwise the base is kept in ReservedBase for later.
 */
#include "match/fielding/coordinator/DUserControllManager.h"

#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DRunToBaseManager.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"

namespace Zelt::Mechanism {

bool DUserControllManager::OnBaseButton(MBaseType Base) {
    const DThrowManager& throwMgr = *dManager->THROW_MANAGER();
    const DThrowCatchManager& throwCatch = *dManager->THROW_CATCH_MANAGER();
    const DRunToBaseManager& runToBase = *dManager->RUN_TO_BASE_MANAGER();
    // Throw and catch count as idle when both are set up and done or neither is set up; one
    // without the other is busy.
    bool throwIdle =
        (throwMgr.SetupDone && throwMgr.PlayDone && throwCatch.SetupDone && throwCatch.PlayDone) ||
        (!throwMgr.SetupDone && !throwCatch.SetupDone);
    bool free =
        dManager->HIT_CATCH_MANAGER()->PlayDone && throwIdle && (!runToBase.SetupDone || runToBase.PlayDone);
    if (free) return true;
    if (const DPlayer* holder = dManager->GetDPlayer(dManager->BallHavePlayer());
        holder && holder->IsBallHaveState())
        return true;
    // A ball already on its way to this base needs no reservation, and an earlier one stays as it
    // was. Otherwise the latest press replaces it.
    bool catchPendingThere = throwCatch.SetupDone && !throwCatch.PlayDone && throwCatch.Base() == Base;
    if (!catchPendingThere) ReservedBase = Base;
    return false;
}

}  // namespace Zelt::Mechanism
