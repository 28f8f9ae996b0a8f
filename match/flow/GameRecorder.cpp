/*
 * Turns match events into statistics and decides the win, loss and save pitchers. The static entry
 * points find a player's recorder through the player and the match's recorder through the thread's
 * current manager, so callers need to hold neither. During play ChangeScore follows the lead and
 * OnChangePlayer notes the lead each relief pitcher inherits; GameEnd combines both to name the
 * pitchers before it closes the two teams. GameStart has to run first, since it clears what an
 * earlier match left in these fields.
 */
#include "match/flow/GameRecorder.h"

#include "match/characters/Player.h"
#include "match/characters/PlayerRecorder.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameSituation.h"
#include "match/flow/TeamRecorder.h"
#include "match/situation/GameInfo.h"

namespace Match {

namespace {

using PType = PitcherRecord::Type;

// A save: the finisher of the winning side who is not the winner, after three innings of
// relief, or after one inning having come in at most three runs ahead.
constexpr int kSaveLongOuts = 9;
constexpr int kSaveOuts = 3;
constexpr int kSaveLead = 3;

// Null for a null player as well as for one without a recorder, so a single check in the callers
// covers both.
PlayerRecorder* RecorderOf(const Player* player) { return player ? player->recorder : nullptr; }

}  // namespace

GameRecorder::GameRecorder(GameManager* gm) : owner(gm) {}

GameRecorder::~GameRecorder() = default;

bool GameRecorder::Initialize() {
    awayTeam = std::make_unique<TeamRecorder>();
    awayTeam->Initialize(owner ? owner->awayTeam.get() : nullptr);
    homeTeam = std::make_unique<TeamRecorder>();
    homeTeam->Initialize(owner ? owner->homeTeam.get() : nullptr);
    winPitcher = losePitcher = savePitcher = nullptr;
    leadTeam = FieldType::Max;
    return true;
}

void GameRecorder::GameStart() {
    winPitcher = losePitcher = savePitcher = nullptr;
    leadTeam = FieldType::Max;
    curInningPitcher.reset();
    // Max means that no side leads, so the first lead of the new match counts as a change in
    // ChangeScore.
    followedLead = FieldType::Max;
    leadWinPID = leadLosePID = 0;
    entryLead.clear();
    if (awayTeam) awayTeam->GameStart(TeamOf(FieldType::Away));
    if (homeTeam) homeTeam->GameStart(TeamOf(FieldType::Home));
}

void GameRecorder::GameEnd() {
    // Nothing else decides them in a match that was not resumed.
    if (!winPitcher && !losePitcher) DecidePitchers();
    // Comes after the decision, so the teams' end of match runs with the three pitchers and both
    // hold conditions already set.
    if (awayTeam) awayTeam->GameEnd();
    if (homeTeam) homeTeam->GameEnd();
}

void GameRecorder::Destroy() {
    // These pointers and the keys of entryLead are borrowed, not owned; they are cleared before
    // the team recorders go, so that none is left dangling.
    winPitcher = losePitcher = savePitcher = nullptr;
    entryLead.clear();
    if (awayTeam) awayTeam->Destroy();
    if (homeTeam) homeTeam->Destroy();
    awayTeam.reset();
    homeTeam.reset();
}

// The score at the time of the call picks the sides. With away 5 and home 3, winPID and savePID
// are looked up among the away pitchers and losePID among the home pitchers; an id from the wrong
// side gives null.
void GameRecorder::ApplyPitchers(int winPID, int losePID, int savePID, int homeHC, int awayHC) {
    leadTeam = LeadingSide();
    if (leadTeam != FieldType::Max) {
        const FieldType other = leadTeam == FieldType::Away ? FieldType::Home : FieldType::Away;
        winPitcher = GetPitcherRecorder(winPID, TeamOf(leadTeam));
        savePitcher = GetPitcherRecorder(savePID, TeamOf(leadTeam));
        losePitcher = GetPitcherRecorder(losePID, TeamOf(other));
    }
    if (homeTeam) homeTeam->SetHoldCondition(homeHC);
    if (awayTeam) awayTeam->SetHoldCondition(awayHC);
}

PlayerRecorder* GameRecorder::GetPitcherRecorder(int TID, const Team* team) const {
    if (TID <= 0 || !team) return nullptr;
    return RecorderOf(team->FindPitcher(TID));
}

int GameRecorder::awayTeamScore() const {
    return owner && owner->gameInfo ? owner->gameInfo->awayScore() : 0;
}

int GameRecorder::homeTeamScore() const {
    return owner && owner->gameInfo ? owner->gameInfo->homeScore() : 0;
}

// Only a change of the leading side matters. If home goes 2-1 up, both pitchers of that moment
// become candidates; 3-1 changes nothing; 3-3 drops both, and the next lead picks the pitchers
// then on the mound. It has to be called before a pitching change that follows the lead, or the
// new pitcher is taken instead.
void GameRecorder::ChangeScore() {
    const FieldType lead = LeadingSide();
    if (lead == followedLead) return;
    followedLead = lead;
    // Cleared before the tie check, so a level score leaves no candidates and a missing pitcher
    // leaves 0.
    leadWinPID = leadLosePID = 0;
    if (lead == FieldType::Max) return;
    const Team* ahead = TeamOf(lead);
    const Team* behind = TeamOf(lead == FieldType::Away ? FieldType::Home : FieldType::Away);
    if (ahead && ahead->pitcher()) leadWinPID = ahead->pitcher()->playerTID();
    if (behind && behind->pitcher()) leadLosePID = behind->pitcher()->playerTID();
}

void GameRecorder::DecidePitchers() {
    // Catches a lead taken since the last call; without it the candidates could belong to an older
    // score.
    ChangeScore();
    const FieldType lead = LeadingSide();
    if (lead == FieldType::Max) return;
    int savePID = 0;
    const Team* ahead = TeamOf(lead);
    const Player* finisher = ahead ? ahead->pitcher() : nullptr;
    // The finisher is the pitcher now on the mound of the leading side. If he is also the win
    // candidate he gets no save, and savePID stays 0.
    if (PlayerRecorder* recorder = RecorderOf(finisher); recorder && finisher->playerTID() != leadWinPID) {
        const int outs = recorder->GetRecord(PType::Outs);
        const auto entered = entryLead.find(recorder);
        // A pitcher who did not come in through OnChangePlayer has no entry and counts as 0 ahead,
        // which leaves him only the long relief way to a save.
        const int leadAtEntry = entered != entryLead.end() ? entered->second : 0;
        // Coming in 2 ahead and getting 3 outs earns the save; 4 ahead with 3 outs does not, but 4
        // ahead with 9 outs does. Coming in level or behind also needs the 9 outs.
        if (outs >= kSaveLongOuts || (outs >= kSaveOuts && leadAtEntry > 0 && leadAtEntry <= kSaveLead))
            savePID = finisher->playerTID();
    }
    // ApplyPitchers stores both hold conditions, so the present ones are handed back to keep them
    // unchanged.
    ApplyPitchers(leadWinPID, leadLosePID, savePID, homeTeam ? homeTeam->holdCondition : 0,
                  awayTeam ? awayTeam->holdCondition : 0);
}

FieldType GameRecorder::LeadingSide() const {
    if (awayTeamScore() > homeTeamScore()) return FieldType::Away;
    if (homeTeamScore() > awayTeamScore()) return FieldType::Home;
    return FieldType::Max;
}

Team* GameRecorder::TeamOf(FieldType side) const {
    if (!owner) return nullptr;
    if (side == FieldType::Away) return owner->awayTeam.get();
    if (side == FieldType::Home) return owner->homeTeam.get();
    return nullptr;
}

// Null outside a match or before the manager has a recorder; the callers check for it.
GameRecorder* GameRecorder::Current() { return gameMgr ? gameMgr->gameRecorder.get() : nullptr; }

void GameRecorder::OnGameStart() {
    if (GameRecorder* recorder = Current()) recorder->GameStart();
}

void GameRecorder::OnGameEnd() {
    if (GameRecorder* recorder = Current()) recorder->GameEnd();
}

void GameRecorder::OnEnterAtBat(Player* batter, Player* pitcher) {
    PlayerRecorder* batting = RecorderOf(batter);
    PlayerRecorder* pitching = RecorderOf(pitcher);
    if (batting && pitching) batting->OnEnterAtBat(pitching);
}

void GameRecorder::OnStartPlayer(Player* player, int lineup, int order, bool isBatter) {
    PlayerRecorder* recorder = RecorderOf(player);
    if (!recorder) return;
    if (isBatter)
        recorder->OnEnterPlayer(lineup, order);
    else
        recorder->OnStartPitcher(order);
}

void GameRecorder::OnChangePlayer(Player* inPlayer, Player* outPlayer, bool isBatter) {
    PlayerRecorder* in = RecorderOf(inPlayer);
    PlayerRecorder* out = RecorderOf(outPlayer);
    // Both recorders are needed; if either is missing, the inning record and the entry lead stay
    // untouched too.
    if (!in || !out) return;
    if (isBatter) {
        out->OnChangePlayer(in);
        return;
    }
    out->OnChangePitcher(in);
    InningPitcherRecord().Reset();
    if (GameRecorder* recorder = Current()) {
        const int home = recorder->homeTeamScore();
        const int away = recorder->awayTeamScore();
        // Seen from the incoming pitcher's side: with home 4 and away 6 an away pitcher stores 2
        // and a home pitcher -2. Coming in again overwrites the earlier value.
        recorder->entryLead[in] = inPlayer->isHomeTeam ? home - away : away - home;
    }
}

// The four hit methods each add one hit to the inning record, however many bases the hit was
// worth.
void GameRecorder::OnSingleHit(Player* batter) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnSingleHit();
    InningPitcherRecord().AddRecord(PType::PHit, 1);
}

