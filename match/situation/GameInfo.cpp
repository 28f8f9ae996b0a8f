/*
 * Keeps the match's state and passes the play's results on to the simulation's InfoContainer. The
 * setters write to that record when there is one, and the getters read it back or return an empty
 * value. Reset starts a match and ResetResult clears the way for a pitch; whatever needs the last
 * result, such as ProcessTurnEnd or AddPitchingData, has to run before that clearing.
 */
#include "match/situation/GameInfo.h"

#include "match/situation/BaseType.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/InningType.h"
#include "match/situation/batter_swing.h"
#include "match/situation/strikezoneArea.h"

namespace Match {

namespace {

// Looked up anew at each use and may be null, so every caller tests it before reading or writing.
Zelt::Mechanism::InfoContainer* Info() { return Zelt::Mechanism::InfoContainer::Current(); }

}  // namespace

void GameInfo::Reset(const SetInfo& setInfo) {
    gameRule = setInfo.gameRule;
    playStyle = setInfo.playStyle;
    passInning = setInfo.passInning;
    isWithDH = setInfo.isWithDH;
    isTieBreaking = setInfo.isTieBreaking;
    weatherTID = setInfo.weatherTID;
    timeTID = setInfo.timeTID;
    // The constructor runs Reset, so the board exists from then on; that is why the other methods
    // use gameScore without a null test. Pointers to the previous board dangle after this line.
    gameScore = std::make_unique<GameScoreboard>();
    gameScore->Reset(setInfo.startInning, setInfo.endInning);
    modeOptionInfo = GameModeOptionInfo();
    battingInfo = BattingInfo();
    battingInfo.Reset();
    pitchingGaugeInfo_ = PitchingGaugeInfo{};
    SetOutCount(0);
    // Must come after gameRule is set, since the strike and ball setters read it: under FullCount
    // these zeros are stored as two strikes and three balls.
    SetStrikeCount(0);
    SetBallCount(0);
    mainClient = isAttackThrowEnd = isReceiveHit = false;
    pitchInfo.Reset();
    isPitchStart = isIBB = isSwing = false;
    impactDistance = 0.0f;
    ClearSimulationResult();
    isOtherPause = false;
    hitType = HitType::None;
    turnResult = TurnResult::Max;
    listPitching_.clear();
    pitchingPredictionList_.Reset();
    pitchingInfo_ = PitchingInfo{};
    // Zero lies below any real inning, so the first SetInning of the match raises the pitcher
    // guide.
    prevInning = 0;
}

void GameInfo::ResetResult() {
    isAttackThrowEnd = isReceiveHit = isPitchStart = isIBB = isSwing = false;
    pitchInfo.Reset();
    // A wild pitch belongs to its own pitch: the next one starts without it.
    wildPitchInfo.Reset();
    impactDistance = 0.0f;
    ClearSimulationResult();
    hitType = HitType::None;
    turnResult = TurnResult::Max;
    pitchingPredictionList_.Reset();
}

// Without a simulation there is nothing to clear, as the getters then return these same empty
// values.
void GameInfo::ClearSimulationResult() {
    if (auto* info = Info()) {
        info->SetFoul(false);
        info->SetHit(false);
        info->SetHitResult(HitResult::None);
        info->SetSwingType(batter_swing::none);
    }
}

void GameInfo::SetOutCount(int v) { outCount = v; }

void GameInfo::SetStrikeCount(int v) { strikeCount = gameRule == BallCountRule::FullCount ? 2 : v; }

void GameInfo::SetBallCount(int v) { ballCount = gameRule == BallCountRule::FullCount ? 3 : v; }

void GameInfo::IncOutCount() {
    if (outCount < 3) SetOutCount(outCount + 1);
}

void GameInfo::IncBallCount() {
    // Stored directly, because SetBallCount would put FullCount back to 3 and the fourth ball
    // could never be reached. The third strike below depends on the same thing.
    if (ballCount < 4) ballCount = ballCount + 1;
}

void GameInfo::IncStrikeCount() {
    if (strikeCount < 3) strikeCount = strikeCount + 1;
}

void GameInfo::DecOutCount() {
    if (outCount > 0) SetOutCount(outCount - 1);
}

void GameInfo::DecBallCount() {
    // Bypasses the setter too: under FullCount 3 becomes 2, whereas SetBallCount(2) would leave 3.
    if (ballCount > 0) ballCount = ballCount - 1;
}

void GameInfo::DecStrikeCount() {
    if (strikeCount > 0) strikeCount = strikeCount - 1;
}

void GameInfo::SetInning(int v) {
    if (prevInning < v) {
        isPitcherGuide = true;
        prevInning = gameScore->inning;
    }
    gameScore->SetInning(v);
    if (auto* info = Info()) info->SetInning(v);
}

void GameInfo::SetInningType(InningType t) {
    gameScore->SetInningType(t);
    if (auto* info = Info()) info->SetInningType(static_cast<int>(t));
}

void GameInfo::ChangeInning() {
    SetOutCount(0);
    // The Set forms, not plain stores, so that under FullCount the next half begins at three balls
    // and two strikes.
    SetStrikeCount(0);
    SetBallCount(0);
    gameScore->ChangeInning();
}

void GameInfo::AddScore(int value, InningType t) {
    gameScore->AddScore(value, t == InningType::Max ? gameScore->inningType : t);
}

bool GameInfo::IsNextBatter() const {
    const HitResult result = hitResult();
    // Depends on HitResult's numeric order: a result added above HitByPitch ends the at-bat unless
    // it is excluded here as Foul is.
    return static_cast<int>(result) >= static_cast<int>(HitResult::HitByPitch) && result != HitResult::Foul;
}

void GameInfo::ProcessTurnEnd() {
    // Reads the current result from the simulation; once ResetResult has cleared it, the finished
    // at-bat can no longer be seen.
    if (!IsNextBatter()) return;
    SetStrikeCount(0);
    SetBallCount(0);
}

bool GameInfo::IsHit(batter_swing type, bool isFoul) {
    switch (type) {
        case batter_swing::hit_normal:
        case batter_swing::hit_power:
        case batter_swing::hit_homerun_1:
        case batter_swing::hit_homerun_2:
        case batter_swing::foul:
            return true;
        case batter_swing::miss:
        case batter_swing::miss_out:
            return isFoul;
        default:
            return false;
    }
}

void GameInfo::SetHitInfo(const HitInfo& hit) {
    // The whole hit is kept here as well, since the simulation is handed only some of its fields
    // and may not exist.
    hitInfo_ = hit;
    if (auto* info = Info()) {
        info->SetHit(hit.active);
        info->SetHitInfo(hit.hitPos, hit.LHValue, hit.LRValue, hit.hitForce);
    }
}

void GameInfo::SetWildPitchInfo(const WildPitchInfo& wild) {
    wildPitchInfo = wild;
    if (auto* info = Info()) info->SetWildPitchInfo(wild.pos, wild.lh, wild.lr, wild.power);
}

void GameInfo::SetSwingMotion(batter_swing type, strikezoneArea zoneType, float swingSpeed, float hitDelay) {
    if (auto* info = Info()) {
        info->SetSwingType(type);
        info->SetStrikezoneType(zoneType);
        info->SetSwingSpeed(swingSpeed);
        info->SetHitDelay(hitDelay);
    }
}

void GameInfo::SetHitDistance(float distance) {
    if (auto* info = Info()) info->SetHitDistance(distance);
}

void GameInfo::SetHitResult(HitResult result) {
    if (auto* info = Info()) info->SetHitResult(result);
}

void GameInfo::SetFoul(bool foul) {
    if (auto* info = Info()) info->SetFoul(foul);
}

void GameInfo::SetHit(bool hit) {
    if (auto* info = Info()) info->SetHit(hit);
}

void GameInfo::SetStealBase(BaseType baseType, bool steal, float delayTime) {
    using Zelt::Mechanism::StealType;
    StealType type;
    switch (baseType) {
        case BaseType::Base_2:
            type = StealType::Base1ToBase2;
            break;
        case BaseType::Base_3:
            type = StealType::Base2ToBase3;
            break;
        case BaseType::Base_H:
            type = StealType::Base3ToBaseH;
            break;
        default:
            // Leaves before the record is touched, so type is never read unset below.
            return;
    }
    if (auto* info = Info()) {
        info->SetIsSteal(type, steal);
        // Cancelling a steal also zeroes its delay, so no old wait is left beside a false flag.
        info->SetStealDelayTime(type, steal ? delayTime : 0.0f);
    }
}

bool GameInfo::isFoul() const { return Info() && Info()->isFoul; }

bool GameInfo::isHit() const { return Info() && Info()->isHit; }

HitInfo GameInfo::hitInfo() const {
    // Starts from the match's copy to keep the fields the simulation does not hold, then
    // overwrites the five it does. After SetHit(false), active therefore reads false even if the
    // stored copy still says true.
    HitInfo hit = hitInfo_;
    if (const auto* info = Info()) {
        hit.active = info->isHit;
        hit.hitPos = info->hitPos;
        hit.LHValue = info->LHValue;
        hit.LRValue = info->LRValue;
        hit.hitForce = info->hitForce;
    }
    return hit;
}

HitResult GameInfo::hitResult() const { return Info() ? Info()->hitResult : HitResult::None; }

batter_swing GameInfo::swingType() const { return Info() ? Info()->swingType : batter_swing::none; }

strikezoneArea GameInfo::strikezoneType() const {
    return Info() ? Info()->strikezoneType : strikezoneArea::none;
}

bool GameInfo::isStealState() const { return Info() && Info()->IsStealState(); }

bool GameInfo::Steal(Zelt::Mechanism::StealType type) const { return Info() && Info()->GetIsSteal(type); }

void GameInfo::AddPitchingData(float x, float y) {
    // Logs the result as it stands at the call, so call it once the pitch's result is set and
    // before ResetResult.
    listPitching_.push_back({hitResult(), engine::Vector2(x, y)});
}

const PitchingPredictionData* GameInfo::predictionData() const {
    // Points into what pitchingInfo_ holds; fetch it again after SetPitchingData,
    // ResetReleaseResult or Reset instead of keeping it.
    return pitchingInfo_.predictionData ? &*pitchingInfo_.predictionData : nullptr;
}

}  // namespace Match
