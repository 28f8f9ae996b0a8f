#pragma once
#include <memory>

class GameManager;
class GameScoreboard;
class TeamRecord;
class UserPlayPattern;

namespace Match {
class GameSituation;
}

// What a finished match leaves behind: the final scoreboard, the play-by-play, the user's play
// pattern, each side's match records, the win, loss and save pitchers and both starters (card ids,
// 0 for none).
class GameResult {
  public:
    GameResult();
    ~GameResult();
    GameResult(const GameResult&) = delete;
    GameResult& operator=(const GameResult&) = delete;

    // Every field back to null or 0.
    void Clear();
    // Copies the running match's scoreboard, log, play pattern, team records and decided
    // pitchers, after the recorder's end of match; a starter or a play pattern not found keeps its
    // earlier value.
    void GatherBy(const GameManager& gameMgr);

    std::unique_ptr<GameScoreboard> gameScore;
    std::unique_ptr<Match::GameSituation> gameSituation;
    std::unique_ptr<UserPlayPattern> userPlayPattern;
    std::unique_ptr<TeamRecord> awayTeamRecord;
    std::unique_ptr<TeamRecord> homeTeamRecord;
    int winPitcherTID = 0;
    int losePitcherTID = 0;
    int savePitcherTID = 0;
    int awayStarterTID = 0;
    int homeStarterTID = 0;
};
