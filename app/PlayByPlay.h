#pragma once
#include <string>
#include <vector>

#include "match/flow/UIDelegaters.h"
#include "match/situation/GameStateType.h"
#include "tables/E_PLAYER_POSITION.h"

class GameManager;

namespace Match {
struct GameSituationInfo;
}

// The play-by-play of one match in words: each half-inning's batters, each pitch with the count
// and its call, and each play as a scorer writes it ("Ground out 6-3", "Single to LF", "Double
// play 6-4-3"), with the runs it brought in. Built from the match's own notices, its play log and
// the fielders who held the ball when each out was made.
class PlayByPlay {
  public:
    // Listens to gm's turn results; gm must outlive the play-by-play's use.
    void Attach(GameManager& gm);
    // Called after every frame: new batters, pitches and ended plays are written as they come.
    void Observe();

    std::vector<std::string> lines;

  private:
    void OnTurnResult(const Match::UIDelegaters::Args& args);
    // The ended plate appearance or play, from the play log's new entries.
    void DescribePlay();
    std::string BatterPhrase(const Match::GameSituationInfo& entry) const;
    std::string RunnerPhrase(const Match::GameSituationInfo& entry) const;
    // Where the runners not named by an entry went: "A. Bell scores, C. Dorn to 3B"; after a catch
    // in the air "A. Bell tags up and scores, C. Dorn tags up and advances to 3B"; with scoresOnly
    // only the runners who scored.
    std::string RunnerMoves(const std::vector<int>& named, bool tagUp, bool scoresOnly) const;
    // The fielders who handled the ball, in scoring numbers: "6-4-3", or "3U" for one alone.
    std::string Chain() const;
    std::string NameOf(int playerTID) const;
    // Appends the words to the current pitch's line.
    void Call(const std::string& words);

    GameManager* gameMgr = nullptr;
    GameStateType lastState = GameStateType::None;
    int pitchLine = -1;
    int situationsSeen = 0;
    int awayRuns = 0;
    int homeRuns = 0;
    // The fielder who first played the batted ball, then the one holding it at each out.
    std::vector<E_PLAYER_POSITION> fielders;
};
