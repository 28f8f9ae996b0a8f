/*
 * Turns the plays of a match into counters and streaks for one player. Initialize has to come
 * first, as most events use the batting or pitching line without a null test. A plate appearance
 * starts with OnEnterAtBat, which stores the opposing pitcher's recorder; the batter events then
 * write the batter's own line and streaks, the team's totals and, through that pointer, the
 * pitcher's line and streaks. The pointer and the error flag outlast the plate appearance, so that
 * a later run is still charged correctly.
 */
#include "match/characters/PlayerRecorder.h"

#include "match/characters/Player.h"
#include "match/situation/PitchInfo.h"
#include "model/PlayerBase.h"

namespace Match {

namespace {

using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;
using SType = StreakRecord::Type;

// The five timing counters follow the release grades in the same order in both lines.
template <typename Type, typename Release>
Type TimingOf(Type excellent, Release release) {
    // Adds the grade's number to the first timing counter: grade 0 gives TimingExcellent itself,
    // grade 2 the counter two places after it. The timing counters must therefore stay consecutive
    // and in grade order in both record types.
    return static_cast<Type>(static_cast<int>(excellent) + static_cast<int>(release));
}

}  // namespace

bool PlayerRecorder::Initialize(ITeamRecorder* rec, const Player* player, bool isUser) {
    // A null player leaves the recorder as it was, earlier records included.
    if (!player) return false;
    playerTID = player->playerTID();
    teamRecorder = rec;
    isChangable = true;
    const int userID = rec ? rec->UserID() : 0;
    const int position = player->playerBase ? static_cast<int>(player->playerBase->position()) : 0;
    batterRecord = std::make_shared<BatterRecord>(0, playerTID);
    batterRecord->SetBaseInfo(position);
    opponentPitcher = nullptr;
    isBaseOfError = false;
    pitcherRecord = std::make_shared<PitcherRecord>(0, playerTID);
    pitcherRecord->SetBaseInfo(position);
    // A null streak record is what marks a player without streaks; the streak methods test it, so
    // the events need not ask whose side he is on.
    streakRecord = isUser ? std::make_shared<StreakRecord>(playerTID, userID) : nullptr;
    totalRecord = std::make_shared<TotalRecord>(0, playerTID, userID);
    return true;
}

void PlayerRecorder::Destroy() {
    playerTID = 0;
    teamRecorder = nullptr;
    totalRecord.reset();
    batterRecord.reset();
    pitcherRecord.reset();
    streakRecord.reset();
    opponentPitcher = nullptr;
    isBaseOfError = false;
    isChangable = true;
}

bool PlayerRecorder::isGamePlay() const {
    return (batterRecord && batterRecord->isGamePlay()) || (pitcherRecord && pitcherRecord->isGamePlay());
}

void PlayerRecorder::SetRecord(PType type, int value, bool) { pitcherRecord->SetRecord(type, value); }

StreakRecord::Value PlayerRecorder::GetRecord(SType type) const {
    return streakRecord ? streakRecord->GetRecord(type) : StreakRecord::Value{};
}

void PlayerRecorder::SetRecord(SType type, StreakRecord::Value value, bool) {
    if (streakRecord) streakRecord->SetRecord(type, value);
}

void PlayerRecorder::OnStreakRecord(SType type, bool isRenew) {
    if (!streakRecord) return;
    StreakRecord::Value value = streakRecord->GetRecord(type);
    // The change is made on a local value and written back only when Renew or Break returns true.
    if (isRenew ? value.Renew(1) : value.Break()) SetRecord(type, value, true);
}

void PlayerRecorder::RefreshTotalReocrd() {
    // The test compares which record objects the total points at, not their counters. New lines
    // from Initialize, or a set reals, lead to a rebuild.
    if (!totalRecord) return;
    // Asked at every plate appearance for every player: the views mostly show these records already.
    if (totalRecord->batters.gameRecord == batterRecord &&
        totalRecord->pitchers.gameRecord == pitcherRecord && !totalRecord->reals)
        return;
    totalRecord->Reset();
    totalRecord->SetReocrd(batterRecord, nullptr);
    totalRecord->SetRecord(pitcherRecord, nullptr);
}

void PlayerRecorder::OnEnterPlayer(int lineup, int order) {
    batterRecord->SetGamePlay(lineup, order);
    // Set rather than added, so entering twice still leaves one game.
    batterRecord->SetRecord(BType::Game, 1);
    isChangable = false;
}

void PlayerRecorder::OnChangePlayer(PlayerRecorder* inPlayer) {
    if (!inPlayer) return;
    // The slot stays and the order moves on: a batter with order 1 in slot 4 is followed by order
    // 2 in slot 4. inPlayer must already be initialized, because its own batting line is written
    // here.
    inPlayer->OnEnterPlayer(batterRecord->lineup, batterRecord->order + 1);
    inPlayer->isBaseOfError = isBaseOfError;
    // With the pitcher and the error flag handed over, a substitute runner who scores is charged
    // just as the replaced runner would have been.
    inPlayer->opponentPitcher = opponentPitcher;
    inPlayer->AddRecord(BType::PlayerChange, 1);
}

void PlayerRecorder::OnStartPitcher(int order) {
    pitcherRecord->SetGamePlay(order);
    pitcherRecord->SetRecord(PType::Game, 1);
    isChangable = false;
}

void PlayerRecorder::OnChangePitcher(PlayerRecorder* inPlayer) {
    if (!inPlayer) return;
    // Orders count upwards from the outgoing pitcher, which OnStarterPoint relies on to recognise
    // the starter.
    inPlayer->OnStartPitcher(pitcherRecord->order + 1);
    inPlayer->AddRecord(PType::PlayerChange, 1);
}

void PlayerRecorder::OnEnterAtBat(PlayerRecorder* opPitcher) {
    isBaseOfError = false;
    // The pointer is borrowed and is kept until the next plate appearance, a substitution or
    // Destroy, so the other recorder has to stay alive that long. A pitching change in between
    // does not redirect the runs of a batter already on base.
    opponentPitcher = opPitcher;
}

// Serves singles, doubles and triples: the hit streak grows while the home run streak breaks. The
// pitcher's part comes last, since without a pitcher only the batter and his team are counted.
void PlayerRecorder::OnHit(BType kind) {
    AddRecord(BType::Bat, 1);
    AddRecord(kind, 1);
    AddHits();
    OnStreakRecord(SType::Bat_Hit, true);
    OnStreakRecord(SType::Bat_Homerun, false);
    if (!opponentPitcher) return;
    opponentPitcher->AddRecord(PType::PHit, 1);
    OnPitcherStreaks(false, false);
}

// Kept apart from OnHit because the home run streak grows here and the pitcher gets two counters.
// Runs and runs batted in are not added; they arrive through their own events.
void PlayerRecorder::OnHomeRun() {
    AddRecord(BType::Bat, 1);
    AddRecord(BType::Homerun, 1);
    AddHits();
    OnStreakRecord(SType::Bat_Hit, true);
    OnStreakRecord(SType::Bat_Homerun, true);
    if (!opponentPitcher) return;
    opponentPitcher->AddRecord(PType::PHomerun, 1);
    opponentPitcher->AddRecord(PType::PHit, 1);
    OnPitcherStreaks(false, false);
}

// A walk leaves the batter's hit and home run streaks untouched but ends both streaks of the
// pitcher.
void PlayerRecorder::OnBaseOnBalls() {
    AddRecord(BType::Bat, 1);
    AddRecord(BType::Balls, 1);
    if (teamRecorder) teamRecorder->AddBaseOnBalls(1);
    if (!opponentPitcher) return;
    opponentPitcher->AddRecord(PType::Balls, 1);
    OnPitcherStreaks(false, false);
}

// The batter's streaks are spared although an out is made; for the pitcher it extends the run of
// outs and ends that of strikeouts.
void PlayerRecorder::OnSacrificeHit() {
    AddRecord(BType::Bat, 1);
    AddRecord(BType::SacrificeHit, 1);
    if (!opponentPitcher) return;
    opponentPitcher->AddRecord(PType::Outs, 1);
    OnPitcherStreaks(true, false);
}

// Reaching on an error breaks the batter's streaks like an out, yet gives the pitcher neither a
// hit nor an out.
void PlayerRecorder::OnBaseByError() {
    AddRecord(BType::Bat, 1);
    // OnRunsSocred reads this flag; it holds until OnEnterAtBat clears it.
    isBaseOfError = true;
    OnStreakRecord(SType::Bat_Hit, false);
    OnStreakRecord(SType::Bat_Homerun, false);
    if (opponentPitcher) OnPitcherStreaks(false, false);
}

// The one event that extends both of the pitcher's streaks.
void PlayerRecorder::OnStrikeOut() {
    AddRecord(BType::Bat, 1);
    AddRecord(BType::StrikeOut, 1);
    OnStreakRecord(SType::Bat_Hit, false);
    OnStreakRecord(SType::Bat_Homerun, false);
    if (!opponentPitcher) return;
    opponentPitcher->AddRecord(PType::PStrikeOut, 1);
    opponentPitcher->AddRecord(PType::Outs, 1);
    OnPitcherStreaks(true, true);
}

void PlayerRecorder::OnHitOut() {
    AddRecord(BType::Bat, 1);
    OnStreakRecord(SType::Bat_Hit, false);
    OnStreakRecord(SType::Bat_Homerun, false);
    if (!opponentPitcher) return;
    opponentPitcher->AddRecord(PType::Outs, 1);
    OnPitcherStreaks(true, false);
}

// Counts the plate appearance alone, with no effect on streaks or the pitcher.
void PlayerRecorder::OnAtBat() { AddRecord(BType::Bat, 1); }

void PlayerRecorder::OnStolenBase(bool isSucceeded) {
    if (isSucceeded) AddRecord(BType::StealSuccess, 1);
}

void PlayerRecorder::OnRunsSocred() {
    AddRecord(BType::Runs, 1);
    if (opponentPitcher && !isBaseOfError) opponentPitcher->AddRecord(PType::PRuns, 1);
}

void PlayerRecorder::OnRunsBattedIn(int point) { AddRecord(BType::RBI, point); }

void PlayerRecorder::OnRelease(BattingRelease release) {
    // Max and anything above it are dropped, since the offset would otherwise reach a counter
    // beyond the timing ones.
    if (release < BattingRelease::Max) AddRecord(TimingOf(BType::TimingExcellent, release), 1);
}

void PlayerRecorder::OnBatterPredict() { AddRecord(BType::PredictSuccess, 1); }

void PlayerRecorder::OnPitch() { AddRecord(PType::PitchCount, 1); }

void PlayerRecorder::OnPitchLureBall() { AddRecord(PType::LureBall, 1); }

void PlayerRecorder::OnPitcherPredict() { AddRecord(PType::PredictSuccess, 1); }

void PlayerRecorder::OnRelease(PitchRelease release) {
    if (release < PitchRelease::Max) AddRecord(TimingOf(PType::TimingExcellent, release), 1);
}

void PlayerRecorder::OnCareless(CarelessPitchType careless) {
    if (careless == CarelessPitchType::CenterPitch) AddRecord(PType::Miss, 1);
    if (careless == CarelessPitchType::WildPitch) AddRecord(PType::Over, 1);
}

// Called on the pitcher's own recorder, unlike the batter events that reach him through
// opponentPitcher. His streaks stay as they are, because no batter was retired.
void PlayerRecorder::OnRunnerOut() { AddRecord(PType::Outs, 1); }

void PlayerRecorder::OnStarterPoint() {
    // Order 1 marks the starter. If the side's highest order is 1 he gets the complete game; after
    // one change it is 2 and nobody does. The counter is added to, so this belongs once at the end
    // of a match.
    if (pitcherRecord->order != 1 || !teamRecorder || teamRecorder->MaxPitcherOrder() >= 2) return;
    AddRecord(PType::CG, 1);
}

void PlayerRecorder::OnGameEnd() {
    // A player who never entered keeps his game streaks unchanged instead of having them broken.
    if (!streakRecord || !batterRecord->isGamePlay()) return;
    // Each streak moves by one per match however high the count: two home runs renew Game_Homerun
    // once. A second call would renew it again.
    OnStreakRecord(SType::Game_Hit, batterRecord->HIT() > 0);
    OnStreakRecord(SType::Game_Homerun, GetRecord(BType::Homerun) > 0);
    OnStreakRecord(SType::Game_RBI, GetRecord(BType::RBI) > 0);
    OnStreakRecord(SType::Game_Runs, GetRecord(BType::Runs) > 0);
    OnStreakRecord(SType::Game_Steal, GetRecord(BType::StealSuccess) > 0);
}

// Requires a non-null opponentPitcher, which the callers check first.
void PlayerRecorder::OnPitcherStreaks(bool isOut, bool isStrikeOut) {
    opponentPitcher->OnStreakRecord(SType::Bat_Out, isOut);
    opponentPitcher->OnStreakRecord(SType::Bat_Strikeout, isStrikeOut);
}

void PlayerRecorder::AddHits() {
    if (teamRecorder) teamRecorder->AddHits(1);
}

}  // namespace Match
