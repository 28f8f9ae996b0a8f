/*
 * Carries the stored state of a match either into a live GameManager or into a GameResult.
 * ApplyMatchGame replays substitutions, records, innings, runners and situations on the live teams
 * and ends by choosing the game state to enter. ApplyMatchResult builds a scoreboard and one
 * TeamRecord for each side from the same two xTeamLoadInfo blocks, with no live players involved.
 * Both paths share ApplyInnings for the score by inning. The steps in each path depend on one
 * another, so their order has to be kept.
 */
#include "match/flow/GameLoader.h"

#include <numeric>

#include "engine/Log.h"
#include "fmt/core.h"
#include "foundation/EnumName.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/PlayerRecorder.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameRecorder.h"
#include "match/flow/GameResult.h"
#include "match/flow/TeamRecorder.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/GameScoreboard.h"
#include "match/situation/InningType.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/TeamRecord.h"
#include "net/Config.h"
#include "tables/PlayerTypes.h"

namespace Match {
namespace {

namespace Sim = Zelt::Mechanism;

// The recorded runs of one side, each into its inning.
void AddInningScores(GameScoreboard& board, const xTeamLoadInfo& info, InningType half) {
    // AddScore books runs to the inning set just before it, so this moves the board's current
    // inning as it goes. The caller has to set the inning of play again afterwards. Innings
    // without runs are passed over.
    for (const xInningScore& entry : info.inningScore) {
        if (entry.score == 0) continue;
        board.SetInning(entry.inning);
        board.AddScore(entry.score, half);
    }
}

// The record of each entry's card, looked up once for a run of entries of one card; the entry is
// logged and skipped when the card has none.
template <typename Entry, typename Find, typename Apply>
void ApplyEntries(const std::vector<Entry>& entries, const char* kind, Find find, Apply apply) {
    // find may return a raw or a shared pointer; decltype takes its type without calling it, and a
    // null value stands for "no record".
    decltype(find(0)) record = nullptr;
    int card = 0;
    for (const Entry& entry : entries) {
        // A null record also forces a new lookup, so a card without a record is looked up and
        // logged again for each of its entries. Entries need not be sorted: a change of card just
        // costs one more search.
        if (!record || card != entry.playerTID) {
            card = entry.playerTID;
            record = find(card);
        }
        if (!record) {
            engine::Log::Error("[RECORD] {0}.({1}) find is failed!", kind, entry.playerTID);
            continue;
        }
        apply(*record, entry);
    }
}

}  // namespace

std::string xRunnerData::ToString() const { return fmt::format("{0}/{1}", playerTID, pitcherTID); }

// Runs are not stored as a total; they are summed over the innings, and a side without entries has
// 0.
int xTeamLoadInfo::score() const {
    return std::accumulate(inningScore.begin(), inningScore.end(), 0,
                           [](int sum, const xInningScore& entry) { return sum + entry.score; });
}

bool GameLoader::ApplyMatchGame(GameManager& gm, bool isSimul) {
    GameRecorder::OnGameStart();
    // Substitutions come before the records, so that the records are applied to the teams as they
    // stand after the changes.
    if (gm.awayTeam) ApplyTeamPlayer(*gm.awayTeam, awayTeamInfo);
    if (gm.homeTeam) ApplyTeamPlayer(*gm.homeTeam, homeTeamInfo);
    // In net mode only the substitutions, the pitch count and the batting order are applied; the
    // rest of the stored state is left out.
    if (!isNetMode) {
        if (gm.awayTeam) ApplyTeamRecord(*gm.awayTeam, awayTeamInfo);
        if (gm.homeTeam) ApplyTeamRecord(*gm.homeTeam, homeTeamInfo);
        // The inning goes before the runners: it sets which side attacks and fires ClearRunner,
        // which would otherwise come after the runners had been placed.
        ApplyGameInning(gm, isSimul);
        ApplyGameRunner(gm, runner_01base, E_PLAYER_POSITION::ePP_RUNNER_1B);
        ApplyGameRunner(gm, runner_02base, E_PLAYER_POSITION::ePP_RUNNER_2B);
        ApplyGameRunner(gm, runner_03base, E_PLAYER_POSITION::ePP_RUNNER_3B);
        ApplyGameSituation(gm);
        if (!isSimul) ApplyUserPlayPattern(gm);
        ApplyGameRecord(gm, winPitcherID, losePitcherID, savePitcherID, homeTeamInfo.holdCondition,
                        awayTeamInfo.holdCondition);
        // Last, because the state is chosen from the innings, score and outs applied above.
        ApplyGameState(gm);
    }
    engine::Log::Debug("[LOADER] Match({0} {1}, {2} out) game loading success!", playInning,
                       EnumToName(playInningType), outCount);
    return true;
}

// Judges the stored data alone, without a live match. From the regulation inning on, the top half
// ends the match when its third out leaves the home side ahead, as it need not bat. In the bottom
// half a home lead ends it at once: 3 to 4 is over with no outs, 4 to 3 only at the third out, and
// 3 to 3 goes on.
bool GameLoader::IsGameEnd() const {
    if (playInning < GameScoreboard::regulationInning) return false;
    const int away = awayTeamInfo.score(), home = homeTeamInfo.score();
    if (playInningType == InningType::Top) return home > away && outCount >= 3;
    return home > away || (away != home && outCount >= 3);
}

bool GameLoader::ApplyTeamPlayer(Team& team, const xTeamLoadInfo& info) {
    // The changes are replayed in stored order, since a player brought in by one may be taken out
    // by a later one. The pitch count is set afterwards, so it goes to the pitcher who is in after
    // the last change.
    for (const xChangeData& change : info.changeDatas) team.ChangePlayer(change.outCardTID, change.inCardTID);
    if (Player* pitcher = team.pitcher()) pitcher->SetPitchCount(info.pitchCount);
    team.SetBattingOrder(info.batterIndex);
    return true;
}

bool GameLoader::ApplyTeamRecord(Team& team, const xTeamLoadInfo& info) {
    Player* player = nullptr;
    for (const xPlayerRecord& record : info.batterRecords) {
        // The player found is kept for the following entries of the same card. An entry whose
        // player is not found, or has no recorder, is dropped without a log line.
        if (!player || player->playerTID() != record.playerTID) player = team.FindBatter(record.playerTID);
        if (player && player->recorder)
            player->recorder->SetRecord(static_cast<BatterRecord::Type>(record.recordType),
                                        record.recordValue);
    }
    player = nullptr;
    for (const xPlayerRecord& record : info.pitcherRecords) {
        if (!player || player->playerTID() != record.playerTID) player = team.FindPitcher(record.playerTID);
        if (player && player->recorder)
            player->recorder->SetRecord(static_cast<PitcherRecord::Type>(record.recordType),
                                        record.recordValue, false);
    }
    // Streaks are optional; a side without them is still a success.
    if (!info.streakRecords) return true;
    player = nullptr;
    for (const xStreakRecord& record : *info.streakRecords) {
        if (!player || player->playerTID() != record.playerTID) player = team.FindPlayer(record.playerTID);
        if (player && player->recorder)
            player->recorder->SetRecord(static_cast<StreakRecord::Type>(record.recordType),
                                        record.recordValue, false);
    }
    return true;
}

bool GameLoader::ApplyGameInning(GameManager& gm, bool isSimul) const {
    GameInfo& info = *gm.gameInfo;
    // The score and the half are put on the board before ChangeInning is handed the inning type.
    ApplyInnings(*info.gameScore);
    info.SetOutCount(outCount);
    info.SetBallCount(ballCount);
    info.SetStrikeCount(strikeCount);
    gm.ChangeInning(info.inningType(), isSimul);
    // A simulated match needs the inning and the counts only; no events are fired and no actors
    // are created for it.
    if (isSimul) return true;
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->OnEvent_Offense(Sim::OFFENSE_EVENT_TYPE::ClearRunner, -1);
    if (PlayerManager* players = gm.playerMgr.get()) {
        players->CreateBatter();
        // This call stands between the batter and the rest: the batter already exists when it
        // runs, while the pitcher and the defenders are created after it.
        Sim::Instance::SetAllActorActive(false, false);
        players->CreatePitcher();
        players->CreateDefender();
    }
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::Setup, -1);
    return true;
}

