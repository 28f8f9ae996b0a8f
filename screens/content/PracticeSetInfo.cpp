/*
 * Turns the owned cards into two sorted lists and the chosen card into the teams of a practice
 * match. Construction renews the data in PracticeManager, and SettingInGameInfo later writes both
 * teams into that same data, so it has to run before the match is loaded. The lists share the card
 * objects with CardManager.
 */
#include "screens/content/PracticeSetInfo.h"

#include <algorithm>
#include <utility>

#include "match/characters/TeamFactory.h"
#include "match/characters/TeamInfo.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/RosterManager.h"
#include "screens/content/PracticeManager.h"

PracticeSetInfo::PracticeSetInfo() {
    PracticeManager::Inst().Initialize();
    if (const std::shared_ptr<DataManager>& match = PracticeManager::Inst().matchMgr()) {
        // Both values are the member defaults, set before this body runs: PlayType::Play and 0.
        // Changing the members later does not reach the match data.
        match->SetPlayType(playType);
        match->SetPassInning(passInning);
    }
}

bool PracticeSetInfo::CompareTokenType(const PlayerBase& left, const PlayerBase& right) {
    if (left.totalToken != right.totalToken) return left.totalToken > right.totalToken;
    // Equal ids give false in both directions, as sorting needs; >= here would break the ordering.
    return left.playerTID() > right.playerTID();
}

// Tokens count only between equal levels: level 10 with 0 tokens comes before level 9 with 50.
bool PracticeSetInfo::CompareLevelType(const PlayerBase& left, const PlayerBase& right) {
    if (left.level != right.level) return left.level > right.level;
    return CompareTokenType(left, right);
}

void PracticeSetInfo::GetListPlayer() {
    Clear();
    for (const std::shared_ptr<PlayerBase>& card : CardManager::Inst().GetHavePlayers()) {
        // Skipping null cards here is what lets byLevel dereference its arguments without a test.
        if (!card) continue;
        (card->isPitcher() ? lstPitcher : lstBatter).push_back(card);
    }
    const auto byLevel = [](const std::shared_ptr<PlayerBase>& a, const std::shared_ptr<PlayerBase>& b) {
        return CompareLevelType(*a, *b);
    };
    // The stable sort keeps cards that compare equal in the order in which CardManager lists them.
    std::stable_sort(lstPitcher.begin(), lstPitcher.end(), byLevel);
    std::stable_sort(lstBatter.begin(), lstBatter.end(), byLevel);
}

bool PracticeSetInfo::isPitcher() const { return selectPlayer && selectPlayer->isPitcher(); }

void PracticeSetInfo::SettingInGameInfo() {
    Match::TeamManager* teams = PracticeManager::Inst().teamMgr();
    if (!teams) return;
    teams->Cleanup();
    // The away side bats first in baseball, so a chosen pitcher goes to the home side and a batter
    // to the away side. With no card chosen isPitcher is false, so the user is away and the roster
    // stays as built.
    const FieldType mine = isPitcher() ? FieldType::Home : FieldType::Away;
    const FieldType ai = mine == FieldType::Home ? FieldType::Away : FieldType::Home;
    std::shared_ptr<Match::TeamInfo> user =
        TeamFactory::_Build_Practice_MyTeam(mine, RosterManager::Inst().rosterNo(), 0);
    if (user && selectPlayer) user = CreateLineup(std::move(user), selectPlayer->playerTID());
    teams->AddTeam(std::move(user));
    teams->AddTeam(TeamFactory::_Build_Practice_AiTeam(ai, 1, 0, "AI_Team"));
}

// Returns the team it was given, unchanged if the card is not owned or the first slot of its kind
// has no holder.
std::shared_ptr<Match::TeamInfo> PracticeSetInfo::CreateLineup(std::shared_ptr<Match::TeamInfo> teamInfo,
                                                               int playerNo) {
    if (!teamInfo) return teamInfo;
    const std::shared_ptr<PlayerBase> owned = CardManager::Inst().Find(playerNo);
    if (!owned) return teamInfo;
    const std::shared_ptr<PlayerBase> holder =
        owned->isPitcher() ? teamInfo->GetLineupPitcher(0) : teamInfo->GetLineupBatter(0);
    if (!holder) return teamInfo;
    if (const std::shared_ptr<PlayerBase> inTeam = teamInfo->FindPlayer(playerNo)) {
        // Both cards stay in the team and trade places: one with batterIndex 4 and a holder with 0
        // end up with 0 and 4. A card that already holds the slot is left alone.
        if (inTeam != holder) SwapInfo(*inTeam, *holder);
        return teamInfo;
    }
    teamInfo->SetPlayer(owned->Clone());
    return teamInfo;
}

void PracticeSetInfo::SwapInfo(PlayerBase& orgPlayer, PlayerBase& srcPlayer) {
    std::swap(orgPlayer.batterIndex, srcPlayer.batterIndex);
    std::swap(orgPlayer.batterPosition, srcPlayer.batterPosition);
    std::swap(orgPlayer.pitcherIndex, srcPlayer.pitcherIndex);
    std::swap(orgPlayer.pitcherPosition, srcPlayer.pitcherPosition);
}

// Empties the lists only; selectPlayer keeps its card until SetSelectPlayer replaces it.
void PracticeSetInfo::Clear() {
    lstPitcher.clear();
    lstBatter.clear();
}
