#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/Account.h"
#include "model/AccountEmblemInfo.h"

class PlayerBase;

// A snapshot of one account as its profile shows it: the own one (from the own account info
// answer) or another player's (from the opponent info answer). Each answer builds a new one.
class AccountInfo {
  public:
    void SetAccount(User::Account record) { account = std::move(record); }
    void SetEmblemBase(const EmblemBase& worn) { accEmblemInfo.Set(worn); }
    void SetEmblem(int emblemID) { accEmblemInfo.emblemBase.Set(emblemID); }
    void SetLineup(std::shared_ptr<PlayerBase> player) { lstLineup.push_back(std::move(player)); }
    void SetGoodPlayerCount(int count) { goodPlayerCount = count; }
    void TotalPlayerCount(int count) { playerCount = count; }

    // The own account, not reached through the ranking: only then may its owner change it.
    bool isMyInfo() const;
    const EmblemBase& emblemBase() const { return accEmblemInfo.emblemBase; }

    User::Account account;
    std::string userID;  // the platform user id shown as the account's UID
    AccountEmblemInfo accEmblemInfo;
    std::vector<std::shared_ptr<PlayerBase>> lstLineup;  // another user's lineup; empty for the own
    int goodPlayerCount = 0;
    int playerCount = 0;
    int mainRosterNo = 0;
    int currentSeasonPoint = 0;  // negative without a league this season
    int prevSeasonPoint = 0;     // negative without one
    int totalWinCount = 0;
    int bestSeasonPoint = 0;  // negative without one
    int bestPoint = 0;        // negative without one
    int leagueEndTime = 0;    // seconds until the season ends
    bool isRankingOpen = false;
};
