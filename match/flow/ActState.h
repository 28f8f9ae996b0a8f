#pragma once
#include <optional>

#include "match/ball/BallPhysics.h"
#include "match/sim/core/AI_REPORT.h"
#include "match/situation/MBaseType.h"

enum class E_PLAYER_POSITION;
class GameManager;

namespace Match {

// The running match's reactions to moments of play reported from outside the play modules: the
// players' animation moments (the pitch released, the bat's contact, the catcher's catch and
// return), the ball model's reports, the simulation's judge reports and the end of a pitch. They
// become counts, outs, turn results and state changes of the current match; with no match running
// each does nothing.
class ActState {
  public:
    // The pitch leaves the hand: from ThrowStart to ThrowDirecting when the user's side fields,
    // else to Throw; from ThrowDirectingEnd to Throw.
    static void OnPitching();
    static void OnCatcherCatch();
    static void OnCatcherReturn() { CatcherReturn(-1); }
    static void OnCatcherReturn1B() { CatcherReturn(1); }
    static void OnCatcherReturn3B() { CatcherReturn(3); }
    static void OnRunToFirstBase();
    // The bat meets the ball: the batted ball is launched and the match goes to Hit, unless the
    // user's side bats and the hit is first directed.
    static void OnHitBall();
    // Replays the batted ball from contact, unless the option disables rewinds.
    static void OnHitRewindStart();
    // The count, the walk or the strikeout of a pitch not put in play.
    static void OnThrowEnd();
    // Only while the ball is a batted ball.
    static void OnBallReport(ObjectReportType type);
    // A judgement of the simulation about the player at position.
    static void OnJudgeReport(Zelt::Mechanism::AI_REPORT report, E_PLAYER_POSITION position,
                              Zelt::Mechanism::MBaseType targetBase);
    // The runner at position is out or safe; nothing unless the position has a player and a runner.
    static void OnJudgeRunnerOut(E_PLAYER_POSITION position, bool isOut);
    // The fielding-error draws of the coming ball, into the shared state.
    static void SetErrorChance();
    // The crowd by the count: nothing while a chosen cheer song plays; with two strikes the
    // fielding side's strike-out cheer; at a full count the tense crowd replaces the idle one,
    // otherwise the reverse.
    static void PlayCheer();
    // Whether the current situation matches the situation row (a cell of -1 matches anything).
    static bool IsEqualSituation(int situationID, int scoreType, int scoreUnit);
    // The steal's scene after the pitch, for the lead runner's base: home, else third, else
    // second (the user's side attacking or fielding); nothing without a steal.
    static void OnDirectionSteal();
    // The wild pitch's scene.
    static void OnDirectionWildPitch();
    // The strike-out's scene, with a batter and a pitcher on the field: the user's batter looking
    // or swinging (and the catcher's end of the catch when his arm is in the shot); the user's
    // pitcher on an out short of the third, or changing sides on it; none between two computer
    // sides. The device vibrates.
    static void OnDirectionSO();
    // The close plays' scenes: at first base, and at home on the runner in that role.
    static void OnDirectionContendBase1();
    static void OnDirectionContendHome(E_PLAYER_POSITION playerRole);
    // The tie-break runners on second and first: the two batters before the one due up.
    static void SetTieBreakingRunner();

  private:
    static void CatcherReturn(int base);
    // Launches the batted ball of the shared hit record.
    static void LaunchHitBall();
    struct Judgement {
        E_PLAYER_POSITION runner;
        bool out;
    };
    // A runner judged where the fielders tag or hold the ball: safe once he reached his base;
    // nothing for a runner who is missing or out already.
    static std::optional<Judgement> JudgeRunner(E_PLAYER_POSITION position);
    // In net play, the judgement (or that nobody was judged) to the other client: a tag or a
    // fielder on his base.
    static void ReportJudgement(GameManager& gm, bool tag, const std::optional<Judgement>& judged);
};

}  // namespace Match
