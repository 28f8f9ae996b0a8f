/*
 * Relays what the simulation reports: judge calls go straight to ActState, and camera targets go
 * to the current match's camera. A target that arrives without a match or camera is dropped.
 */
#include "match/flow/GameAction.h"

#include "match/flow/ActState.h"
#include "match/flow/GameManager.h"
#include "match/flow/Instance.h"
#include "match/presentation/GameCamera.h"

namespace Match {

void GameAction::OnJudgeReport(Zelt::Mechanism::AI_REPORT report, E_PLAYER_POSITION position,
                               Zelt::Mechanism::MBaseType targetBase) {
    ActState::OnJudgeReport(report, position, targetBase);
}

void GameAction::OnSetCamTarget(engine::GameObject* target) {
    GameManager* gm = Match::Instance::gameMgr();
    if (gm && gm->gameCamera) gm->gameCamera->SetTarget(target);
}

}  // namespace Match
