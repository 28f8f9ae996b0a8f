#pragma once
#include <cstdint>

#include "engine/Object.h"
#include "match/flow/Module.h"
#include "match/flow/StepRun.h"
#include "match/sim/core/CustomTimer.h"
#include "match/situation/PlayModuleType.h"

namespace engine {
class GameObject;
}

class BallManager;
class GameCamera;
class GameDirection;
class GameModeOptionInfo;
class GameResult;
class GameSound;
class HUDManager;
class PlayerManager;
class SkillDirection;
class SkillManager;
class TeamProjectorManager;
struct SkillCutSceneInfo;

namespace Match {

class Direction;
class GameAct;
struct ChangeInfo;
class GameInfo;
struct PitchInfo;
class GameInterface;
class Player;
class Team;

// The base of every play module: what each state of a pitch starts in every mode (events to the
// simulation, the pitch and the ball, counts and results of ended pitches and batted balls), how
// long timed states last, and the transitions common to all modes. Subclasses decide most of the
// next states in their update handlers. The headless match has no sound, camera, directing or
// head-up displays: what asks for them does nothing there.
class BasePlayModule : public Module {
  public:
    BasePlayModule();
    ~BasePlayModule() override;

    bool Initialize(GameManager* gm) override;
    void Destroy() override;
    PlayModuleType GetModuleType() const override { return PlayModuleType::None; }
    float CalcTimeScale(GameStateType) const override { return 1.0f; }
    // Time scale of the state, timer restarted, then the state's enter handler.
    void OnEnter(GameStateType state) override;
    // Nothing while the timer is stopped; else the timer advances by the physics step and the
    // state's update handler runs. (SinglePlayModule::WaitSteps counts runs of these updates: a
    // change to one is a change there.)
    void OnUpdate(GameStateType state) override;
    // In a state that only waits for its play time: the frames before the one the time is over
    // on, at most five seconds' worth.
    int QuietFrames(GameStateType state) const override;
    void OnExit(GameStateType state) override;
    // Seconds a timed state lasts; 0 for the others.
    virtual float GetPlayTime(GameStateType state) const;

    // The simulation has finished all play of the pitch (a home run never before its ball is dead,
    // a ground-rule double once the ball has landed).
    bool IsEnabledTurnEnd() const;
    // Sends the offence EnterThrow; the pitch's delayed call lands here.
    void EnterThrow();
    // Where the pitch's break indicator starts: the aimed point, moved back along the pitch's
    // break by its movement and turn count (a four-seam fastball starts on the aimed point).
    // Nothing without the pitch in the pitcher's repertoire or its definition.
    void SetPitchStartIndicatorPos(const PitchInfo& pitch);
    // The batter's buff layer: the mode's batter buff on his power, or nothing.
    void ApplyBatterBuff(const GameModeOptionInfo& options);
    // A delayed call of this module is still waiting.
    bool IsInvoking() const;
    // The skills of the state take effect and are shown.
    virtual void OnEffectSkill(GameStateType state);
    // The cut-scene skill of the state, when one is waiting, is played through the skill
    // directing in the throw and hit directing; otherwise the common directing plays.
    void OnEffectSkillCutScene(GameStateType state);
    void OnSkillDirection(GameStateType state, const SkillCutSceneInfo* cutScene);

    CustomTimer timer;
    bool enableStealCam = false;

