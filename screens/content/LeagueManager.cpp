/*
 * Holds the league state shared by the sub-scenes: the league information, the one-shot answers,
 * the match history and the last match's result. Initialize sets up the match data manager and
 * clears everything, while Destroy clears only the league data and can be called alone. A match's
 * end, reported by a server or decided locally, fills the same result record.
 */
#include "screens/content/LeagueManager.h"

#include "foundation/Singleton.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameData.h"
#include "match/flow/MatchResult.h"
#include "net/MatchMessages.h"

LeagueManager& LeagueManager::Inst() {
    return Singleton<LeagueManager>::Inst([] { return new LeagueManager(); });
}

void LeagueManager::Initialize() {
    // A getter is registered, not the pointer itself, so the manager is looked up when the getter
    // runs; it is created only on the next line.
    GameData::SetModeData(GameMode::Versus,
                          []() -> const std::shared_ptr<DataManager>& { return Inst().matchDataMgr(); });
    matchDataMgr_ = std::make_shared<DataManager>(GameMode::Versus, GameSubMode::None);
    matchDataMgr_->Initialize();
    svrInfo = {};
    matchData = {};
    // Destroy leaves svrInfo, matchData and the data manager alone, which is why they are set
    // separately above.
    Destroy();
}

void LeagueManager::Destroy() {
    matchResultInfo = LeagueMatchResultInfo{};
    leagueInfo.reset();
    leagueMatchOver.reset();
    leagueWinReward.reset();
    leagueWinGauge.reset();
    leagueMatchHistoryLineup.reset();
    leagueMatchHistory.clear();
    leagueRanker.clear();
}

const Net::LeagueMessages::LeagueMatchHistory* LeagueManager::GetMatch() const {
    // Finds the history entry that the held lineup belongs to by its match index. The result is
    // null without a lineup or a matching entry, and otherwise points into leagueMatchHistory, so
    // it must not be kept once that list changes.
    if (!leagueMatchHistoryLineup) return nullptr;
    for (const auto& match : leagueMatchHistory)
        if (match.matchIndex == leagueMatchHistoryLineup->matchIndex) return &match;
    return nullptr;
}

void LeagueManager::OnMatchEnd(const Net::MatchMessages::MatchEnd& end) {
    LeagueMatchResultInfo& info = matchResultInfo;
    // The record is reused, so it is emptied before filling; rewards are added one by one below
    // and would otherwise join those of the last match.
    info.Reset();
    info.awayScore = end.awayScore;
    info.homeScore = end.homeScore;
    info.matchResult = end.matchResult;
    info.matchRewardGold = end.matchRewardGold;
    info.goodplayRewardGold = end.goodplayRewardGold;
    info.matchPoint = end.matchPoint;
    info.goodplayTeam = end.goodPlayTeam;
    // The sum of all three gold parts: 300 for the match, 50 further and 100 for good play give
    // 450.
    info.limitGold = end.matchRewardGold + end.furtherGold + end.goodplayRewardGold;
    info.maxLimitGold = end.maxGold;
    info.SetExpireTimer(end.expireSeconds);
    for (const auto& [item, count] : end.rewards) info.AdditionReward(item, count);
    info.Refresh();
}

void LeagueManager::OnLocalMatchEnd(int awayScore, int homeScore, FieldType mySide) {
    LeagueMatchResultInfo& info = matchResultInfo;
    info.Reset();
    info.awayScore = awayScore;
    info.homeScore = homeScore;
    // Scores are turned to the player's view before comparing. At home 3, away 5, a Home player
    // loses and an Away player wins; any side other than Home reads as away.
    const int mine = mySide == FieldType::Home ? homeScore : awayScore;
    const int theirs = mySide == FieldType::Home ? awayScore : homeScore;
    const MatchResult result = mine > theirs   ? MatchResult::Win
                               : mine < theirs ? MatchResult::Lose
                                               : MatchResult::Draw;
    info.matchResult = static_cast<int>(result);
    // Nobody earns the good-play award without a server to judge it.
    info.goodplayTeam = static_cast<int>(FieldType::Max);
    info.Refresh();
}
