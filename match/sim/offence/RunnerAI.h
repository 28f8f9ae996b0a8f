#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Vector3.h"
#include "match/sim/core/runDirection.h"
#include "match/sim/offence/AccelRunData.h"
#include "match/sim/offence/RunnerAIMotion.h"
#include "match/sim/offence/RunnerAIMove_Accel.h"
#include "match/sim/offence/RunnerAIMove_Curve.h"
#include "match/sim/offence/RunnerAIMove_Linear.h"
#include "match/sim/offence/RunnerAIRunPath.h"
#include "match/sim/offence/runnerMoveType.h"
#include "match/sim/offence/runner_lead_return.h"
#include "match/situation/MBaseType.h"

enum class E_PLAYER_POSITION;

template <typename E>
struct EnumNames;

namespace engine {
class Animator;
}

namespace Zelt::Mechanism {

enum class ActorAttributeType;
class Actor;
class ActorObject;

// A runner's state.
enum class runnerState {
    none = 0,
    wait = 1,
    lead = 2,
    steal = 3,
    returnbase = 4,
    hold = 5,
    stealcancel_return = 6,
    run = 7,
    halfway = 8,
    halfway_return = 9,
    reach = 10,
    turn = 11,
    movestop = 12,
    tagup = 13,
    moveDugout = 14,
    total = 15,
};

// What the end of the active mover means.
enum class MoveEndType { accelEnd = 0, reach = 1, total = 2 };

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::runnerState> {
    using T = Zelt::Mechanism::runnerState;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::none, "none"},
        {T::wait, "wait"},
        {T::lead, "lead"},
        {T::steal, "steal"},
        {T::returnbase, "returnbase"},
        {T::hold, "hold"},
        {T::stealcancel_return, "stealcancel_return"},
        {T::run, "run"},
        {T::halfway, "halfway"},
        {T::halfway_return, "halfway_return"},
        {T::reach, "reach"},
        {T::turn, "turn"},
        {T::movestop, "movestop"},
        {T::tagup, "tagup"},
        {T::moveDugout, "moveDugout"},
        {T::total, "total"},
    };
};

template <>
struct EnumNames<Zelt::Mechanism::MoveEndType> {
    using T = Zelt::Mechanism::MoveEndType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::accelEnd, "accelEnd"}, {T::reach, "reach"}, {T::total, "total"}};
};

namespace Zelt::Mechanism {

// The state machine of the batter-runner or of a runner who started the play on a base. It runs
// on the offence play clock: each state's progress is (clock - stateTime) x syncSpeed, and a
// state entered with a remaining time starts that far into itself, so the overrun of a finished
// move or turn is carried over. Its movers are closed-form in the leg time, so the record taken at
// the hit replays the play from any moment. Owned by its actor; the offence coordinator only
// refers to it.
class RunnerAI {
  public:
    RunnerAI();
    ~RunnerAI();
    RunnerAI(const RunnerAI&) = delete;
    RunnerAI& operator=(const RunnerAI&) = delete;

    // Binds the actor and, with a scene object, makes the movers, the motion chooser and the run paths.
    void Initialize(Actor* _actor);
    // The runner record back to its start values; isForce, isCatchHold and leadEndPosition stay.
    void Reset();
    void Update(float curTime);
    // Ignored for an actor that is neither batter nor runner, before Initialize made the motion
    // chooser, and for the present state unless forced.
    void SetRunnerState(runnerState newState, float remainTime, bool isForceState);
    // The clock time at which the present state ends.
    float GetStateEndTime(float curTime) const;
    // The present state has run fTime seconds.
    void SetTime(float fTime);
    void SetMultiSync(float speed, float fTime);

    void SetForce(bool value) { isForce = value; }
    void SetScore(bool value) { isScore = value; }
    void SetJudgeResultWait(bool value) { isJudgeResultWait = value; }
    void SetMustReturn(bool value) { isMustReturn = value; }
    void SetBaseReach(bool value) { isBaseReach = value; }
    void SetEnableRun(bool value) { isEnableRun = value; }
    void SetCatchHold(bool value) { isCatchHold = value; }
    void SetStealDelay(float value) { stealDelay = value; }
    void SetOut(bool _isOut);
    // A new target; while he runs forward to a further target only the reserved base changes.
    void SetTargetBase(MBaseType eBase, bool bForce);
    void SetNextBase(MBaseType eBase) { reserveBase = eBase; }
    void SetCurrentBase(MBaseType eBase) { currentBase = eBase; }
    void SetAdvanceRun(bool foward) { isAdvance = foward; }
    void SetRunDirection(runDirection newState) { runState = newState; }
    void SetStopMove();
    void SetActive(bool active);
    float CalcDistance_Runner2Base(MBaseType _target) const;
    void RecordRunnerInfo(float recordTime);
    void RewindRunner();
    void RecordRewindStealDelay() { rewindStealDelay = stealDelay; }

    // Leads.
    void SetLeadPosition(float position, bool isTool);
    static engine::Vector3 GetLeadPathPos(MBaseType startBase, float dist);
    bool CheckSecondLead(int& leadIdx) const;
    void SetSecondLead();
    void CheckDelayedSteal();

