/*
 * Assembles the team data a match side is set up from. The practice builders and the table builder
 * each gather a card list and hand it to BuildTeam, which fills in the shared fields. Roster cards
 * are cloned with the placement they have, while table cards are new and get slot and position
 * from their row.
 */
#include "match/characters/TeamFactory.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/RosterManager.h"
#include "model/UserInfo.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/PlayerDefinePositionTBL.h"

namespace {

// The user code of the computer's side.
constexpr int aiUserCode = 999;

// Places the card in the row's slot of its own kind; the other slot stays unset.
void PlaceCard(PlayerBase& card, const BasicsTeamData& row) {
    // True when the row's position and the card are both for pitchers or both not. A batter card
    // in a pitcher's row gives false.
    const bool fitsPosition = PlayerDefinePositionTBL::IsPitcher(row.position) == card.isPitcher();
    // The card's own kind picks the slot, not the row's position, so a mismatched card is logged
    // but still placed among its own kind.
    if (card.isPitcher()) {
        card.pitcherPosition = row.position;
        card.pitcherIndex = row.lineupIndex;
        if (!fitsPosition) engine::Log::Error("[TBL] PitcherPosition Error : CurPosition{0}", row.position);
    } else {
        card.batterPosition = row.position;
        card.batterIndex = row.lineupIndex;
        if (!fitsPosition) engine::Log::Error("[TBL] BatterPosition Error : CurPosition{0}", row.position);
    }
}

}  // namespace

std::shared_ptr<Match::TeamInfo> TeamFactory::BuildTeam(int starter, std::optional<Cards> listLineupData,
                                                        int userCode, FieldType fieldType,
                                                        const std::string& teamName, bool myTeam) {
    // Only a missing list gives null; an empty one still builds a team without players.
    if (!listLineupData) return nullptr;
    auto team = std::make_shared<Match::TeamInfo>();
    team->myTeam = myTeam;
    team->userCode = userCode;
    team->fieldType = fieldType;
    team->teamName = teamName;
    // Team compares this with pitcherIndex to find who takes the mound, so it must name one of the
    // two pitching slots: 5 becomes 1 and -1 becomes 0.
    team->starter = std::clamp(starter, 0, 1);
    team->SetPlayer(std::move(listLineupData));
    return team;
}

std::shared_ptr<Match::TeamInfo> TeamFactory::_Build_Practice_MyTeam(FieldType fieldType, int playRoster,
                                                                     int starter) {
    Roster* roster = RosterManager::Inst().FindRoster(playRoster);
    if (!roster) return nullptr;
    Cards players;
    // Cloning keeps the match's changes to slots and positions out of the roster.
    for (const std::shared_ptr<PlayerBase>& card : roster->GetLineupPlayers())
        players.push_back(card->Clone());
    const UserInfo& user = UserInfo::Inst();
    return BuildTeam(starter, std::move(players), user.accountID(), fieldType, user.accountName(), true);
}

std::shared_ptr<Match::TeamInfo> TeamFactory::_Build_Practice_AiTeam(FieldType fieldType, int teamTID,
                                                                     int starter,
                                                                     const std::string& accountName) {
    // Passing false for myTeam means isControl is never true for this side.
    return BuildTeam_Basics(teamTID, starter, aiUserCode, fieldType, accountName, false);
}

std::shared_ptr<Match::TeamInfo> TeamFactory::BuildTeam_Basics(int teamTID, int starter, int userID,
                                                               FieldType fieldType,
                                                               const std::string& accountName, bool myTeam) {
    const std::vector<BasicsTeamData>* rows = BasicsTeamTBL::GetData(teamTID);
    if (!rows) return nullptr;
    Cards players;
    for (const BasicsTeamData& row : *rows) {
        std::shared_ptr<PlayerBase> card = PlayerFactory::BuildPlayerBase(row.playerTID);
        // A skipped row leaves its slot empty, as the other cards keep the index from their own
        // row.
        if (!card) continue;
        PlaceCard(*card, row);
        // The card is placed before this line because the move leaves the local pointer null.
        players.push_back(std::move(card));
    }
    return BuildTeam(starter, std::move(players), userID, fieldType, accountName, myTeam);
}
