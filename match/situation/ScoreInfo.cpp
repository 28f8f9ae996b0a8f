/*
 * Keeps a team's runs as a short list searched by inning number; both writers look for an entry
 * before appending, which keeps each inning unique.
 */
#include "match/situation/ScoreInfo.h"

// Adding 2 and then 1 to inning 3 leaves one entry of 3, where SetInningScore would leave 1.
void ScoreInfo::AddInningScore(int inning, int score) {
    if (InningScore* entry = FindScoreInfo(inning))
        entry->score += score;
    else
        scores.push_back({inning, score});
}

void ScoreInfo::SetInningScore(int inning, int score) {
    if (InningScore* entry = FindScoreInfo(inning))
        entry->score = score;
    else
        scores.push_back({inning, score});
}

int ScoreInfo::GetInningScore(int inning) const {
    const InningScore* entry = FindScoreInfo(inning);
    return entry ? entry->score : 0;
}

int ScoreInfo::GetTotalScore() const {
    int total = 0;
    for (const InningScore& entry : scores) total += entry.score;
    return total;
}

// The pointer is good only until the next append, which may move the entries.
InningScore* ScoreInfo::FindScoreInfo(int inning) {
    for (InningScore& entry : scores)
        if (entry.inning == inning) return &entry;
    return nullptr;
}

const InningScore* ScoreInfo::FindScoreInfo(int inning) const {
    return const_cast<ScoreInfo*>(this)->FindScoreInfo(inning);
}
