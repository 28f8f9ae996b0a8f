#pragma once
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "match/flow/UIDelegaters.h"
#include "match/situation/BaseType.h"
#include "match/situation/HitResult.h"
#include "match/situation/TurnResult.h"

class BallManager;
class GameManager;
class PlayerManager;
enum class BaseType;
enum class CarelessPitchType;
enum class E_PLAYER_POSITION;
enum class GameMode;
enum class GameSubMode;
enum class PitchRelease;
enum class PlayModuleType;
enum class TurnResult;

struct SkillInfo;

namespace Match {

class GameAct;
class GameInfo;
class Player;
class Team;
struct CatcherLeadTerms;
struct ChangeData;

// The one door through which the controls, the computer and the screens command the match (pitch,
// swing, run, throw, steal, pause, substitute), and through which the match tells the screens what
// happened, by text key.
// Results of a home-run mode's swing.
enum class HRGameResult {
    Hit = 0,
    Homerun = 1,
    Combo = 2,
    Crash = 3,
    Cycling = 4,
    BullsEye = 5,
    PoleHit = 6
};

class GameInterface {
  public:
    explicit GameInterface(GameManager* gm) : gameMgr(gm) {}

    // Empties the listener table; the match calls it when it is built.
    void Initialize() { uiDelegaters.Initialize(); }

    // Notifications (key in quotes).
    void OnTurnResult(TurnResult result, Player* player);                     // "OnTurnResult"
    void OnRefreshScoreBoard();                                               // "OnRefreshScoreBoard"
    void OnGameEnd(GameMode mode, GameSubMode subMode, PlayModuleType type);  // "OnGameEnd"
    void OnGameExit();                                                        // "OnGameExit"
    void OnGamePause();                                                       // "OnGamePause"
    void OnRefreshStamina();                                                  // "OnRefreshStamina"
    void OnRefreshBatterPredict();                                            // "OnBatterPitchPredict"
    void OnRefreshBatterSwingResult();                                        // "OnRefreshBatterSwingResult"
    void OnRefreshFormShift();                                                // "OnRefreshFormShift"
    void OnAdjustOptionUI();                                                  // "OnAdjustOption"
    void OnPlayerChange(const std::vector<ChangeData>& list);                 // "OnPlayerChange"
    // A skill shown (args[0]: its SkillInfo) and a cut-scene's title card (args[0]: the same).
    void OnSkillEffectUI(const SkillInfo& info);    // "OnSkillEffectUI"
    void OnSkillCutSceneUI(const SkillInfo& info);  // "OnSkillCutSceneUI"
    // The pitcher's careless mark for a panel: the player, the kind, 0 for the pitcher else 1.
    void OnShowPitchError(Player* player, bool bPitcher, CarelessPitchType pitchType);  // "OnShowPitchError"
    // Hooks of the home-run and event modes; nothing in the match fires them.
    void OnShowEmoticon(int ID, bool bAttackTeam);                                   // "OnShowEmoticon"
    void OnChangeSimulation();                                                       // "OnChangeSimulation"
    void OnResizeStrikeZone();                                                       // "OnResizeStrikeZone"
    void OnShieldEffect();                                                           // "OnShield"
    void OnSpecialBall(int ballID);                                                  // "OnSpecialBall"
    void OnStartTime(int time);                                                      // "OnStartTime"
    void OnBullsEye(bool isL, bool isC, bool isR);                                   // "OnBullsEye"
    void OnBurningEffect();                                                          // "OnBurningStart"
    void OnStadiumHR(bool isL, bool isC, bool isR);                                  // "OnStadiumHR"
    void OnHRResult(HRGameResult hrGameResult, int value, int subValue, int ratio);  // "OnHRHitResult"

    // Commands.
    void OnPitchStart();
    // Only in Ready2Hit: the pitch, its aim and its release for the pitching act.
    void OnPitch(engine::Vector2 indicatorPos, int pitchTID, PitchRelease releaseType, float releaseRatio,
                 float speedRatio);
    // With a catcher, a pitcher and a batter: a new catcher's lead made with terms (default ones
    // without) is kept for the pitch and its suggestions become the proposals.
    void OnCatcherLead(const CatcherLeadTerms& terms);
    void OnCatcherLead();
    // New suggestions from the kept lead replace the proposals (when there are any); the lead is
    // then dropped, so a pitch has one reroll.
    void OnRerollCatcherLead();
    // The pitch record of the chosen pitch, then ThrowWait at once.
    void OnPitchRelease();
    // An area outside 0..3 is stored as none.
    void OnBatterPredictPitch(int direction);
    // Only in Throw: the aim point, then the swing.
    void OnSwing(engine::Vector2 indicatorPos, bool force);
    // A swing at the pitch in flight; a second unforced swing at the same pitch is ignored.
    void OnSwing(bool force);
    // The batter's swing aimed at a zone area (outside 0..3: none). While the pitch flies it is graded
    // by the batting gauge's value (a value above the centre pulls the ball), the swing's skills
    // fire, the swing result is announced and contact is judged; at any other time it is a free
    // swing.
    void OnPlaySwing(int area);
    // A swing without a pitch: the free-swing motion now, its end AppIEnumerator::kFreeSwingSeconds
    // later on the app root.
    void OnPlayFreeSwing();
    void OnFreeSwing();
    // The batter goes back to waiting, when the attacking side is played here or by the computer.
    void OnFreeSwingEnd();
    // The fielding side's pitch area (0..3, 4 none) told to the other client before the pitch.
    void OnPredictPitchInfo(int type);
    // Ignored at the end of a turn, once play is over and after a home run or ground-rule double.
    void OnRun(BaseType baseType, bool isAdvance);
    // Home, third, second, then first.
    void OnRunAll(bool isAdvance);
    // A fielder's throw to a base (Max: the relay); other values are ignored.
    void OnThrow(BaseType baseType);
    // To the base of the lead stealing runner.
    void OnStealThrow();
    // The defence walks the batter on purpose.
    void OnIBBThrow();
    void OnSteal(E_PLAYER_POSITION runnerType, bool isActive);
    // Outside net play: pauses or resumes the match and its simulation.
    void OnPause(bool bPause);
    void OnChangePlayer();
    void OnChangePlayerComplete(const std::vector<ChangeData>& datas);
    void OnChangePlayerCancel();
    void OnChangePlayerMeToo() {}
    void OnAdjustOption();
    void OnCancleModuleChange();
    // The user sets a shift: the formation for the coming batter, told to the defence.
    void OnSwitchDefenseFormation(int formTID);
    // The user plays his own contact: the stored auto-tracking option goes off.
    void OnAutoContact();

    bool isPanelty() const { return paneltyType == 2; }
    GameInfo* gameInfo() const;
    GameAct* gameAct() const;
    BallManager* ballMgr() const;
    PlayerManager* playerMgr() const;
    Team* defenseTeam() const;
    Team* attackTeam() const;

    UIDelegaters uiDelegaters;
    GameManager* gameMgr;
    unsigned char paneltyType = 0;

  private:
    // The attacking side is played on this device or by the computer.
    bool AttackJudgedHere() const;
};

}  // namespace Match
