/*
 * Keeps the score by inning and half and decides when the match is over. Runs go into the batting
 * side's inning scores first, and that side's record is then set from their total, which is what
 * the end-of-match test compares. Reset must come before scoring, since it sizes both score tables
 * and sets the limit that the inning checks use.
 */
#include "match/situation/GameScoreboard.h"

#include <algorithm>

#include "match/situation/InningType.h"

namespace {

// Slots created per side whatever limit the match is given.
constexpr int inningCapacity = 12;

}  // namespace

void GameScoreboard::Reset(int startInning, int gameMaxInning) {
    inning = startInning;
    inningType = InningType::Top;
    inningLimit = gameMaxInning;
    awayInningScore = ScoreInfo(inningCapacity);
    homeInningScore = ScoreInfo(inningCapacity);
    awayRecord = {};
    homeRecord = {};
}

ScoreInfo* GameScoreboard::ScoresOf(InningType type) {
    // Anything but Bottom, Max included, yields the away side, so callers that must ignore Max
    // test for it first.
    return type == InningType::Bottom ? &homeInningScore : &awayInningScore;
}

BaseRecord& GameScoreboard::RecordOf(InningType type) {
    return type == InningType::Bottom ? homeRecord : awayRecord;
}

const ScoreInfo* GameScoreboard::ScoresOf(InningType type) const {
    return type == InningType::Bottom ? &homeInningScore : &awayInningScore;
}

void GameScoreboard::AddScore(int value, InningType type) {
    ScoreInfo* scores = ScoresOf(type);
    scores->AddInningScore(inning, value);
    // The record takes the new total instead of adding value, so it cannot drift from the inning
    // scores.
    RecordOf(type).SetRuns(scores->GetTotalScore());
}

void GameScoreboard::SetInningScore(int inningNo, InningType innType, int score) {
    // Without the Max test the score would land in the away side's table.
    if (!InLimit(inningNo) || innType == InningType::Max) return;
    ScoreInfo* scores = ScoresOf(innType);
    scores->SetInningScore(inningNo, score);
    RecordOf(innType).SetRuns(scores->GetTotalScore());
}

int GameScoreboard::GetInningScore(int inningNo, InningType innType) const {
    if (!InLimit(inningNo) || innType == InningType::Max) return 0;
    return ScoresOf(innType)->GetInningScore(inningNo);
}

void GameScoreboard::SetInning(int v) {
    // A rejected value leaves the current inning as it was.
    if (InLimit(v)) inning = v;
}

void GameScoreboard::SetInningType(InningType t) {
    if (t != InningType::Max) inningType = t;
}

void GameScoreboard::ChangeInning() {
    if (inningType == InningType::Bottom) {
        // Not checked against inningLimit: the bottom of inning 9 with limit 9 moves on to inning
        // 10, so IsGameEnd has to be asked before this.
        ++inning;
        inningType = InningType::Top;
    } else {
        inningType = InningType::Bottom;
    }
}

bool GameScoreboard::IsGameEnd(int outCount) const {
    // A shortened match is decided at its own limit, as a regulation one is at the ninth.
    const int regulation = inningLimit > 0 ? std::min(regulationInning, inningLimit) : regulationInning;
    // With limit 3 regulation is 3, so inning 2 goes on whatever the score; with limit 12 it is 9.
    if (inning < regulation) return false;
    // The home side is already ahead and need not bat, so the bottom half is skipped.
    if (inningType == InningType::Top) return outCount >= 3 && awayScore() < homeScore();
    // Tested before the outs, because a home lead in the bottom half ends the match at once.
    if (awayScore() < homeScore()) return true;
    if (outCount < 3) return false;
    // The home side is not ahead here, so unequal scores mean an away win.
    if (awayScore() != homeScore()) return true;
    // Level after three outs: with limit 12, inning 9 plays on and inning 12 ends as a draw.
    return inning >= inningLimit;
}

std::unique_ptr<GameScoreboard> GameScoreboard::Clone() const {
    auto copy = std::make_unique<GameScoreboard>();
    // Carries the limit over; the inning and scores it sets are replaced below.
    copy->Reset(1, inningLimit);
    // Assigned directly, as SetInning would drop an inning beyond the limit.
    copy->inning = inning;
    copy->inningType = inningType;
    copy->awayInningScore = awayInningScore.Clone();
    copy->homeInningScore = homeInningScore.Clone();
    copy->awayRecord = awayRecord;
    copy->homeRecord = homeRecord;
    return copy;
}