bool GameLoader::ApplyGameRunner(GameManager& gm, const xRunnerData& runner, E_PLAYER_POSITION position) {
    // A card of 0 or less means the base is empty.
    if (runner.playerTID <= 0 || !gm.playerMgr) return false;
    gm.playerMgr->CreateRunner(position, runner.playerTID);
    Team* attack = gm.attackTeam();
    Team* defense = gm.defenseTeam();
    // The at-bat is entered against the pitcher stored with the runner, who need not be the one
    // pitching now. A runner who is not found among the attacking batters still stands on his
    // base, but no at-bat is entered for him.
    if (Player* batter = attack ? attack->FindBatter(runner.playerTID) : nullptr)
        GameRecorder::OnEnterAtBat(batter, defense ? defense->FindPitcher(runner.pitcherTID) : nullptr);
    return true;
}

bool GameLoader::ApplyGameSituation(GameManager& gm) const {
    if (!gameSituation || !gm.gameSituation) return false;
    // Each stored situation is fed to the live object in its stored order, as if it happened
    // again.
    for (const GameSituationInfo& entry : gameSituation->lstInfo) gm.gameSituation->Happend(entry);
    return true;
}

bool GameLoader::ApplyUserPlayPattern(GameManager& gm) const {
    // Quick play, or a side of the copy that does not exist, leaves the live pattern as it is.
    if (playType == PlayType::Quick || !userPlayPattern || !gm.userPlayPattern) return false;
    *gm.userPlayPattern = userPlayPattern->Clone();
    return true;
}

