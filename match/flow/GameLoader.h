#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/flow/DataManager.h"
#include "match/flow/GameSituation.h"
#include "match/flow/xPlayerData.h"
#include "match/situation/InningType.h"
#include "model/StreakRecord.h"
#include "model/UserPlayPattern.h"

enum class E_PLAYER_POSITION;
class GameManager;
class GameResult;
class GameScoreboard;
class IRecord;
class TeamRecord;

namespace Match {

class Team;

// Runs of one inning of a side.
struct xInningScore {
    std::uint16_t inning = 0;
    std::uint16_t score = 0;
};

// A runner on a base and the pitcher charged with him; no runner for a card of 0 or less.
struct xRunnerData {
    int playerTID = 0;
    int pitcherTID = 0;
    // "runner/pitcher".
    std::string ToString() const;
};

// One counter of a player's record: its type (of the batter or the pitcher record) and value.
struct xPlayerRecord {
    int playerTID = 0;
    int recordType = 0;
    int recordValue = 0;
};

// One streak of a player: its type and its current and longest runs.
struct xStreakRecord {
    xStreakRecord() = default;
    xStreakRecord(int _playerTID, int _recordType, StreakRecord::Value value)
        : playerTID(_playerTID), recordType(_recordType), recordValue(value) {}
    xStreakRecord(int _playerTID, int _recordType, int value)
        : xStreakRecord(_playerTID, _recordType, StreakRecord::Value(value)) {}

    int playerTID = 0;
    int recordType = 0;
    StreakRecord::Value recordValue;
};

// One substitution in the order it was made.
struct xChangeData {
    int seqNO = 0;
    int inCardTID = 0;
    int outCardTID = 0;
    static bool Compare(const xChangeData& a, const xChangeData& b) { return a.seqNO < b.seqNO; }
};

// A player's bonus values, as the record keeps them.
struct xPlayerStat {
    int key = -1;
    std::vector<int> addStats;
};

// One side's recorded state.
struct xTeamLoadInfo {
    int userID = 0;
    std::vector<xInningScore> inningScore;
    int errorCount = 0;
    int hitCount = 0;
    int ballCount = 0;
    int runCount = 0;
    int pitchCount = 0;  // the current pitcher's
    int batterIndex = 0;
    int holdCondition = 0;
    std::vector<xPlayerRecord> batterRecords;
    std::vector<xPlayerRecord> pitcherRecords;
    std::vector<xChangeData> changeDatas;
    std::optional<std::vector<xPlayerData>> players;  // the side's cards, when the record has them
    // The side's streaks, when it is the side whose streaks are followed.
    std::optional<std::vector<xStreakRecord>> streakRecords;
    // The players' season lines as the server keeps them; carried with the record, read by no step.
    std::optional<std::vector<std::shared_ptr<IRecord>>> seasonRecords;

    // The runs of every inning.
    int score() const;
};

// The record of a match that does not start from the first pitch: the inning and count, the
// runners, each side's substitutions, records and inning runs, the decided pitchers and the play
// log. A record from the server's match data (isNetMode) carries only the substitutions, pitch
// counts and batting orders; the server states the rest.
class GameLoader {
  public:
    GameLoader() {
        awayTeamInfo.inningScore.reserve(12);
        homeTeamInfo.inningScore.reserve(12);
    }

    // Puts the running match into the recorded situation and asks for the state to go on from.
    bool ApplyMatchGame(GameManager& gm, bool isSimul);
    // The set-up's result of a finished match built from the record alone, without a running
    // match: the scoreboard, both sides' records (batting and pitching orders from the
    // substitutions), the decided pitchers and the play log. True.
    bool ApplyMatchResult(DataManager& dataMgr);
    // From the record alone: from the ninth inning on, the top half over with the home side
    // ahead, or in the bottom half the home side ahead, or the scores apart with three outs.
    bool IsGameEnd() const;