void GameRecorder::OnDoubleHit(Player* batter) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnDoubleHit();
    InningPitcherRecord().AddRecord(PType::PHit, 1);
}

void GameRecorder::OnTripleHit(Player* batter) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnTripleHit();
    InningPitcherRecord().AddRecord(PType::PHit, 1);
}

// Counts as a hit and as a home run in the inning record. Runs are not added here; they come
// through OnRunsSocred, one call per runner.
void GameRecorder::OnHomeRun(Player* batter) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnHomeRun();
    InningPitcherRecord().AddRecord(PType::PHit, 1);
    InningPitcherRecord().AddRecord(PType::PHomerun, 1);
}

void GameRecorder::OnBaseOnBalls(Player* batter) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnBaseOnBalls();
    InningPitcherRecord().AddRecord(PType::Balls, 1);
}

void GameRecorder::OnRunsSocred(Player* runner) {
    if (PlayerRecorder* recorder = RecorderOf(runner)) recorder->OnRunsSocred();
    InningPitcherRecord().AddRecord(PType::PRuns, 1);
}

// This method and the batter and runner events after it touch the player's own recorder only, not
// the inning record.
void GameRecorder::OnSacrificeHit(Player* batter) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnSacrificeHit();
}

void GameRecorder::OnBaseByError(Player* batter) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnBaseByError();
}

