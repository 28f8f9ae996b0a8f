/*
 * Turns the server's users into display rows: they are sorted by points, converted one by one, and
 * passed to SetListData, which adds the headings. The headings rely on the sort, because a row is
 * compared only with the league of the one before it, kept in temp. Both lstRanking and temp carry
 * over from call to call.
 */
#include "screens/content/LeagueRankSetInfo.h"

#include <algorithm>

#include "tables/LeagueTBL.h"

void LeagueRankSetInfo::SetRankerData(std::vector<Net::LeagueMessages::LeagueUser> leagueRanker, bool prev) {
    isPrev = prev;
    // Stable, so players of equal points keep the server's order.
    std::stable_sort(leagueRanker.begin(), leagueRanker.end(),
                     [](const auto& l, const auto& r) { return GetRankingTypeCompare(l, r) < 0; });
    for (const Net::LeagueMessages::LeagueUser& user : leagueRanker) {
        RankerData data(RankerData::UIType::Ranker, user.leaguePoint);
        if (!data.leagueData) continue;
        data.userKey = user.userKey;
        data.division = user.division;
        data.leaguePoint = user.leaguePoint;
        data.leagueRank = user.leagueRank;
        User::Account account;
        account.SetUserID(user.userKey);
        account.SetAccountName(user.userName);
        account.SetExp(user.userExp);
        account.GetLevel();
        account.SetNational(user.userNation);
        data.accountInfo->SetAccount(account);
        // Ids of 0 or less are not set, so an emblem may have fewer than three parts.
        for (int part : {user.emblemBack, user.emblemDeco, user.emblemIcon})
            if (part > 0) data.emblem.Set(part);
        SetListData(data);
    }
}

void LeagueRankSetInfo::SetListData(const RankerData& data) {
    // Players of leagues 3, 3 and 2 become heading, player, player, heading, player. A row without
    // a league counts as -1, which is also the starting value of temp.
    const int leagueID = data.leagueData ? data.leagueData->leagueID : -1;
    if (leagueID != temp) {
        lstRanking.emplace_back(RankerData::UIType::League, data.leaguePoint);
        temp = leagueID;
    }
    lstRanking.push_back(data);
}

int LeagueRankSetInfo::GetRankingTypeCompare(const Net::LeagueMessages::LeagueUser& left,
                                             const Net::LeagueMessages::LeagueUser& right) {
    return CompareByRankingType(left.leaguePoint, right.leaguePoint);
}
