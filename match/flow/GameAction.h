#pragma once
#include "match/sim/core/CallBackManager.h"

namespace Match {

// The simulation's action receiver, installed by the match manager: its judge reports go to the
// act states, and the object the simulation wants watched goes to the match camera.
class GameAction : public Zelt::Mechanism::CallBackManager::IAction {
  public:
    void OnJudgeReport(Zelt::Mechanism::AI_REPORT report, E_PLAYER_POSITION position,
                       Zelt::Mechanism::MBaseType targetBase) override;
    void OnSetCamTarget(engine::GameObject* target) override;
};

}  // namespace Match