    // Movers.
    void SetMove(engine::Vector3 startPos, engine::Vector3 endPos, runnerMoveType moveType, bool isLookat);
    void CheckMoveType(bool& isLinearMove) const;
    void SetAccelMove(float moveStartTime, engine::Vector3 _start, engine::Vector3 _end,
                      const AccelRunData& data, bool _nextIsCurve, bool _isBatter);
    void SetLinearMove(float moveStartTime, engine::Vector3 startPos, engine::Vector3 endPos, float reachTime,
                       bool isForce, bool isLookat);
    void SetCurveMove(float moveStartTime, float runnerSpeed);
    void OnAccelMoveEnd(float progressTime);
    void OnMoveEndReach(float progressTime);
    bool IsEnableAIRunCheck() const;
    bool CheckVaildBaseReach();
    bool IsOverrunCancel();
    // A received run keeps following the run path he is on.
    void SetCurveMove_Network();

    // Derived properties.
    MBaseType startBase() const;
    bool isAI() const;
    bool isBaseCatchOutState() const { return isForce || isMustReturn; }
    // He has reached `base` and means to go no further.
    bool StaysOn(MBaseType base) const {
        return isBaseReach && currentBase == base && targetBase == base && reserveBase == base;
    }
    bool curvedMove() const { return runnerMove && runnerMove->curveMove; }
    float moveRemainTime() const;
    runnerMoveType GetMoveType() const;
    E_PLAYER_POSITION playerRole() const;
    void SetPlayerRole(E_PLAYER_POSITION role);
    bool isLeftHand() const;
    bool isHomeTeam() const;
    ActorObject* model() const;
    Actor* GetActor() const { return actor; }
    float GetAttrib(ActorAttributeType type) const;
    // The actor's animation controller, or null.
    engine::Animator* Animator() const;
    // The scene object's position; zero without one.
    engine::Vector3 GetPosition() const;

    Actor* actor = nullptr;
    std::unique_ptr<RunnerAIMotion> motion;
    std::unique_ptr<RunnerAIRunPath> runPath;
    RunnerAIMove* runnerMove = nullptr;  // one of the three below, or none
    std::unique_ptr<RunnerAIMove_Linear> linear_move;
    std::unique_ptr<RunnerAIMove_Curve> curve_move;
    std::unique_ptr<RunnerAIMove_Accel> accel_move;
    runnerState currState = runnerState::none;
    MBaseType currentBase = MBaseType::None;
    MBaseType targetBase = MBaseType::None;
    MBaseType reserveBase = MBaseType::None;
    runDirection runState = runDirection::None;
    bool isForce = false;
    bool isOut = false;
    bool isBaseReach = false;
    bool isScore = false;
    bool isJudgeResultWait = false;
    bool isMustReturn = false;
    bool isAdvance = false;
    bool isSteal = false;
    bool isEnableRun = false;
    bool isUpdateState = false;
    float stealDelay = 0;
    float rewindStealDelay = 0;
    float leadEndPosition = 0;  // m from the base along the base path
    bool isCatchHold = false;
    float stateTime = 0;
    MoveEndType moveEndType = MoveEndType::reach;
    runnerMoveType nextRunType = runnerMoveType::total;
    float totalRunTime = 0;
    runner_lead_return returnType = runner_lead_return::normal;
    int rewindStateHash = 0;
    float rewindNorTime = 0;
    std::string triggerName;
    runnerState state = runnerState::none;
    runnerMoveType moveType = runnerMoveType::None;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float progressTime = 0;
    bool isSync = true;
    float syncSpeed = 1;
    float syncTime = 0;

  private:
    void OnEnterState();
    void OnExitState();
    void OnUpdateState(float progress);

    void OnEnterWait();
    void OnExitWait();
    void OnUpdateWait(float p);
    void OnUpdateSteal(float p);
    void OnEnterReturnBase();
    void OnUpdateReturnBase(float p);
    void OnEnterHold();
    void OnUpdateHold(float p);
    void OnEnterRun();
    void OnUpdateRun(float p);
    void OnEnterHalfway();
    void OnUpdateHalfway(float p);
    void OnEnterHalfwayReturn();
    void OnUpdateHalfwayReturn(float p);
    void OnEnterReach();
    void OnEnterTurn();
    void OnUpdateTurn(float p);
    void OnEnterMoveStop();
    void OnEnterTagup();
    void OnUpdateTagup(float p);
    void OnEnterMoveDugOut();
    void OnUpdateMoveDugOut(float p);

    // The state with the runner's progress: the active mover updated, and when it has ended the
    // next state given the surplus.
    bool MoverEnded() const { return runnerMove && runnerMove->moveEnd; }
    void SetActiveMover(RunnerAIMove* mover, bool isCurve);
    void PlayRunStep(runner_runstep step);
    void SetLeadFlag(bool lead);
    void SendRunnerEvent(runner_event action, int value);
    float DistanceTo(MBaseType base) const;
    static runDirection OnBaseState(MBaseType base);

    bool moverSetInState = false;  // a leg was set up since the present state began
};

}  // namespace Zelt::Mechanism
