#pragma once
#include <vector>

// The runs of one inning.
struct InningScore {
    int inning = 0;
    int score = 0;
};

// One team's runs per inning, in the order the innings were first scored; an inning has at most
// one entry.
class ScoreInfo {
  public:
    explicit ScoreInfo(int capacity = 1) { scores.reserve(capacity > 0 ? capacity : 1); }

    // Adds to the inning's entry, or appends one.
    void AddInningScore(int inning, int score);
    // Replaces the inning's entry, or appends one.
    void SetInningScore(int inning, int score);
    // 0 for an inning without an entry.
    int GetInningScore(int inning) const;
    int GetTotalScore() const;
    // The inning's entry, or null.
    InningScore* FindScoreInfo(int inning);
    const InningScore* FindScoreInfo(int inning) const;
    int Count() const { return static_cast<int>(scores.size()); }
    ScoreInfo Clone() const { return *this; }

    std::vector<InningScore> scores;
};
