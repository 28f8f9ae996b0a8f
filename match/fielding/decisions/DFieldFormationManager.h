#pragma once
#include "match/fielding/coordinator/FIELD_FORMATION_EVENT.h"
#include "match/sim/core/MBaseType.h"

struct FormationData;

namespace Zelt::Mechanism {

class DefenseManager;
class DPlayer;
class RunnerAI;

// Moves the fielders who do not play the ball: base owners and cover, backing up, relays and the
// shift. The coordinator reports every phase of a pitch and a play to it as an event.
class DFieldFormationManager {
  public:
    explicit DFieldFormationManager(DefenseManager* cm) : dManager(cm) {}

    // Forgets the current event and the runner base; with ResetBaseOwner also the base owners.
    void Reset(bool ResetBaseOwner);
    void OnEvent(FIELD_FORMATION_EVENT event) { CurEvent = event; }
    // Starts the due behaviours (of one fielder only when given) and plays them as acts.
    void Update(float CurTime, DPlayer* thisPlayerOnly);
    void SetRunnerParameterBase(MBaseType base) { ParameterBase = base; }
    FIELD_FORMATION_EVENT GetCurEvent() const { return CurEvent; }
    // Places the fielders for a defensive shift.
    void OnFormationShift(const FormationData& data, bool bHomerunFormation, RunnerAI* runner1B,
                          RunnerAI* runner3B);
    // Keeps the behaviours' times in place when the play clock restarts from CurTime.
    void ReCalcCurTime(float CurTime);

    DefenseManager* dManager;
    FIELD_FORMATION_EVENT CurEvent = FIELD_FORMATION_EVENT::None;
    MBaseType ParameterBase = MBaseType::None;
    const FormationData* CurFormationShiftData = nullptr;
};

}  // namespace Zelt::Mechanism