// Both teams' records are refreshed before the deciding pitchers are applied. The two hold
// conditions are plain ints with home before away, so a swapped call would still compile.
bool GameLoader::ApplyGameRecord(GameManager& gm, int win, int lose, int save, int homeHC, int awayHC) {
    GameRecorder* recorder = gm.gameRecorder.get();
    if (!recorder) return false;
    if (recorder->awayTeam) recorder->awayTeam->RefreshRecords();
    if (recorder->homeTeam) recorder->homeTeam->RefreshRecords();
    recorder->ApplyPitchers(win, lose, save, homeHC, awayHC);
    return true;
}

// Works out who followed whom from the list of changes and writes it into info.players. A batting
// order of 1 is the starter of a lineup spot, 2 his substitute, and so on; pitching orders count
// the same way. A batting or pitching order of 0 means none has been given yet. The changes must
// be in the order they were made, because each step builds on the order of the outgoing player.
bool GameLoader::SetPlayerOrder(xTeamLoadInfo& info) {
    if (!info.players) {
        engine::Log::Error("!!!--ERROR--!!!");
        return false;
    }
    std::vector<xPlayerData>& players = *info.players;
    for (xPlayerData& player : players) {
        if (player.batter_idx <= 8) player.batter_order = 1;
        if (player.pitcher_idx <= 4) player.pitcher_order = 0;
    }
    const auto find = [&](int card) -> xPlayerData* {
        for (xPlayerData& player : players)
            if (player.playerTID == card) return &player;
        return nullptr;
    };
    for (const xChangeData& change : info.changeDatas) {
        xPlayerData* in = find(change.inCardTID);
        xPlayerData* out = find(change.outCardTID);
        // A change that names a card outside the player list is passed over; the later ones still
        // count.
        if (!in || !out) continue;
        // The substitute takes over spot and position and stands one order further: for a starter
        // with order 1 he gets 2, and the next man in that spot gets 3. A player who already has a
        // batting order keeps his own.
        if (out->batter_order >= 1 && in->batter_order == 0) {
            in->batter_idx = out->batter_idx;
            in->batter_pos = out->batter_pos;
            in->batter_order = out->batter_order + 1;
        }
        // An outgoing player with neither order is taken as the starting pitcher and gets 1. This
        // has to come before the next test, so that his reliever gets 2 from the same change; the
        // reliever after that gets 3.
        if (out->batter_order == 0 && out->pitcher_order == 0) out->pitcher_order = 1;
        if (out->pitcher_order >= 1 && in->pitcher_order == 0) {
            in->pitcher_idx = out->pitcher_idx;
            in->pitcher_pos = out->pitcher_pos;
            in->pitcher_order = out->pitcher_order + 1;
        }
    }
    return true;
}

