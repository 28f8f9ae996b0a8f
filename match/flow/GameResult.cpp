/*
 * Takes a snapshot of a match that no longer depends on the match's own objects. GatherBy clones
 * the scoreboard, log and play pattern, asks the team recorders for their records and keeps
 * pitchers as card ids. It relies on the recorder having decided the pitchers beforehand; Clear
 * empties the result for another match.
 */
#include "match/flow/GameResult.h"

#include "match/characters/PlayerRecorder.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameRecorder.h"
#include "match/flow/GameSituation.h"
#include "match/flow/TeamRecorder.h"
#include "match/situation/GameInfo.h"
#include "match/situation/GameScoreboard.h"
#include "model/PlayerBase.h"
#include "model/TeamRecord.h"
#include "model/UserPlayPattern.h"

namespace {

int TIDOf(const Match::PlayerRecorder* recorder) { return recorder ? recorder->playerTID : 0; }

// Leaves starterTID as it is when the team, its info or the starter is missing.
void GatherStarter(const Match::Team* team, int& starterTID) {
    if (!team || !team->teamInfo) return;
    if (auto starter = team->teamInfo->startPitcher()) starterTID = starter->playerTID();
}

}  // namespace

// Constructor and destructor are defined here because the header only forward declares the types
// its unique_ptr members delete.
GameResult::GameResult() = default;

GameResult::~GameResult() = default;

void GameResult::Clear() {
    gameScore.reset();
    gameSituation.reset();
    userPlayPattern.reset();
    awayTeamRecord.reset();
    homeTeamRecord.reset();
    winPitcherTID = losePitcherTID = savePitcherTID = 0;
    awayStarterTID = homeStarterTID = 0;
}

void GameResult::GatherBy(const GameManager& gameMgr) {
    if (gameMgr.gameInfo && gameMgr.gameInfo->gameScore) gameScore = gameMgr.gameInfo->gameScore->Clone();
    if (gameMgr.gameSituation) gameSituation = gameMgr.gameSituation->Clone();
    if (gameMgr.userPlayPattern)
        userPlayPattern = std::make_unique<UserPlayPattern>(gameMgr.userPlayPattern->Clone());
    if (const Match::GameRecorder* recorder = gameMgr.gameRecorder.get()) {
        if (recorder->awayTeam) awayTeamRecord = recorder->awayTeam->GetTeamRecord();
        if (recorder->homeTeam) homeTeamRecord = recorder->homeTeam->GetTeamRecord();
        // Ids rather than pointers, since the recorders are dropped with the match; an undecided
        // pitcher becomes 0.
        winPitcherTID = TIDOf(recorder->winPitcher);
        losePitcherTID = TIDOf(recorder->losePitcher);
        savePitcherTID = TIDOf(recorder->savePitcher);
    }
    GatherStarter(gameMgr.awayTeam.get(), awayStarterTID);
    GatherStarter(gameMgr.homeTeam.get(), homeStarterTID);
}