  protected:
    virtual void OnEnterWait() {}
    virtual void OnUpdateWait() {}
    virtual void OnExitWait() {}
    virtual void OnEnterInterrupt() {}
    virtual void OnUpdateInterrupt() {}
    virtual void OnEnterMatchInfo();
    virtual void OnUpdateMatchInfo();
    virtual void OnEnterPitcherAdmission();
    virtual void OnUpdatePitcherAdmission();
    virtual void OnExitPitcherAdmission();
    virtual void OnExitBatterAdmission();
    virtual void OnEnterBatterAdmission();
    virtual void OnUpdateBatterAdmission() {}
    virtual void OnEnterReady2Hit();
    virtual void OnUpdateReady2Hit() {}
    virtual void OnEnterThrowWait() {}
    // The pitch states are entered with the released pitch, read once from the match's record.
    virtual void OnEnterThrowStart(const PitchInfo& pitch);
    virtual void OnEnterThrowDirecting(const PitchInfo& pitch);
    virtual void OnUpdateThrowDirecting();
    // The user's batted ball: a waiting cut-scene of the swing plays in place of the common
    // directing, which launches the ball once its time is over.
    virtual void OnEnterHitDirecting();
    virtual void OnUpdateHitDirecting();
    virtual void OnExitHitDirecting();
    // The ball's path, the pitcher's count and the offence's cue (a second before the ball
    // arrives) come from the pitch handed in.
    virtual void OnEnterThrow(const PitchInfo& pitch);
    virtual void OnUpdateThrow();
    virtual void OnEnterHit();
    virtual void OnUpdateHit() {}
    virtual void OnEnterThrowEnd();
    virtual void OnUpdateThrowEnd() {}
    virtual void OnEnterThrowWildPitch();
    virtual void OnEnterControl();
    virtual void OnUpdateControl() {}
    virtual void OnEnterHomeRun();
    virtual void OnUpdateHomeRun() {}
    virtual void OnEnterScore();
    // The play's runs go on the board and are batted in, unless it put two or more runners out.
    void ScoreRuns();
    virtual void OnUpdateScore() {}
    virtual void OnEnterTurnEnd();
    virtual void OnUpdateTurnEnd() {}
    virtual void OnExitTurnEnd();
    // The turn's end without its record: the counts, the defence's pitch analysis and the
    // pitching data.
    void ProcessTurnEnd();
    virtual void OnEnterChangeInning();
    virtual void OnUpdateChangeInning();
    virtual void OnExitChangeInning();
    virtual void OnUpdateChangeInningEnd() {}
    virtual void OnExitChangeInningEnd();
    virtual void OnEnterChangePlayer();
    virtual void OnUpdateChangePlayer();
    virtual void OnExitChangePlayer();
    // Presents one change of the substitution: the attacking side's first unless the user fields,
    // else the fielding side's first. An attacking change is logged (out, then in) and a new
    // batter gets the shift afresh; each stores the changed role.
    void PresentChange();
    void PresentOffenseChange(const ChangeInfo& first);
    // The incoming fielder's scene: the catcher's, a fielder's at his position, or the pitcher's
    // admission (by his throwing hand when the admission has no scene).
    void DirectDefenceChange(const Player& incoming);
    // Opens the user's substitution edit: his side bats (attack) or fields (defence).
    virtual void OnEnterPause();
    virtual void OnEnterGameEnd();
    virtual void OnUpdateGameEnd() {}
    virtual void OnEnterGameExit();

    // The timer has run the state's play time.
    bool PlayTimeOver(GameStateType state) const { return timer.Time() >= GetPlayTime(state); }
    static constexpr int kMaxQuietFrames = 50 * 5;
    // How many more frames counting `left` down by the fixed step leave it at or above 0, at most
    // kMaxQuietFrames.
    int FramesBeforeZero(float left) const;
    // The frames the state's play time leaves before it is over, counted as OnUpdate counts them.
    int PlayTimeFrames(GameStateType state) const;
    // Kept runs of the two counts above: the planner asks them every frame.
    mutable StepRun countdownRun;
    mutable StepRun playTimeRun;
    // IsEnabledTurnEnd for a play's fixed steps: a frame's later steps take its earlier step's
    // answer while nothing that could change it ran between them.
    bool IsEnabledTurnEndThisStep();
    // IsEnabledTurnEnd for the frame planner, between two frames: the coming frame's first fixed
    // step takes this answer as a later step takes an earlier one's.
    bool IsEnabledTurnEndBeforeFrame() const;
    void SetState(GameStateType state, bool force = false);
    // The side is played on this device or by the computer.
    static bool JudgedHere(const Team* team);

    GameInfo* gameInfo() const;
    GameAct* gameAct() const;
    GameSound* gameSound() const;
    GameCamera* gameCamera() const;
    // The throw's and the batted ball's directing now in use: a skill's cut-scene or the common one.
    Direction* gameDirection() const;
    SkillDirection* skillDirection() const;
    GameDirection* commonDirection() const;
    GameInterface* gameInterface() const;
    Team* defenseTeam() const;
    Team* attackTeam() const;
    Player* pitcher() const;
    Player* catcher() const;
    Player* batter() const;
    BallManager* ballMgr() const;
    PlayerManager* playerMgr() const;
    SkillManager* skillMgr() const;
    HUDManager* hudMgr() const;
    TeamProjectorManager* projectorMgr() const;
    // What the last match of this set-up left behind.
    GameResult* gameResult() const;

  private:
    void EnterPitchStart(const PitchInfo& pitch);
    // The pitch is over, caught or hit: the pitcher's call to pitch ends with it.
    void EndCallToPitch();
    // The batted ball's directing: the home-run scene for a big home run, else (not for a foul
    // nobody catches) the defence camera, or the shot from behind when the catcher plays a ball
    // that went back.
    void DirectHit();
    // The fielder about to receive a throw gets his marker.
    void MarkThrowCatcher();
    // The fielding side on the field again: pitcher and fielders made and set up.
    void SetupDefence();

    engine::Handle<engine::GameObject> invoker;
    // The answer a fixed step of the frame (or the planner before it) gave, with the ball's report
    // count then.
    struct KeptTurnEnd {
        bool valid = false;
        int frame = 0;
        std::uint64_t ballReports = 0;
        bool enabled = false;
    };
    mutable KeptTurnEnd keptTurnEnd;
    void KeepTurnEnd(bool enabled, int frame) const;

  protected:
    // A skill's cut-scene is the directing in use: the fixed steps update it.
    bool SkillDirecting() const;
};

}  // namespace Match