bool GameLoader::ApplyGameState(GameManager& gm) const {
    const GameInfo& info = *gm.gameInfo;
    // The end of the match is tested first, since a final third out would otherwise lead to an
    // inning change. Data stored with three outs resumes at the inning change, whether or not it
    // is a continued match.
    if (info.IsGameEnd())
        gm.SetGameState(GameStateType::GameEnd, false);
    else if (info.outCount >= 3)
        gm.SetGameState(GameStateType::ChangeInning, false);
    else
        gm.SetGameState(isContinue ? GameStateType::BatterAdmission : GameStateType::MatchInfo, false);
    return true;
}

}  // namespace Match

namespace Match {

void GameLoader::ApplyInnings(GameScoreboard& board) const {
    AddInningScores(board, awayTeamInfo, InningType::Top);
    AddInningScores(board, homeTeamInfo, InningType::Bottom);
    // Adding the scores left the board at the last inning with runs, so the inning and half of
    // play are set after them.
    board.SetInning(playInning);
    board.SetInningType(playInningType);
}

// The score comes before the team records, which overwrite part of its lines and do so only when a
// scoreboard exists. The results of the single steps are not passed on.
bool GameLoader::ApplyMatchResult(DataManager& dataMgr) {
    GameResult& result = dataMgr.gameResult;
    result.Clear();
    ApplyGameScore(result);
    ApplyTeamRecord(result);
    ApplyGameRecord(result);
    ApplyGameSituation(result);
    return true;
}

bool GameLoader::ApplyGameScore(GameResult& result) const {
    result.gameScore = std::make_unique<GameScoreboard>();
    GameScoreboard& board = *result.gameScore;
    board.Reset(1, Config::gameMaxInning);
    for (auto [info, line] :
         {std::pair{&awayTeamInfo, &board.awayRecord}, std::pair{&homeTeamInfo, &board.homeRecord}}) {
        // These stored totals are the fallback; ApplyTeamRecord replaces hits and balls when the
        // player records allow it, while the errors stay as set here.
        line->SetHits(info->hitCount);
        line->SetBalls(info->ballCount);
        line->SetErrors(info->errorCount);
    }
    ApplyInnings(board);
    return true;
}

bool GameLoader::ApplyTeamRecord(GameResult& result) {
    result.awayTeamRecord = ApplyTeamRecord(awayTeamInfo);
    result.homeTeamRecord = ApplyTeamRecord(homeTeamInfo);
    if (!result.gameScore) return true;
    for (auto [record, line] : {std::pair{result.awayTeamRecord.get(), &result.gameScore->awayRecord},
                                std::pair{result.homeTeamRecord.get(), &result.gameScore->homeRecord}}) {
        // A side without both batting and pitching lines keeps the stored totals, so they are not
        // overwritten by sums over nothing.
        if (!record || record->batterRecords.empty() || record->pitcherRecords.empty()) continue;
        const BatterRecord batting = record->GetTeamBatterRecord();
        line->SetHits(batting.HIT());
        line->SetBalls(batting.BSD());
    }
    return true;
}

bool GameLoader::ApplyGameRecord(GameResult& result) const {
    result.winPitcherTID = winPitcherID;
    result.losePitcherTID = losePitcherID;
    result.savePitcherTID = savePitcherID;
    return true;
}

bool GameLoader::ApplyGameSituation(GameResult& result) const {
    if (!gameSituation) return false;
    // The result gets a clone of its own, and the loader keeps its object.
    result.gameSituation = gameSituation->Clone();
    return true;
}

// Lines are made first, from the orders SetPlayerOrder works out, and the stored entries are
// filled into them afterwards. info is not const because those orders are written into it. Without
// a player list the record is returned with no lines.
std::unique_ptr<TeamRecord> GameLoader::ApplyTeamRecord(xTeamLoadInfo& info) {
    auto record = std::make_unique<TeamRecord>(info.userID, info.streakRecords.has_value());
    if (!SetPlayerOrder(info)) return record;
    const std::vector<xPlayerData>& players = *info.players;
    for (int lineup = 0; lineup <= 8; ++lineup) {
        // Orders within a spot rise by one per substitution, so the first order nobody holds ends
        // the spot. With a starter and one substitute, orders 1 and 2 give lines and 3 stops the
        // loop.
        for (int order = 1; const xPlayerData* player = GetBatter(lineup, order, players); ++order) {
            std::shared_ptr<BatterRecord> line = record->MakeBatterRecord(player->playerTID);
            line->SetGamePlay(lineup, order);
            line->SetBaseInfo(player->batter_pos);
        }
    }
    for (int order = 1; const xPlayerData* player = GetPitcher(order, players); ++order) {
        std::shared_ptr<PitcherRecord> line = record->MakePitcherRecord(player->playerTID);
        line->SetGamePlay(order);
        // Order 1 is the starter and gets the pitcher's position; everyone after him is entered as
        // a substitute pitcher.
        line->SetBaseInfo(static_cast<int>(order == 1 ? PlayerPosition::ePP_P : PlayerPosition::ePP_SubP));
    }
    ApplyEntries(
        info.batterRecords, "batter", [&](int card) { return record->FindBatterRecord(card); },
        [](BatterRecord& line, const xPlayerRecord& entry) {
            line.SetRecord(static_cast<BatterRecord::Type>(entry.recordType), entry.recordValue);
        });
    // A starter who pitched the whole match has no pitching order (the orders come from the
    // substitutions): he gets his line here, and keeps every counter of it.
    ApplyEntries(
        info.pitcherRecords, "pitcher",
        [&](int card) -> std::shared_ptr<PitcherRecord> {
            if (auto line = record->FindPitcherRecord(card)) return line;
            // A new line is made only for a card in the player list; for others the null makes
            // ApplyEntries log the entry and skip it.
            if (!GetPlayer(card, players)) return nullptr;
            std::shared_ptr<PitcherRecord> line = record->MakePitcherRecord(card);
            line->SetGamePlay(1);
            line->SetBaseInfo(static_cast<int>(PlayerPosition::ePP_P));
            return line;
        },
        [](PitcherRecord& line, const xPlayerRecord& entry) {
            line.SetRecord(static_cast<PitcherRecord::Type>(entry.recordType), entry.recordValue);
        });
    if (!info.streakRecords) return record;
    // Every listed player gets a streak record, whether he played or not, so that the entries
    // below can find one.
    for (const xPlayerData& player : players) record->MakeStreakRecord(player.playerTID, info.userID);
    ApplyEntries(
        *info.streakRecords, "streak", [&](int card) { return record->FindStreakRecord(card); },
        [](StreakRecord& streak, const xStreakRecord& entry) {
            streak.SetRecord(static_cast<StreakRecord::Type>(entry.recordType), entry.recordValue);
        });
    return record;
}

// Null is a normal answer here and in GetPitcher: it tells the loops that count orders upwards
// where to stop.
const xPlayerData* GameLoader::GetBatter(int lineup, int order, const std::vector<xPlayerData>& players) {
    for (const xPlayerData& player : players)
        if (player.batter_idx == lineup && player.batter_order == order) return &player;
    return nullptr;
}

const xPlayerData* GameLoader::GetPitcher(int order, const std::vector<xPlayerData>& players) {
    for (const xPlayerData& player : players)
        if (player.pitcher_order == order) return &player;
    return nullptr;
}

const xPlayerData* GameLoader::GetPlayer(int playerTID, const std::vector<xPlayerData>& players) {
    for (const xPlayerData& player : players)
        if (player.playerTID == playerTID) return &player;
    return nullptr;
}

}  // namespace Match
