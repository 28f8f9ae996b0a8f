/*
 * Turns the server's record of a match into the set-up data a match is built from, and turns a
 * built side back into such a record. ApplyMatchData drives the way in: rules first, then the
 * recent games, then the away and home sides, where each side's player records become cards, the
 * cards become a team, and the team is added to the manager. MakeTeamLoadData and MakePlayerData
 * run the opposite way and touch no manager.
 */
#include "match/flow/DataLoader.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/DataManager.h"
#include "model/PlayerBase.h"

// The order is descending: dates 20.5 and 19.0 give -1, so the game of day 20.5 stands first.
// ApplyRecord passes addresses of list elements, so the null case does not arise there.
int xTeamRecentRecord::CompareByDate(const xTeamRecentRecord* a, const xTeamRecentRecord* b) {
    if (!a || !b) return -1;
    if (a->date > b->date) return -1;
    return a->date < b->date ? 1 : 0;
}

bool DataLoader::ApplyMatchData(DataManager* dataMgr) {
    // Has to come before the copying below, because it resets setInfo and the teams and would wipe
    // values already set.
    dataMgr->Initialize();
    Match::SetInfo& info = dataMgr->setInfo;
    info.gameNo = gameNo;
    info.gameRule = gameRule;
    info.gameLevel = gameLevel;
    info.startInning = startInning;
    info.endInning = endInning;
    info.playStyle = playStyle;
    info.passInning = passInning;
    info.stadiumTID = stadiumTID;
    info.weatherTID = weatherTID;
    info.timeTID = timeTID;
    info.temperature = temperature;
    info.isWithDH = isWithDH;
    info.isTieBreaking = isTieBreaking;
    ApplyRecord(dataMgr, &awayRecord, true);
    ApplyRecord(dataMgr, &homeRecord, false);
    if (!ApplyTeamData(dataMgr, awayTeamData, FieldType::Away)) {
        engine::Log::Error("[LOADER] Away team({0}) loading failed!", awayTeamData.userID);
        // The result is false whatever the home side does; trying it anyway lets one run log the
        // failures of both sides.
        if (!ApplyTeamData(dataMgr, homeTeamData, FieldType::Home))
            engine::Log::Error("[LOADER] Home team({0}) loading failed!", homeTeamData.userID);
        return false;
    }
    if (!ApplyTeamData(dataMgr, homeTeamData, FieldType::Home)) {
        engine::Log::Error("[LOADER] Home team({0}) loading failed!", homeTeamData.userID);
        return false;
    }
    engine::Log::Debug("[LOADER] Match({0}) data loading success!", gameNo);
    return true;
}

void DataLoader::ApplyRecord(DataManager* dataMgr, std::vector<xTeamRecentRecord>* records, bool isAway) {
    if (!dataMgr || !records) return;
    // Sorts the loader's own list in place. A stable sort keeps games with equal dates in the
    // order they arrived.
    std::stable_sort(records->begin(), records->end(),
                     [](const xTeamRecentRecord& a, const xTeamRecentRecord& b) {
                         return xTeamRecentRecord::CompareByDate(&a, &b) < 0;
                     });
    for (const xTeamRecentRecord& record : *records)
        dataMgr->SetRecentRecords(isAway, {record.awayScore, record.homeScore, record.state});
}

bool DataLoader::ApplyTeamData(DataManager* dataMgr, const xTeamLoadData& teamData, FieldType side) {
    if (!dataMgr) return false;
    std::shared_ptr<Match::TeamInfo> team =
        TeamFactory::BuildTeam(teamData.starter, BuildLineup(teamData.players), teamData.userID, side,
                               teamData.teamName, teamData.isUserTeam);
    team->userEmblemTID = teamData.emblemTID;
    team->countryCode = teamData.countryCode;
    // Tested before AddTeam, so a side without a starting pitcher never reaches the team manager.
    if (!team->startPitcher()) {
        engine::Log::Error("[LOADER] {0} starter({1}) isn't exists!", side, teamData.starter);
        return false;
    }
    dataMgr->teamMgr.AddTeam(team);
    engine::Log::Debug("[LOADER] Team build success! : {0}, {1}, {2}", dataMgr->gameMode(), side,
                       teamData.userID);
    return true;
}

Match::TeamInfo::Cards DataLoader::BuildLineup(const std::vector<xPlayerData>& players) {
    Match::TeamInfo::Cards cards;
    // A record that yields no card is left out, so an index into the cards need not match the
    // index into the records.
    for (const xPlayerData& record : players)
        if (std::shared_ptr<PlayerBase> card = record.BuildPlayer()) cards.push_back(std::move(card));
    return cards;
}

bool DataLoader::MakeTeamLoadData(const Match::TeamInfo& team, xTeamLoadData& teamData, FieldType) {
    teamData.isUserTeam = team.myTeam;
    teamData.userID = team.userCode;
    teamData.emblemTID = team.userEmblemTID;
    teamData.teamName = team.teamName;
    // MakePlayerData appends, so players already in teamData stay in front of the new ones.
    MakePlayerData(team.players, teamData.players);
    teamData.starter = team.starter;
    teamData.countryCode = team.countryCode;
    return true;
}

void DataLoader::MakePlayerData(const Match::TeamInfo::Cards& cards, std::vector<xPlayerData>& players) {
    for (const std::shared_ptr<PlayerBase>& card : cards) {
        // Empty card slots produce no record, so the list can come out shorter than the lineup.
        if (!card) continue;
        xPlayerData record;
        record.playerTID = card->playerTID();
        record.batter_pos = static_cast<int>(card->batterPosition);
        record.batter_idx = card->batterIndex;
        record.pitcher_pos = static_cast<int>(card->pitcherPosition);
        record.pitcher_idx = card->pitcherIndex;
        players.push_back(std::move(record));
    }
}