void GameRecorder::OnStrikeOut(Player* batter) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnStrikeOut();
}

void GameRecorder::OnHitOut(Player* batter) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnHitOut();
}

void GameRecorder::OnAtBat(Player* batter) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnAtBat();
}

void GameRecorder::OnRunsBattedIn(Player* batter, int point) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnRunsBattedIn(point);
}

void GameRecorder::OnStolenBase(Player* runner, bool isSucceeded) {
    if (PlayerRecorder* recorder = RecorderOf(runner)) recorder->OnStolenBase(isSucceeded);
}

// Credited to the pitcher, not charged to the runner.
void GameRecorder::OnRunnerOut(Player* pitcher) {
    if (PlayerRecorder* recorder = RecorderOf(pitcher)) recorder->OnRunnerOut();
}

void GameRecorder::OnPitching(Player* pitcher, PitchRelease release, CarelessPitchType careless,
                              bool lureBall) {
    PlayerRecorder* recorder = RecorderOf(pitcher);
    if (!recorder) return;
    recorder->OnPitch();
    recorder->OnRelease(release);
    recorder->OnCareless(careless);
    if (lureBall) recorder->OnPitchLureBall();
}

void GameRecorder::OnBattingTiming(Player* batter, BattingRelease release) {
    if (PlayerRecorder* recorder = RecorderOf(batter)) recorder->OnRelease(release);
}

void GameRecorder::OnPredict(Player* pitcher, Player* batter, bool success) {
    PlayerRecorder* pitching = RecorderOf(pitcher);
    if (!pitching) return;
    if (!success) {
        pitching->OnPitcherPredict();
        return;
    }
    if (PlayerRecorder* batting = RecorderOf(batter)) batting->OnBatterPredict();
}

// The sequence is left at 0, so the log numbers the entry itself. The entry is dropped when the
// chosen log does not exist.
void GameRecorder::OnSituation(GameSituationType type, Player* player, int extraValue) {
    if (!player || !gameMgr || !gameMgr->gameInfo) return;
    GameSituationInfo info;
    info.inning = gameMgr->gameInfo->inning();
    info.inningType = gameMgr->gameInfo->inningType();
    info.playerTID = player->playerTID();
    info.situation = type;
    info.position = player->position();
    info.index = player->slotIndex();
    info.overall = Player::realOverall;
    info.extraValue = extraValue;
    GameSituation* log =
        gameMgr->isNetworkGame() ? gameMgr->sendSituation.get() : gameMgr->gameSituation.get();
    if (log) log->Happend(info);
}

// Fetch the record anew for each use: GameStart deletes it, so a kept reference would dangle,
// while a pitching change only resets it in place.
PitcherRecord& GameRecorder::InningPitcherRecord() {
    GameRecorder* recorder = Current();
    if (!recorder) {
        // Outside a match nothing is kept: every read finds it empty.
        static thread_local PitcherRecord scratch(0, 0);
        scratch.Reset();
        return scratch;
    }
    if (!recorder->curInningPitcher) recorder->curInningPitcher = std::make_unique<PitcherRecord>(0, 0);
    return *recorder->curInningPitcher;
}

}  // namespace Match
