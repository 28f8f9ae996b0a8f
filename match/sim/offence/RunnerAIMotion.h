#pragma once
#include <cstdint>

#include "engine/Vector3.h"
#include "match/sim/actors/ControllerParams.h"
#include "match/sim/core/batter_hitstep.h"
#include "match/sim/core/runner_runstep.h"
#include "match/sim/offence/Batter_ClearBox.h"
#include "match/sim/offence/runner_event.h"
#include "match/sim/offence/runner_reach.h"
#include "match/situation/batter_swing.h"
#include "match/situation/strikezoneArea.h"

namespace Zelt::Mechanism {

class RunnerAI;

// Chooses a runner's clips and writes them into his actor's animation controller as named
// parameters: run steps, the end motion at a base, runner events, lead types and the batter's hit
// steps and swing. Writes to an
// actor without an active controller are dropped.
class RunnerAIMotion {
  public:
    // The controller parameters the offence writes, each of one kind.
    enum class Param : std::uint8_t {
        fAccelBlend,
        fDirectionBlend,
        fSwingSpeed,
        fHitBlendX,
        fHitBlendY,
        nRunStep,
        nEndType,
        nRunnerEventValue,
        nRunnerValue,
        LeadType,
        nHitStep,
        nStrikeZone,
        nSwing,
        nBatterValue,
        nEventType,
        nEventDetailType,
        bBunt,
        bReady,
        bHit,
        bLead,
        bLeft,
        tRun,
        tRunnerEvent,
        tLead,
        tCurrBatter,
        tEvent,
        Count
    };

    explicit RunnerAIMotion(RunnerAI* owner);

    // Writes as AniParamFunc's by name do, to an active controller only, and with the same warning
    // for a parameter the controller lacks; the parameter is found once per controller.
    void SetInt(Param param, int value);
    void SetFloat(Param param, float value);
    void SetBool(Param param, bool value);
    void SetTrigger(Param param);
    // Clears every trigger of the controller, active or not.
    void ClearTriggers();

    void Reset();
    void SetRunBlend(float accel, float direction);
    // With forcePlay the triggers are cleared and the step is played at once.
    void SetRunStepMotion(runner_runstep runstep, bool forcePlay);
    void SetRunEndMotion(runner_reach reach, bool forcePlay);
    void SetRunEventAction(runner_event action, int value);
    void SetLeadAction(int typeNum);
    // Sets the end motion and the distance to the base at which it starts; with isForce (and no
    // isIncludeDist) it starts at once instead.
    void SetReachMotion(runner_reach type, bool isForce, bool isIncludeDist);
    // The default arrival of an advancing runner (isDefault) or the motion of the race with the throw.
    void SetReachMotion_Distance(bool isDefault);
    runner_reach SetReachMotion_Default();
    runner_reach SetReachMotion_Distance();
    // Against a throw at his base: a slide, unless he steals or is the batter on his way to first.
    void SetReachMotion_ThrowBase();
    // The default arrival when he stops at the base and no event or end motion was chosen.
    void SetReachmotion_BaseReach();

    // The batter's hit step with the pitch's zone, swing kind and speed and the bunt stance.
    void OnBatterHitStepMotion(batter_hitstep hitstep);
    // The third argument has no effect.
    void SetHitStepParameter(bool ready, bool hit, bool swing);
    // Only for the batter.
    void SetClearBatterBoxMotion(Batter_ClearBox clearType);
    // The swing kind and the zone cell of a contact at hitPos; a contact inside both dead zones
    // swings through the centre, and a home-run swing always does.
    void GetHitSwingMotion(bool isBunt, engine::Vector3 hitPos, batter_swing& swingType,
                           strikezoneArea& zoneType);
    // The zone cell of the blends: an edge value counts as the outer column or row.
    static strikezoneArea GetHitBlendXYIndex(float blendX, float blendY, bool bLeft);
    static batter_swing GetHitSwingType(RunnerAI* runner, strikezoneArea index, bool isBunt);
    // A swing that missed or a bunt that failed, by the strike count.
    static batter_swing GetHutSwingType(bool isBunt);

    RunnerAI* runner;
    float reachmotionDist = 0;  // m from the base at which the end motion starts; 0 none
    bool onEndMotion = false;

  private:
    ControllerParams params;
};

}  // namespace Zelt::Mechanism
