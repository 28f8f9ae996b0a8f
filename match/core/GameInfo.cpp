/*
 * Holds the rules, counts, score and pitch state of the running match. Reset must come first,
 * because it creates the scoreboard that the inning and score methods dereference unchecked. After
 * that, ResetResult clears what belongs to one pitch, while ProcessTurnEnd and ChangeInning clear
 * the counts at their wider boundaries.
 */
#include "match/core/GameInfo.h"

namespace Match {

void GameInfo::Reset(const SetInfo& setInfo) {
    gameRule = setInfo.gameRule;
    playStyle = setInfo.playStyle;
    passInning = setInfo.passInning;
    isWithDH = setInfo.isWithDH;
    isTieBreaking = setInfo.isTieBreaking;
    weatherTID = setInfo.weatherTID;
    timeTID = setInfo.timeTID;
    gameScore = std::make_unique<GameScoreboard>();
    gameScore->Reset(setInfo.startInning, setInfo.endInning);
    modeOptionInfo = GameModeOptionInfo();
    pitchingGaugeInfo_ = PitchingGaugeInfo{};
    SetOutCount(0);
    SetStrikeCount(0);
    SetBallCount(0);
    mainClient = isAttackThrowEnd = isReceiveHit = false;
    pitchInfo.Reset();
    isPitchStart = isFoul = isIBB = isSwing = isHit = false;
    impactDistance = 0.0f;
    hitResult = HitResult::None;
    isOtherPause = false;
    turnResult = TurnResult::Max;
    listPitching_.clear();
    pitchingPredictionList_.Reset();
    pitchingInfo_ = PitchingInfo{};
    prevInning = 0;
}

// Leaves the counts, the score and the pitch log alone, since those outlast a single pitch.
void GameInfo::ResetResult() {
    isAttackThrowEnd = isReceiveHit = isPitchStart = isIBB = isSwing = false;
    pitchInfo.Reset();
    isFoul = isHit = false;
    impactDistance = 0.0f;
    hitResult = HitResult::None;
    turnResult = TurnResult::Max;
    pitchingPredictionList_.Reset();
}

void GameInfo::IncOutCount() {
    // The count can reach 3 and then stays there until it is reset or lowered, so a repeated call
    // cannot run past the third out.
    if (outCount < 3) SetOutCount(outCount + 1);
}

void GameInfo::IncBallCount() {
    // The limit is 4, not 3, so the fourth ball can be seen in the count.
    if (ballCount < 4) ballCount += 1;
}

void GameInfo::IncStrikeCount() {
    if (strikeCount < 3) strikeCount += 1;
}

void GameInfo::DecOutCount() {
    if (outCount > 0) SetOutCount(outCount - 1);
}

void GameInfo::DecBallCount() {
    if (ballCount > 0) ballCount -= 1;
}

void GameInfo::DecStrikeCount() {
    if (strikeCount > 0) strikeCount -= 1;
}

void GameInfo::SetInning(int v) {
    if (prevInning < v) {
        isPitcherGuide = true;
        // Read before the scoreboard is moved below, so this stores the inning the scoreboard held
        // until now, not v.
        prevInning = gameScore->inning;
    }
    gameScore->SetInning(v);
}

void GameInfo::ChangeInning() {
    SetOutCount(0);
    SetStrikeCount(0);
    SetBallCount(0);
    gameScore->ChangeInning();
}

void GameInfo::AddScore(int value, InningType t) {
    // InningType::Max stands for the half being played.
    gameScore->AddScore(value, t == InningType::Max ? gameScore->inningType : t);
}

bool GameInfo::IsNextBatter() const {
    // Relies on the declaration order of HitResult: values from HitByPitch on end the batter's
    // turn, with Foul excepted. Reordering that enum changes the outcome here.
    return static_cast<int>(hitResult) >= static_cast<int>(HitResult::HitByPitch) &&
           hitResult != HitResult::Foul;
}

void GameInfo::ProcessTurnEnd() {
    // Otherwise the same batter stays and the count carries on to the next pitch.
    if (!IsNextBatter()) return;
    SetStrikeCount(0);
    SetBallCount(0);
}

void GameInfo::AddPitchingData(float x, float y) {
    // Stores the hit result as it stands now, so it has to be set before this call.
    listPitching_.push_back({hitResult, engine::Vector2(x, y)});
}

const PitchingPredictionData* GameInfo::predictionData() const {
    // The pointer leads into pitchingInfo_, so it should not be kept across a reset or a new
    // choice.
    return pitchingInfo_.predictionData ? &*pitchingInfo_.predictionData : nullptr;
}

}  // namespace Match
