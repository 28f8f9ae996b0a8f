/*
 * Turns the two profile answers into the records that the account screens draw. Own also writes to
 * shared state, namely the user's change count and new-emblem flags and the notification marks,
 * while Opponent fills a new ranking row. In both, the owned emblems are added first and then
 * sorted.
 */
#include "screens/shop/account/AccountInfoParse.h"

#include "foundation/GameNotiType.h"
#include "model/AccountInfo.h"
#include "model/PlayerBase.h"
#include "model/RankerData.h"
#include "model/UserInfo.h"
#include "ui/GameNotiManager.h"

using Net::AccountMessages::OpponentInfo;

std::shared_ptr<AccountInfo> AccountInfoParse::Own(const Net::AccountMessages::AccountInfo& answer) {
    auto info = std::make_shared<AccountInfo>();
    UserInfo& user = UserInfo::Inst();
    User::Account& account = info->account;
    // The account's key comes from the local user state; the userID in the answer is a separate
    // value and goes to info->userID below.
    account.SetUserID(user.accountID());
    account.SetAccountName(answer.teamName);
    account.SetExp(answer.exp);
    account.GetLevel();
    account.SetNational(answer.nation);
    account.SetChagneCount(answer.changeCount);
    account.SetCreateDate(answer.createDate);
    user.account.SetChagneCount(answer.changeCount);
    for (int id : answer.emblems) info->SetEmblem(id);
    info->userID = answer.userID;
    info->mainRosterNo = answer.rosterNo;
    info->accEmblemInfo.ClearEmblmes();
    for (const auto& owned : answer.owned) {
        info->accEmblemInfo.Add(owned.emblemID);
        user.SetNewEmblem(owned.emblemID, owned.isNew == 1);
        GameNotiManager::AddData(GameNotiType::EmblemIcon, owned.emblemID, owned.isNew != 0);
    }
    // Run once after the loop, when the marks of the owned emblems are in, rather than per emblem.
    GameNotiManager::Inst().CheckNotiMark();
    info->accEmblemInfo.Sort();
    info->leagueEndTime = answer.leagueEndTime;
    info->currentSeasonPoint = answer.currentSeasonPoint;
    info->totalWinCount = answer.totalWinCount;
    info->prevSeasonPoint = answer.prevSeasonPoint;
    info->bestPoint = answer.bestPoint;
    info->bestSeasonPoint = answer.bestSeasonPoint;
    info->SetGoodPlayerCount(answer.goodPlayerCount);
    return info;
}

std::shared_ptr<RankerData> AccountInfoParse::Opponent(const OpponentInfo& answer) {
    auto ranker = std::make_shared<RankerData>();
    ranker->userKey = answer.userKey;
    // A reference to the row's own pointer, so what is filled in below lands in the row. It must
    // already hold an account, since the next line dereferences it.
    std::shared_ptr<AccountInfo>& info = ranker->accountInfo;
    User::Account& account = info->account;
    account.SetUserID(answer.userKey);
    info->userID = answer.userID;
    account.SetAccountName(answer.teamName);
    account.SetNational(answer.nation);
    account.SetExp(answer.exp);
    account.GetLevel();
    account.SetCreateDate(answer.createDate);
    info->isRankingOpen = true;
    for (int id : answer.owned) info->accEmblemInfo.Add(id);
    info->accEmblemInfo.Sort();
    for (int id : answer.emblems) info->SetEmblem(id);
    for (const OpponentInfo::LineupPlayer& entry : answer.lineup) {
        auto player = std::make_shared<PlayerBase>(entry.playerID);
        player->SetLevel(entry.level);
        player->SetCostumeNo(entry.costume);
        const auto position = static_cast<PlayerPosition>(entry.position);
        // Slots are stored by role: a slotIndex of 2 goes to pitcherIndex for a pitcher and to
        // batterIndex for anyone else, so one of each may share a number.
        if (player->isPitcher()) {
            player->pitcherIndex = entry.slotIndex;
            player->pitcherPosition = position;
        } else {
            player->batterIndex = entry.slotIndex;
            player->batterPosition = position;
        }
        // Moved last, once level, costume and slot are set, as player is empty afterwards.
        info->SetLineup(std::move(player));
    }
    info->TotalPlayerCount(answer.totalPlayerCount);
    info->leagueEndTime = answer.leagueEndTime;
    info->currentSeasonPoint = answer.currentSeasonPoint;
    info->totalWinCount = answer.totalWinCount;
    info->prevSeasonPoint = answer.prevSeasonPoint;
    info->bestPoint = answer.bestPoint;
    info->bestSeasonPoint = answer.bestSeasonPoint;
    info->SetGoodPlayerCount(answer.goodPlayerCount);
    // Taken after the SetEmblem loop, so that the row's emblem reflects the worn ones.
    ranker->emblem = info->emblemBase();
    return ranker;
}
