#pragma once
#include <cstddef>
#include <optional>

#include "match/flow/MatchReport.h"
#include "match/flow/UIDelegaters.h"
#include "match/situation/GameStateType.h"

class GameManager;

// What a match's scoreboard does not keep, followed frame by frame for the league's measures:
// each pitch's result, the length of each plate appearance and each fair ball as it left the bat,
// with the fielder chosen to play it and the play it ended in; the swinging strikes, strikeouts
// looking and wild pitches; and what became of the runners on base when the ball left the bat.
class BallByBall {
  public:
    // Listens to gm's turn results; gm must outlive the use.
    void Attach(GameManager& gm);
    // Called after every frame.
    void Observe();
    // Moves what was followed into the report's two sides.
    void Fill(Match::MatchReport& report);

  private:
    struct Pending {
        Match::MatchReport::BallInPlay ball;
        bool away = true;
        int batterTID = 0;
        int firstEntry = 0;  // the play log's size when the ball left the bat
        int outs = 0;
        bool onBase[3] = {};  // a runner on first, second, third
    };

    void OnTurnResult(const Match::UIDelegaters::Args& args);
    Match::MatchReport::Side& batting();
    // The pitch being thrown takes its result once; later calls for it are ignored (false).
    bool Count(const char* result);
    void Measure(bool away, const char* kind);
    // The runners' chances the pending ball's play gave and what came of them.
    void MeasureRunners(const Pending& ball);
    void EndPlateAppearance();
    void NoteFairBall();
    // The batter's entry of the play log since the ball left the bat, once the turn is over.
    void FinishBall();

    GameManager* gameMgr = nullptr;
    GameStateType lastState = GameStateType::None;
    Match::MatchReport::Side away, home;
    bool pitchCounted = true;
    bool ballNoted = false;
    bool paAway = true;
    int paPitches = 0;
    std::optional<Pending> pending;
};
