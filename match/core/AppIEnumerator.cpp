/*
 * A coroutine that waits out the free swing, then reports its end and clears the swing motion
 * flag.
 */
#include "match/core/AppIEnumerator.h"

#include "match/core/GameInfo.h"
#include "match/core/GameInterface.h"
#include "match/core/GameManager.h"
#include "match/core/Instance.h"

engine::Routine AppIEnumerator::OnFreeSwing() {
    co_await engine::WaitForSeconds{kFreeSwingSeconds};
    // Fetched after the wait, because the match may have gone in the meantime.
    GameManager* gameMgr = Match::Instance::gameMgr();
    if (!gameMgr) co_return;
    // During Throw the interface is not told, but the flag below is still cleared.
    if (gameMgr->GetGameState() != GameStateType::Throw && gameMgr->gameInterface)
        gameMgr->gameInterface->OnFreeSwingEnd();
    if (Match::GameInfo* gameInfo = gameMgr->gameInfo.get()) gameInfo->battingInfo.SetSwingMotion(false);
}
