/*
 * Turns team table rows into player cards and splits them into two lists. Each card gets its row's
 * position and slot before both lists are sorted.
 */
#include "startup/LineupInfo.h"

#include <algorithm>

#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/Utility.h"
#include "tables/BasicsTeamTBL.h"

namespace TeamCreate {

// Existing cards stay and are sorted with the new ones, so call Clear first for a fresh squad.
void LineupInfo::Set(const std::vector<BasicsTeamData>& rows) {
    for (const BasicsTeamData& row : rows) {
        std::shared_ptr<PlayerBase> card = PlayerFactory::BuildPlayerBase(row.playerTID);
        if (!card) continue;
        card->SetPosition(row.position);
        card->SetIndex(row.lineupIndex);
        if (card->isPitcher() || row.position == PlayerPosition::ePP_SubB)
            pitchers.push_back(std::move(card));
        else
            batters.push_back(std::move(card));
    }
    auto bySlot = [](const std::shared_ptr<PlayerBase>& l, const std::shared_ptr<PlayerBase>& r) {
        return Manage::Utility::GetCompareBySlotType(*l, *r) < 0;
    };
    // A stable sort keeps cards that compare equal in the order they were added.
    std::stable_sort(batters.begin(), batters.end(), bySlot);
    std::stable_sort(pitchers.begin(), pitchers.end(), bySlot);
}

void LineupInfo::Clear() {
    batters.clear();
    pitchers.clear();
}

}  // namespace TeamCreate
