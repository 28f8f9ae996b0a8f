/*
 * Turns the totals of one account into text next to fixed titles. Init writes the titles, and
 * Apply writes the values each time a record is shown. Most values come straight from the record,
 * but the number of players held depends on whose account it is.
 */
#include "screens/shop/account/GameInfoStatisticsUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "model/AccountInfo.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/LeagueTBL.h"
#include "ui/UIUtil.h"

void GameInfoStatisticsUI::Init() {
    UIBase::Init();
    const std::pair<engine::Text*, int> texts[] = {
        {label_Title.get(), 907037},           {label_WinTitle.get(), 907028},
        {label_PlayerTitle.get(), 907029},     {label_BestPointTitle.get(), 907030},
        {label_BestLeagueTitle.get(), 907031}, {label_GoodTitle.get(), 907052}};
    for (auto [label, id] : texts) UIUtil::SetText(label, id);
}

void GameInfoStatisticsUI::Apply(const AccountInfo& info) {
    const CardManager& cards = CardManager::Inst();
    // For another user the size of the lineup is the count. For the own account it is replaced by
    // the cards in the collection that are both held and open.
    int held = static_cast<int>(info.lstLineup.size());
    if (info.isMyInfo()) {
        // Kept in a local so that begin and end belong to the same list for the whole count.
        const auto owned = cards.GetPlayers();
        held = static_cast<int>(std::count_if(
            owned.begin(), owned.end(), [](const auto& card) { return card->isHave && card->isOpen(); }));
    }
    UIUtil::SetText(label_Win.get(), Manage::Utility::GetStringFormat(907032, info.totalWinCount));
    // The total on the right comes from the card manager for both kinds of account.
    UIUtil::SetText(label_Player.get(), Manage::Utility::GetStringFormat(907033, held, cards.cardCount()));
    UIUtil::SetText(label_BestPoint.get(),
                    Manage::Utility::GetStringFormat(907034, std::max(info.bestPoint, 0)));
    // A negative best is no score: -1 shows 0 points above and a dash for the league. A best of 0
    // is still looked up, and the dash then appears only if the table has no row for it.
    const LeagueData* league = info.bestPoint >= 0 ? LeagueTBL::GetData(info.bestPoint) : nullptr;
    UIUtil::SetText(label_BestLeague.get(), league ? Manage::Utility::GetString(league->nameString) : "-");
    UIUtil::SetText(label_Good.get(), std::to_string(info.goodPlayerCount));
}

void GameInfoStatisticsUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_WinTitle", label_WinTitle);
    v.Ref("label_Win", label_Win);
    v.Ref("label_PlayerTitle", label_PlayerTitle);
    v.Ref("label_Player", label_Player);
    v.Ref("label_BestPointTitle", label_BestPointTitle);
    v.Ref("label_BestPoint", label_BestPoint);
    v.Ref("label_BestLeagueTitle", label_BestLeagueTitle);
    v.Ref("label_BestLeague", label_BestLeague);
    v.Ref("label_GoodTitle", label_GoodTitle);
    v.Ref("label_Good", label_Good);
}
