#pragma once
#include <array>

#include "engine/Vector3.h"
#include "match/sim/offence/runnerIndex.h"
#include "match/sim/offence/runner_reach.h"
#include "match/situation/MBaseType.h"

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

class RunnerAI;

// The offence coordinator: the four runner slots (0 the batter-runner, 1-3 the runners who
// started on first to third), the offence play clock every runner's state runs on, who stands on
// and who heads for each base, and the runs that wait for the batter's judgement. The runners
// belong to their actors; a slot only refers to one, and emptying it destroys nothing.
class OffenseManager {
  public:
    // The largest catch-up factor of a runner replaying a received change.
    static constexpr float MultiCalibTime_Max = 1.5f;

    virtual ~OffenseManager() = default;

    void Initialize();
    void Destroy() {}
    // Back to the state between pitches; without bTurnEnd the slots are emptied too.
    virtual void Reset(bool bTurnEnd);
    // Advances the clock by the frame's time and updates every runner.
    virtual void OUpdate();
    void StartTimer() { curTime = 0; }

    // Play events.
    virtual void OnHitRunnerState(bool bFoul);
    void OnCatchRunnerState(bool bSuccessCatch);
    virtual void OnBunt(bool bBunt);
    void OnHit();
    void OnRun();
    virtual void OnOut(RunnerAI* runner);
    virtual void OnSafe(RunnerAI* runner);
    virtual void RunnerRecord();
    virtual void OnRewind();

    // Runner slots.
    // Puts the runner in the slot of its actor's role and registers him on his start base.
    void SetRunner(RunnerAI* runner);
    // The runner of the slot, or null (also for an index or role without a slot).
    RunnerAI* GetRunner(runnerIndex index) const {
        const int slot = static_cast<int>(index);
        return slot >= 0 && slot < 4 ? runnerAI[static_cast<std::size_t>(slot)] : nullptr;
    }
    RunnerAI* GetRunner(E_PLAYER_POSITION position) const;
    // Hides the runner's actor and empties the slot; nothing for a role without a slot.
    void DestroyRunner(E_PLAYER_POSITION position);
    virtual void ClearRunner();
    void RefreshRunnerRole(E_PLAYER_POSITION src, E_PLAYER_POSITION dst, bool isOut);

    // Base-run orders.
    void SetBaseRun(RunnerAI* runner, MBaseType targetBase, runner_reach motion);
    void SetBaseRun(runnerIndex index, MBaseType targetBase, runner_reach motion);
    void SetBaseRun(E_PLAYER_POSITION position, MBaseType targetBase, runner_reach motion);
    void SetReturnRunner(RunnerAI* runner, bool isTagup);
    void SetReturnRunner(bool isTagup);
    void SetReturnBase(RunnerAI* runner);
    // Sends the runner behind back to his base when he heads for targetBase too, and so on
    // backwards; false when nobody was sent back.
    bool ForceBackRun_PrevRunner(E_PLAYER_POSITION position, MBaseType targetBase);
    // Replays a change of target received from the other client: the runner takes the new base at
    // the sender's position and his state ends together with the sender's (a sender already past
    // his end time ends it on the next update).
    void SetBaseRun_Network(E_PLAYER_POSITION eType, MBaseType targetBase, engine::Vector3 pos,
                            MBaseType pathStartBase, float eventTime, float endTime);
    // Announces the runner's new target to the other client.
    void SetChangeToBase(E_PLAYER_POSITION position, bool isFoward, MBaseType targetBase,
                         MBaseType pathStartBase);
    void SetEnableRun(bool isEnable, E_PLAYER_POSITION position);
    void SetEnableRun_Throw(E_PLAYER_POSITION playerRole, MBaseType targetBase);
    void SetRunnerCatchHold(bool bActive, runnerIndex index);

    // Base tables and look-ups.
    void SetOnBaseRunner(MBaseType targetBase, E_PLAYER_POSITION position, bool isIgnore, bool isReg);
    E_PLAYER_POSITION GetOnBaseRunner(MBaseType targetBase) const;
    void SetAheadBaseRunner(E_PLAYER_POSITION position, MBaseType targetBase, bool isInit, bool isReturn);
    // The index of the heading table that holds the role (0 for home plate), -1 when none.
    int GetRunnerAheadToBase(E_PLAYER_POSITION position) const;
    E_PLAYER_POSITION GetRunnerAheadToBase(MBaseType targetBase) const;
    E_PLAYER_POSITION GetRunnerAheadToBase(int targetBase) const {
        return GetRunnerAheadToBase(static_cast<MBaseType>(targetBase));
    }
    RunnerAI* GetRunnerAIAheadToBase(MBaseType targetBase) const;
    RunnerAI* GetRunnerByCurrentTargetBase(MBaseType currBase, bool isJudge) const;
    RunnerAI* GetRunnerByCurrentTargetBase(int currBase, bool isJudge) const {
        return GetRunnerByCurrentTargetBase(static_cast<MBaseType>(currBase), isJudge);
    }
    RunnerAI* GetNextBasePlayer(MBaseType nextBase) const;
    void SetJudgewaitScoreRunner(E_PLAYER_POSITION addPosition);
    // -1 empties every entry.
    void ResetJudgewaitScoreRunner(int index);
    E_PLAYER_POSITION GetJudgewaitScoreRunner(int index) const;

    // Control of the offence.
    bool IsAIControl() const;
    bool IsPlayerControl() const;
    bool IsReplayRecording() const;
    bool IsMyClientControl() const { return IsAIControl() || IsPlayerControl() || IsReplayRecording(); }

    void SetIsCatch(bool value) { isCatch = value; }
    void SetStealScene(bool value) { stealScene = value; }
    // A steal is under way on this pitch.
    bool isStealScene() const { return stealScene; }
    void SetTagupScene(bool value) { isTagupScene = value; }

    float curTime = 0;  // s, the offence play clock
    int currOutCount = 0;
    bool isCatch = false;
    bool isTagupScene = false;
    std::array<RunnerAI*, 4> runnerAI{};
    std::array<E_PLAYER_POSITION, 4> JudgewaitScoreRunner{};
    std::array<E_PLAYER_POSITION, 4> onBaseRunner{};
    std::array<E_PLAYER_POSITION, 4> aheadBaseRunner{};

  private:
    void AlignToSender(RunnerAI* runner, float eventTime, float endTime);

    bool stealScene = false;
};

}  // namespace Zelt::Mechanism
