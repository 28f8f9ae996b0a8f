/*
 * Ends a free swing after its delay. The manager and its game info are fetched only once the wait
 * is over, and a missing one skips what depends on it.
 */
#include "match/flow/AppIEnumerator.h"

#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/Instance.h"
#include "match/situation/GameInfo.h"

engine::Routine AppIEnumerator::OnFreeSwing() {
    co_await engine::WaitForSeconds{kFreeSwingSeconds};
    GameManager* gameMgr = Match::Instance::gameMgr();
    if (!gameMgr) co_return;
    if (gameMgr->GetGameState() != GameStateType::Throw && gameMgr->gameInterface)
        gameMgr->gameInterface->OnFreeSwingEnd();
    if (Match::GameInfo* gameInfo = gameMgr->gameInfo.get()) gameInfo->battingInfo.SetSwingMotion(false);
}
