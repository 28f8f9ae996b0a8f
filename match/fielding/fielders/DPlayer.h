#pragma once
#include "engine/Vector3.h"
#include "match/fielding/coordinator/DEFENSE_STATE_TYPE.h"
#include "tables/E_PLAYER_POSITION.h"

namespace Zelt::Mechanism {

class Actor;

// A fielder: the decision maker of an actor with a fielding role.
class DPlayer {
  public:
    // Binds the actor and takes its role and hand.
    void SetPlayer(Actor* player);
    Actor* GetActor() const { return actor; }
    // Suspends the automatic mound detection while set.
    void SetMoundCheckException(bool value) { MoundCheckException = value; }
    // Back to the idle fielder.
    void Reset(bool bMoundCheckReset);

    // Pitcher, catcher, the basemen and the shortstop.
    bool isInfielder() const {
        return DefenseRole >= E_PLAYER_POSITION::ePP_P && DefenseRole <= E_PLAYER_POSITION::ePP_SS;
    }
    bool IsHitCatchState() const { return State == DEFENSE_STATE_TYPE::HitCatch; }
    bool IsThrowCatchState() const { return State == DEFENSE_STATE_TYPE::ThrowCatch; }

    E_PLAYER_POSITION DefenseRole = E_PLAYER_POSITION::ePP_NONE;
    bool isLeftHand = false;
    engine::Vector3 FootStepPos;
    DEFENSE_STATE_TYPE State = DEFENSE_STATE_TYPE::None;
    int StateParameter = 0;                    // the motion id of the catch the fielder is making or has made
    int Throw_TwoStep_Motion_Probability = 0;  // percent
    bool OriginalFeetBaseCover = false;
    bool MoundCheckException = false;

  private:
    Actor* actor = nullptr;
};

}  // namespace Zelt::Mechanism
