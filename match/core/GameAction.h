#pragma once
#include "match/sim/core/CallBackManager.h"

namespace Match {

// The simulation's action receiver, installed by the match manager: its judge reports go to the
// act states. The camera that would follow its targets is not part of this build.
class GameAction : public Zelt::Mechanism::CallBackManager::IAction {
  public:
    void OnJudgeReport(Zelt::Mechanism::AI_REPORT report, E_PLAYER_POSITION position,
                       Zelt::Mechanism::MBaseType targetBase) override;
    void OnSetCamTarget(engine::GameObject*) override {}
};

}  // namespace Match
