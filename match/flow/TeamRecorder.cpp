/*
 * Keeps one side's player recorders and feeds the side's scoreboard line. Initialize must come
 * first, since it sets the match and field by which record() finds that line; AddHits,
 * AddBaseOnBalls and RefreshRecords all go through record() and do nothing when it returns null.
 * At the end GetTeamRecord collects the lines in play into a separate TeamRecord.
 */
#include "match/flow/TeamRecorder.h"

#include <algorithm>

#include "engine/Log.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerRecorder.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameRecorder.h"
#include "match/situation/GameInfo.h"
#include "model/TeamRecord.h"

namespace Match {

TeamRecorder::TeamRecorder() = default;

TeamRecorder::~TeamRecorder() = default;

bool TeamRecorder::Initialize(Team* team) {
    // Without a team every field falls back to its neutral value; the null match then makes
    // record() return null, so later score calls have no effect.
    gameMgr = team ? team->gameMgr : nullptr;
    isUser = team && team->isMyTeam();
    userID = team ? team->userCode : 0;
    fieldType = team ? team->fieldType() : FieldType::Max;
    holdCondition = 0;
    playerRecorders.clear();
    if (!team) return true;
    for (Player* player : team->batters)
        if (player && !player->recorder) player->recorder = NewPlayerRecorder(player, isUser);
    for (Player* player : team->pitchers)
        if (player && !player->recorder) player->recorder = NewPlayerRecorder(player, isUser);
    return true;
}

PlayerRecorder* TeamRecorder::NewPlayerRecorder(Player* player, bool user) {
    auto recorder = std::make_unique<PlayerRecorder>();
    // The recorder joins the list only after its Initialize succeeds; a failed one is destroyed on
    // return and the list stays as it was.
    if (!recorder->Initialize(this, player, user)) {
        engine::Log::Error("[RECORD] PlayerRecorder initalize failed! > no.{0} name.{1}",
                           player ? player->playerTID() : 0, "");
        return nullptr;
    }
    // The list holds unique_ptrs, so its growth moves the pointers but not the recorders: the
    // returned address stays valid until the list is cleared.
    return playerRecorders.emplace_back(std::move(recorder)).get();
}

void TeamRecorder::GameStart(Team* team) {
    if (!team) return;
    for (Player* player : team->batters)
        if (player && player->batterIdx() >= 0 && player->batterIdx() <= 8)
            GameRecorder::OnStartPlayer(player, player->batterIdx(), 1, true);
    GameRecorder::OnStartPlayer(team->pitcher(), 0, 1, false);
}

void TeamRecorder::GameEnd() {
    // Order 1 is the order GameStart passes for the pitcher on the mound.
    if (PlayerRecorder* starter = GetPitcherByOrder(1)) starter->OnStarterPoint();
    for (const auto& recorder : playerRecorders) recorder->OnGameEnd();
}

void TeamRecorder::Destroy() {
    userID = 0;
    fieldType = FieldType::Max;
    for (const auto& recorder : playerRecorders) recorder->Destroy();
    playerRecorders.clear();
}

PlayerRecorder* TeamRecorder::GetPitcherByOrder(int order) const {
    for (const auto& recorder : playerRecorders)
        if (recorder->pitcherRecord->isGamePlay() && recorder->pitcherRecord->order == order)
            return recorder.get();
    return nullptr;
}

int TeamRecorder::MaxPitcherOrder() const {
    int order = 0;
    // Lines that are not in play count here too, unlike in GetPitcherByOrder.
    for (const auto& recorder : playerRecorders) order = std::max<int>(order, recorder->pitcherRecord->order);
    return order;
}

void TeamRecorder::AddHits(int value) {
    if (BaseRecord* line = record()) line->AddHits(value);
}

void TeamRecorder::AddBaseOnBalls(int value) {
    if (BaseRecord* line = record()) line->AddBalls(value);
}

void TeamRecorder::RefreshRecords() {
    BaseRecord* line = record();
    if (!line) return;
    // The sums below are added to the line, so without the reset each refresh would count the same
    // hits again. Batters with 2 and 1 hits give 3 however often this runs.
    line->Reset();
    for (const auto& recorder : playerRecorders) {
        if (!recorder->batterRecord->isGamePlay()) continue;
        line->AddHits(recorder->batterRecord->HIT());
        line->AddBalls(recorder->batterRecord->GetRecord(BatterRecord::Type::Balls));
    }
}

std::unique_ptr<TeamRecord> TeamRecorder::GetTeamRecord() const {
    auto teamRecord = std::make_unique<TeamRecord>(userID, isUser);
    for (const auto& recorder : playerRecorders) {
        if (recorder->batterRecord->isGamePlay())
            teamRecord->InsertBatterRecord(std::make_shared<BatterRecord>(recorder->batterRecord->Clone()),
                                           false);
        if (recorder->pitcherRecord->isGamePlay())
            teamRecord->InsertPitcherRecord(std::make_shared<PitcherRecord>(recorder->pitcherRecord->Clone()),
                                            false);
        // The streaks hang on the recorder's own isGamePlay, not on one of its two lines, and a
        // recorder may have no streak record.
        if (recorder->streakRecord && recorder->isGamePlay())
            teamRecord->InsertStreakRecord(
                std::make_shared<StreakRecord>(recorder->streakRecord->Clone(false)), false);
    }
    return teamRecord;
}

BaseRecord* TeamRecorder::record() const {
    // The line is looked up on each call and not kept, so no pointer to an earlier scoreboard is
    // held. Any field type other than Away or Home, such as the Max left by Destroy, gives null.
    const Match::GameInfo* info = gameMgr ? gameMgr->GetGameInfo() : nullptr;
    if (!info || !info->gameScore) return nullptr;
    GameScoreboard& board = *info->gameScore;
    if (fieldType == FieldType::Away) return &board.awayRecord;
    if (fieldType == FieldType::Home) return &board.homeRecord;
    return nullptr;
}

}  // namespace Match
