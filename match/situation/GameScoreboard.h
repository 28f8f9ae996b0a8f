#pragma once
#include <memory>

#include "match/situation/BaseRecord.h"
#include "match/situation/ScoreInfo.h"

enum class InningType;

// The inning, the half, the inning limit, both teams' runs per inning and their lines, and the
// rules that end a match. Each side's runs always equal the sum of its inning scores.
class GameScoreboard {
  public:
    // The regulation length of a match.
    static constexpr int regulationInning = 9;

    // Inning startInning, top half, limit gameMaxInning, no runs.
    void Reset(int startInning, int gameMaxInning);
    // Adds runs to the current inning of the side that bats in inningType (home for Bottom).
    void AddScore(int value, InningType inningType);
    // Replaces that inning's runs; nothing for an inning outside 1..inningLimit or for Max.
    void SetInningScore(int inning, InningType innType, int score);
    // The batting side's runs of that inning; 0 for Max, for an inning outside 1..inningLimit or
    // without runs.
    int GetInningScore(int inning, InningType innType) const;
    int inningScore() const { return GetInningScore(inning, inningType); }
    int awayScore() const { return awayRecord.runs; }
    int homeScore() const { return homeRecord.runs; }
    int InningCount() const { return awayInningScore.Count(); }

    // Only 0 < v <= inningLimit is stored.
    void SetInning(int v);
    // Max is not stored.
    void SetInningType(InningType t);
    // After the bottom half the next inning's top; after the top half the bottom.
    void ChangeInning();

    // Whether the match is over with outCount outs in the current half. From the regulation
    // inning on: the top half ends it with three outs and the home side ahead; the bottom half
    // the moment the home side leads, or with three outs and the away side ahead, or level at the
    // limit. A limit below the regulation length is the regulation length of that match.
    bool IsGameEnd(int outCount) const;

    std::unique_ptr<GameScoreboard> Clone() const;

    int inning = 1;
    InningType inningType{};  // the top half
    int inningLimit = 0;
    ScoreInfo awayInningScore;
    ScoreInfo homeInningScore;
    BaseRecord awayRecord;
    BaseRecord homeRecord;

  private:
    ScoreInfo* ScoresOf(InningType type);
    const ScoreInfo* ScoresOf(InningType type) const;
    BaseRecord& RecordOf(InningType type);
    bool InLimit(int v) const { return v > 0 && v <= inningLimit; }
};