    // The side's substitutions in order, its pitcher's pitch count and its batting order.
    static bool ApplyTeamPlayer(Team& team, const xTeamLoadInfo& info);
    // The recorded counters and streaks into the players' records; cards not on the side are
    // skipped.
    static bool ApplyTeamRecord(Team& team, const xTeamLoadInfo& info);
    // The runs of each inning, the inning and half to play, the count; unless isSimul the field
    // is set afresh for the half.
    bool ApplyGameInning(GameManager& gm, bool isSimul) const;
    // The runner on his base, charged to his pitcher; nothing for no runner.
    static bool ApplyGameRunner(GameManager& gm, const xRunnerData& runner, E_PLAYER_POSITION position);
    // The recorded play log appended to the match's; false without one.
    bool ApplyGameSituation(GameManager& gm) const;
    // The recorded play pattern replaces the match's; false in quick play or without one.
    bool ApplyUserPlayPattern(GameManager& gm) const;
    static bool ApplyGameRecord(GameManager& gm, int win, int lose, int save, int homeHC, int awayHC);

    // The steps of ApplyMatchResult. A scoreboard of innings 1 to the configured maximum with the
    // recorded runs, hits, walks and errors, at the recorded inning and half.
    bool ApplyGameScore(GameResult& result) const;
    // Both sides' records; a side with batting and pitching lines takes its scoreboard hits and
    // walks from its batting lines.
    bool ApplyTeamRecord(GameResult& result);
    bool ApplyGameRecord(GameResult& result) const;
    // A copy of the recorded play log; false, and no log, without one.
    bool ApplyGameSituation(GameResult& result) const;
    // One side's record: a batting line for every slot's starter and substitutes in order, a
    // pitching line for every pitcher in order, the streaks of every card when the side has
    // them, each filled from the recorded counters. A counter of a card with no line is logged
    // and dropped, except a pitcher in the card list, who gets a line of his own.
    static std::unique_ptr<TeamRecord> ApplyTeamRecord(xTeamLoadInfo& info);

    // The first card with that batting slot and order, the first with that pitching order, the
    // card itself; null for none.
    static const xPlayerData* GetBatter(int lineup, int order, const std::vector<xPlayerData>& players);
    static const xPlayerData* GetPitcher(int order, const std::vector<xPlayerData>& players);
    static const xPlayerData* GetPlayer(int playerTID, const std::vector<xPlayerData>& players);
    // Batter and pitcher orders from the substitutions: every batting slot's starter is order 1
    // and each substitute the next; a pitcher gets an order only through a change, the replaced
    // starter 1. False, with "!!!--ERROR--!!!", without a player list.
    static bool SetPlayerOrder(xTeamLoadInfo& info);
    // GameEnd when the match is over, ChangeInning after three outs, BatterAdmission to go on at
    // the next at-bat, else MatchInfo.
    bool ApplyGameState(GameManager& gm) const;

    bool isNetMode = false;
    bool isContinue = false;
    PlayType playTypeBegin = PlayType::Play;
    PlayType playType = PlayType::Play;
    int playInning = 0;
    InningType playInningType = InningType::Max;  // Max keeps the half the inning runs left
    int outCount = 0;
    int ballCount = 0;
    int strikeCount = 0;
    xTeamLoadInfo awayTeamInfo;
    xTeamLoadInfo homeTeamInfo;
    xRunnerData runner_01base;
    xRunnerData runner_02base;
    xRunnerData runner_03base;
    int winPitcherID = 0;
    int losePitcherID = 0;
    int savePitcherID = 0;
    std::unique_ptr<GameSituation> gameSituation;      // null without a play log
    std::unique_ptr<UserPlayPattern> userPlayPattern;  // null without a play pattern

  private:
    // The recorded runs into their innings, then the inning and half to play.
    void ApplyInnings(GameScoreboard& board) const;
};

}  // namespace Match
