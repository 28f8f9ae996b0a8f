#pragma once
#include <string>
#include <vector>

#include "match/flow/UIDelegaters.h"
#include "match/situation/GameStateType.h"

enum class E_PLAYER_POSITION;
class GameManager;

namespace Match {
struct GameSituationInfo;
}

// The play-by-play of one match in words: each half-inning's batters with the runners on base,
// each pitch with the count and its call, and each play as a scorer writes it ("Ground out 6-3",
// "Single to LF", "Double play 6-4-3, R. Kovac out at 2B"), with the runs it brought in; each
// half closes with its runs, hits and runners left on base. Built from the match's own notices,
// its play log and the fielders who held the ball when each out was made.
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
    // only the runners who scored. After ball four that got away (gotAway "wild pitch" or "passed
    // ball"), a runner who went past the base the walk forced him to is told so: "A. Bell scores on
    // the wild pitch".
    std::string RunnerMoves(const std::vector<int>& named, bool tagUp, bool scoresOnly,
                            const char* gotAway) const;
    // The fielders who handled the ball, in scoring numbers: "6-4-3", or "3U" for one alone.
    std::string Chain() const;
    std::string NameOf(int playerTID) const;
    // "A. Bell on 1B, R. Kovac on 2B", or "bases empty".
    std::string OnBase() const;
    // The base a runner on base tries for when he steals: "2B" for the runner on first.
    std::string StealBase(int playerTID) const;
    // "R. Kovac out at 2B (6-4)": where the runner was put out and by whom, from the out noted
    // when it was made; with by false only where.
    std::string OutPhrase(int playerTID, bool by) const;
    // Notes each runner just put out, the base of the play and the fielders who made it.
    void NoteOuts(E_PLAYER_POSITION holder);
    // "End of top 3: 1 run, 2 hits, 1 left on base".
    std::string HalfClosing() const;
    // Appends the words to the current pitch's line.
    void Call(const std::string& words);

    GameManager* gameMgr = nullptr;
    GameStateType lastState = GameStateType::None;
    int pitchLine = -1;
    int situationsSeen = 0;
    int awayRuns = 0;
    int homeRuns = 0;
    int awayHits = 0;
    int homeHits = 0;
    // The fielder who first played the batted ball, then the one holding it at each out.
    std::vector<E_PLAYER_POSITION> fielders;
    // The outs of the current play in order: who, at which base, the fielders who made it ("6-4").
    struct Out {
        int playerTID = 0;
        std::string base;
        std::string by;
    };
    std::vector<Out> outs;
};
