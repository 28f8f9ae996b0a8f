/*
 * Forwards the simulation's judge reports unchanged to the act states and keeps no state of its
 * own.
 */
#include "match/core/GameAction.h"

#include "match/core/ActState.h"

namespace Match {

void GameAction::OnJudgeReport(Zelt::Mechanism::AI_REPORT report, E_PLAYER_POSITION position,
                               Zelt::Mechanism::MBaseType targetBase) {
    ActState::OnJudgeReport(report, position, targetBase);
}

}  // namespace Match
