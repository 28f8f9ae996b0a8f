#pragma once
#include "engine/Vector3.h"
#include "match/sim/core/DEFENSE_EVENT_TYPE.h"
#include "match/sim/core/OFFENSE_EVENT_TYPE.h"

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

// The match layer's one way into the simulation: each event code runs a fixed short sequence of
// calls on the offence coordinator, the runner rulebook or the defence coordinator. The two frame
// updates are events too. A code without an entry does nothing.
class EventManager {
  public:
    void OnEvent_Offense(OFFENSE_EVENT_TYPE eventType, int param);
    void OnEvent_Defense(DEFENSE_EVENT_TYPE eventType, int param);
    // The argument of the defence event PitcherThrowMotionStart: the pitch indicator's position.
    void SetEventParamterVector(engine::Vector3 param) { parameterVector = param; }
    // Starts a situation animation of a batter or runner: resets its offence triggers, sets the
    // event type and detail, and with bPlay fires its event trigger.
    void OnSituation_Offense(E_PLAYER_POSITION ePosition, int nType, int nDetailType, bool bPlay);
    // The same for the pitcher, the catcher and the fielders 3-9; the trigger is always fired.
    void OnSituation_Defense(E_PLAYER_POSITION ePosition, int nType, int nDetailType, bool bPlay);
    void OnAttachBall2Hand();
    void OnAttachBall2Glove();

    engine::Vector3 parameterVector;
};

}  // namespace Zelt::Mechanism
